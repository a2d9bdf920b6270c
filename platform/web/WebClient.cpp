/*
 * Runs GET requests on one worker thread that drives a libcurl multi handle, and posts each result
 * to the engine so that completions leave the worker. Start checks the address, wraps the
 * completion so the pending count falls, and queues a Transfer. The worker takes the queue, gives
 * each Transfer an easy handle, pumps curl and turns finished transfers into a WebResult. The
 * queue is shared under a mutex and the stop flag is atomic; curl_multi_wakeup cuts the worker's
 * wait short when either changes.
 */
#include "web/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Engine.h"

namespace web {
namespace {

// Held by unique_ptr in both the queue and the active list, so its address stays fixed while the
// pointer moves. Curl keeps raw pointers to the object and to errorBuffer, so it must outlive its
// easy handle.
struct Transfer {
    std::string url;
    RequestOptions options;
    WebClient::Completion done;
    CURL* easy = nullptr;
    std::string body;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

// Curl calls this once for each piece of a body. The sum is tested before appending, so body never
// passes maxBytes: with a limit of 10 and 8 bytes held, a piece of 2 is kept and a piece of 3
// stops the transfer. Curl reports that stop as a write error, so tooLarge records the real reason
// for Finish.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.options.maxBytes) {
        transfer.tooLarge = true;
        return 0;  // aborts the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

std::string LowerScheme(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos) return {};
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

// Needs the easy handle still alive, because the status is read from it, and empties the
// transfer's body. TooLarge is tested before the other codes, or a transfer stopped by Collect
// would be reported as a plain Transfer failure.
WebResult Finish(Transfer& transfer, CURLcode code) {
    WebResult result;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &result.status);
    result.body = std::move(transfer.body);
    // Curl's buffer holds the more specific text when it wrote one; otherwise the general text for
    // the code stands in.
    const std::string detail = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code);
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.failure = Failure::TooLarge;
        result.error = "the response from " + transfer.url + " is larger than the limit of " +
                       std::to_string(transfer.options.maxBytes) + " bytes";
        result.body.clear();
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        result.failure = Failure::Timeout;
        result.error = "timed out fetching " + transfer.url + ": " + detail;
    } else if (code != CURLE_OK) {
        result.failure = Failure::Transfer;
        result.error = "cannot fetch " + transfer.url + ": " + detail;
    } else if (result.status >= 400) {
        // Curl counts a 404 as a completed transfer unless told otherwise, so the status has to be
        // tested here. The body stays in the result.
        result.failure = Failure::HttpStatus;
        result.error = "the server answered " + std::to_string(result.status) + " for " + transfer.url;
    }
    return result;
}

// Why the file a file:// address names cannot be read at once, or "". Only regular files are:
// reading a FIFO or a terminal would wait for a writer that may never come.
std::string LocalFileProblem(const std::string& url) {
    CURLU* parsed = curl_url();
    char* path = nullptr;
    std::string problem;
    // As curl reads the address when it fetches it: a space in a hand-typed path is taken.
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_PATH, &path, CURLU_URLDECODE) != CURLUE_OK) {
        problem = "\"" + url + "\" is not a file:// address";
    } else {
        std::error_code ec;
        const std::filesystem::file_status status = std::filesystem::status(path, ec);
        // A path that does not exist, or whose status cannot be read, passes here and is left for
        // the fetch itself to report. Symbolic links are followed, so a link to a regular file is
        // accepted.
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
            problem = "refused \"" + url + "\": it names no regular file";
        }
    }
    // path is still null when parsing failed, which curl_free accepts.
    curl_free(path);
    curl_url_cleanup(parsed);
    return problem;
}

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct WebClient::Worker {
    explicit Worker(engine::Engine& engine) : engine(engine) {
        InitialiseCurlOnce();
        multi = curl_multi_init();
        // Started last, because Run uses the multi handle at once.
        thread = std::thread([this] { Run(); });
    }
    // The flag is set before the wakeup, so the woken loop sees it; without the wakeup, join could
    // wait out the poll's full second. Once the thread has ended, active may be touched from here.
    // Easy handles leave the multi handle before either is cleaned up, and transfers still in
    // incoming have no easy handle yet.
    ~Worker() {
        stopping = true;
        curl_multi_wakeup(multi);
        thread.join();
        for (auto& transfer : active) {
            curl_multi_remove_handle(multi, transfer->easy);
            curl_easy_cleanup(transfer->easy);
        }
        curl_multi_cleanup(multi);
    }

    void Add(std::unique_ptr<Transfer> transfer) {
        {
            std::lock_guard lock(mutex);
            incoming.push_back(std::move(transfer));
        }
        // One of the few multi calls allowed from another thread. A wakeup sent while the worker
        // is not polling ends its next poll at once, so a transfer queued just after TakeIncoming
        // does not wait.
        curl_multi_wakeup(multi);
    }

    void Run() {
        while (!stopping) {
            TakeIncoming();
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                // The message becomes invalid once its handle is removed, so Complete gets the
                // handle and result as copies.
                if (message->msg == CURLMSG_DONE) Complete(message->easy_handle, message->data.result);
            }
            // Sleeps until a socket is ready, a curl timer is due, a wakeup arrives or one second
            // has passed.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }

    // Swaps the whole queue out under the lock and configures the handles after releasing it, so a
    // caller of Add is not held up by curl's setup.
    void TakeIncoming() {
        std::deque<std::unique_ptr<Transfer>> taken;
        {
            std::lock_guard lock(mutex);
            taken.swap(incoming);
        }
        for (auto& transfer : taken) {
            transfer->easy = Configure(*transfer);
            curl_multi_add_handle(multi, transfer->easy);
            active.push_back(std::move(transfer));
        }
    }

    static CURL* Configure(Transfer& t) {
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // A server must not send the game to a local file.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(t.options.maxRedirects));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t.options.connectTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(t.options.totalTimeout.count()));
        // Refuses a body whose announced length is over the limit before it is read; Collect
        // covers bodies that announce none or grow when decoded.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.options.maxBytes));
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps curl from using signals for its timeouts, which do not suit a program with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // the size limit counts decoded bytes
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Rampline");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
        return easy;
    }

    void Complete(CURL* easy, CURLcode code) {
        auto it = std::find_if(active.begin(), active.end(), [&](const auto& t) { return t->easy == easy; });
        if (it == active.end()) return;
        std::unique_ptr<Transfer> transfer = std::move(*it);
        active.erase(it);
        curl_multi_remove_handle(multi, easy);
        WebResult result = Finish(*transfer, code);
        curl_easy_cleanup(easy);
        // The closure owns the completion and the result, so the Transfer can be freed on this
        // thread. It is mutable so that the result can be moved on.
        engine.Post([done = std::move(transfer->done), result = std::move(result)]() mutable {
            done(std::move(result));
        });
    }

    engine::Engine& engine;
    CURLM* multi = nullptr;
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    // Guarded by mutex.
    std::deque<std::unique_ptr<Transfer>> incoming;
    std::vector<std::unique_ptr<Transfer>> active;  // the worker thread's alone
    std::thread thread;
};

WebClient& WebClient::Get() { return engine::Engine::Get().System<WebClient>(); }

WebClient::WebClient() = default;

// Joins the worker before the engine goes, so nothing is posted to an engine that is gone.
WebClient::~WebClient() = default;

std::string WebClient::AddressProblem(const std::string& url) {
    const std::string scheme = LowerScheme(url);
    if (scheme == "http" || scheme == "https") {
        if (url.size() <= scheme.size() + 3 || url.compare(scheme.size(), 3, "://") != 0) {
            return "\"" + url + "\" is not a web address";
        }
        return {};
    }
    if (scheme == "file") {
        if (url.compare(scheme.size(), 3, "://") != 0) return "\"" + url + "\" is not a file:// address";
        return {};
    }
    if (scheme.empty()) return "\"" + url + "\" is not an address (it names no scheme such as https://)";
    return "refused \"" + url + "\": only http, https and file:// addresses are fetched, not " + scheme;
}

void WebClient::Start(std::string url, RequestOptions options, Completion done) {
    std::string problem = AddressProblem(url);
    if (problem.empty() && LowerScheme(url) == "file") problem = LocalFileProblem(url);
    if (!problem.empty()) {
        WebResult result;
        result.failure = Failure::RefusedAddress;
        result.error = std::move(problem);
        // Posted rather than called, so a refused address also completes outside Start. It is not
        // counted in pending_.
        engine::Engine::Get().Post([done = std::move(done), result = std::move(result)]() mutable {
            done(std::move(result));
        });
        return;
    }
    ++pending_;
    // Runs on the main thread, and only while this client lives (see ~Worker).
    done = [this, done = std::move(done)](WebResult result) {
        // Lowered before the callback runs, so a completion that asks for requestsPending no
        // longer finds itself counted.
        --pending_;
        done(std::move(result));
    };
    // The thread starts with the first accepted request; refused addresses return before this.
    if (!worker_) worker_ = std::make_unique<Worker>(engine::Engine::Get());
    auto transfer = std::make_unique<Transfer>();
    transfer->url = std::move(url);
    transfer->options = options;
    transfer->done = std::move(done);
    worker_->Add(std::move(transfer));
}

}  // namespace web

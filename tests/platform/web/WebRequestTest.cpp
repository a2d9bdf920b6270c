/*
 * Exercises web::Get from end to end: against a real local HTTP server, a socket that never
 * answers, and file addresses. A test adds its routes, calls Listen, and passes an address to
 * Fetch, which steps the engine until the request is done and returns the WebResult. The tests
 * then check how status, failure, error text and body fit together. Refused addresses and failed
 * transfers come back as results too, through the same path as successes.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "TestServer.h"
#include "web/WebClient.h"
#include "web/WebRequest.h"

namespace {

using namespace std::chrono_literals;
using web::Failure;
using web::RequestOptions;
using web::WebResult;
using webtest::StepUntil;
using webtest::TestServer;

// Members are destroyed in reverse order, so the server's thread is joined before the engine goes.
// The server does not listen until a test calls Listen, and tests without HTTP routes leave it
// idle.
struct WebRequestTest : ::testing::Test {
    engine::Engine engine{engine::EngineConfig::Ephemeral()};
    TestServer server;

    // The request completes on the engine's frames, so waiting has to step the engine instead of
    // just sleeping. StepUntil gives up after 20 seconds, and the expectation then fails with the
    // address in its message.
    WebResult Fetch(const std::string& url, RequestOptions options = {}) {
        web::WebRequest request = web::Get(url, options);
        EXPECT_TRUE(StepUntil(engine, [&] { return request.done(); })) << url;
        return request.result();
    }
};

TEST_F(WebRequestTest, StatusesAndBodies) {
    server.routes().Get("/ok", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<TallowFinch/>", "text/xml");
    });
    server.routes().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("not here", "text/plain");
    });
    server.routes().Get("/broken", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("oops", "text/plain");
    });
    server.Listen();
    struct Case {
        std::string path;
        long status;
        Failure failure;
        std::string body;
    };
    // An error status is a failure, yet its body is kept: a 404 reports HttpStatus and still
    // delivers "not here".
    for (const Case& c : {Case{"/ok", 200, Failure::None, "<TallowFinch/>"},
                          Case{"/missing", 404, Failure::HttpStatus, "not here"},
                          Case{"/broken", 500, Failure::HttpStatus, "oops"}}) {
        const WebResult result = Fetch(server.Url(c.path));
        EXPECT_EQ(result.status, c.status) << c.path;
        EXPECT_EQ(result.failure, c.failure) << c.path;
        // ok() has to agree with the failure field, so callers may test either one.
        EXPECT_EQ(result.ok(), c.failure == Failure::None) << c.path << ": " << result.error;
        EXPECT_EQ(result.text(), c.body) << c.path;
    }
}

TEST_F(WebRequestTest, BinaryBodiesArriveByteForByte) {
    // The explicit length of 16 is needed because the data holds zero bytes; without it the string
    // would end after the first 8.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    server.routes().Get("/icon.png", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(png, "image/png");
    });
    server.Listen();
    const WebResult result = Fetch(server.Url("/icon.png"));
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.bytes().size(), png.size());
    // Expects 137, so bytes() must yield unsigned values; as a signed char this byte would compare
    // as -119.
    EXPECT_EQ(result.bytes()[0], 0x89);
    EXPECT_EQ(result.bytes()[8], 0);
}

// Accepts connections in the kernel's backlog and never answers them.
class SilentListener {
public:
    // The zeroed address leaves the port at 0, which asks the kernel for a free one. getsockname
    // then reads back the chosen port, in network byte order, hence ntohs. Nothing calls accept,
    // but listen is enough for the kernel to complete a client's connection.
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 8);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config.xml"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Connecting succeeds here, so it is the wait for an answer that must run out after 300 ms. No
// status line ever arrives, which is why the status stays 0.
TEST_F(WebRequestTest, AServerThatNeverAnswersTimesOut) {
    SilentListener silent;
    RequestOptions options;
    options.totalTimeout = 300ms;
    const WebResult result = Fetch(silent.Url(), options);
    EXPECT_EQ(result.failure, Failure::Timeout);
    EXPECT_NE(result.error.find("timed out"), std::string::npos) << result.error;
    EXPECT_EQ(result.status, 0);
}

TEST_F(WebRequestTest, ASlowBodyArrivesWholeWithinTheTimeoutAndFailsPastIt) {
    server.routes().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
            // The offset counts the bytes sent so far. Offsets 0 to 4 send one "x" apiece after a
            // 60 ms pause, and offset 5 ends the body, so the whole takes about 300 ms.
            if (offset >= 5) {
                sink.done();
                return true;
            }
            std::this_thread::sleep_for(60ms);
            sink.write("x", 1);
            return true;
        });
    });
    server.Listen();
    RequestOptions patient;
    patient.totalTimeout = 10s;
    const WebResult whole = Fetch(server.Url("/slow"), patient);
    EXPECT_TRUE(whole.ok()) << whole.error;
    EXPECT_EQ(whole.text(), "xxxxx");

    RequestOptions hasty;
    // 120 ms covers about two of the five pauses. Bytes are still arriving when time runs out, so
    // the limit must apply to the whole request and not merely to silence between bytes.
    hasty.totalTimeout = 120ms;
    const WebResult cut = Fetch(server.Url("/slow"), hasty);
    EXPECT_EQ(cut.failure, Failure::Timeout) << cut.error;
}

TEST_F(WebRequestTest, ATruncatedBodyIsAnErrorNotAShortDocument) {
    server.routes().Get("/cut", [](const httplib::Request&, httplib::Response& res) {
        // The declared length of 1000 is what lets the client notice the loss. The first call
        // sends 400 bytes and the second, at offset 400, returns false. The response has begun
        // normally, so the failure is Transfer and not HttpStatus.
        res.set_content_provider(1000, "text/xml", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset > 0) return false;  // drops the connection 600 bytes short
            sink.write(std::string(400, 'a').data(), 400);
            return true;
        });
    });
    server.Listen();
    const WebResult result = Fetch(server.Url("/cut"));
    EXPECT_EQ(result.failure, Failure::Transfer);
    EXPECT_FALSE(result.ok());
}

TEST_F(WebRequestTest, BodiesOverTheLimitAreRefusedWithOrWithoutALength) {
    server.routes().Get("/known", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(5000, 'k'), "text/plain");
    });
    // Chunked transfer announces no length, so the client can only find the body too large by
    // counting what arrives. Offsets 0 to 4500 send ten pieces of 500 bytes, 5000 in total.
    server.routes().Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= 5000) {
                sink.done();
                return true;
            }
            sink.write(std::string(500, 'c').data(), 500);
            return true;
        });
    });
    server.Listen();
    RequestOptions options;
    options.maxBytes = 1000;
    for (const char* path : {"/known", "/chunked"}) {
        const WebResult result = Fetch(server.Url(path), options);
        EXPECT_EQ(result.failure, Failure::TooLarge) << path << ": " << result.error;
        EXPECT_NE(result.error.find("1000 bytes"), std::string::npos) << result.error;
        // A refused body leaves nothing behind, not even the part that fitted under the limit.
        EXPECT_TRUE(result.body.empty());
    }
    // The limit is inclusive: a body of exactly 5000 bytes passes a limit of 5000.
    options.maxBytes = 5000;
    EXPECT_TRUE(Fetch(server.Url("/chunked"), options).ok());
}

TEST_F(WebRequestTest, RedirectsAreFollowedALimitedNumberOfTimesAndNeverToAFile) {
    // The server is captured by reference because its port is known only after Listen. The address
    // is therefore built when the request comes in, not when the route is added.
    server.routes().Get("/moved", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(server.Url("/ok"));
    });
    server.routes().Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("here", "text/plain"); });
    server.routes().Get("/loop", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(server.Url("/loop"));
    });
    server.routes().Get("/local", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("file:///etc/hostname");
    });
    server.Listen();
    const WebResult moved = Fetch(server.Url("/moved"));
    EXPECT_TRUE(moved.ok()) << moved.error;
    EXPECT_EQ(moved.text(), "here");

    // The loop never reaches a final answer, so only the limit on redirects ends it, and the error
    // has to mention the redirect.
    const WebResult loop = Fetch(server.Url("/loop"));
    EXPECT_EQ(loop.failure, Failure::Transfer);
    EXPECT_NE(loop.error.find("redirect"), std::string::npos) << loop.error;

    // A server must not be able to steer the client to a local file. The exact failure is left
    // open; what counts is that the result is neither ok nor a 200.
    const WebResult local = Fetch(server.Url("/local"));
    EXPECT_FALSE(local.ok());
    EXPECT_NE(local.status, 200);
}

TEST_F(WebRequestTest, FileAddressesReadPresentFilesAndReportMissingOnes) {
    // The process id in the name keeps test processes running at the same time from sharing the
    // file.
    const auto path = std::filesystem::temp_directory_path() / ("rampline-web-" + std::to_string(::getpid()) + ".xml");
    std::ofstream(path) << "<TallowFinch><ShowAds AdsActive=\"1\"/></TallowFinch>";
    const WebResult present = Fetch("file://" + path.string());
    EXPECT_TRUE(present.ok()) << present.error;
    EXPECT_EQ(present.text(), "<TallowFinch><ShowAds AdsActive=\"1\"/></TallowFinch>");
    std::filesystem::remove(path);

    // The same address, now without its file, fails as a Transfer. RefusedAddress is kept for
    // addresses that are turned down by their form or by what they name.
    const WebResult missing = Fetch("file://" + path.string());
    EXPECT_EQ(missing.failure, Failure::Transfer);
    EXPECT_FALSE(missing.error.empty());
}

// Reading a FIFO or a terminal waits for a writer that may never come, and would hold the
// download thread (and the game's quitting) with it: only regular files are read.
TEST_F(WebRequestTest, FileAddressesOfWhatIsNoRegularFileAreRefusedAtOnce) {
    const auto dir = std::filesystem::temp_directory_path() / ("rampline-web-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "a folder");
    const auto fifo = dir / "a fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The FIFO appears twice, with a plain space and with %20, so the check must look at the
    // decoded path. Undecoded, "a%20fifo" would name nothing and be reported like a missing file.
    for (const std::string& url : {"file://" + fifo.string(), "file://" + dir.string() + "/a%20fifo",
                                  "file://" + (dir / "a folder").string(), std::string("file:///dev/zero"),
                                  std::string("file:///dev/stdin")}) {
        const WebResult result = Fetch(url);
        EXPECT_EQ(result.failure, Failure::RefusedAddress) << url;
        EXPECT_NE(result.error.find("names no regular file"), std::string::npos) << result.error;
    }
    std::filesystem::remove_all(dir);
}

TEST_F(WebRequestTest, OtherSchemesAndNonAddressesAreRefusedWithAClearError) {
    // Besides foreign schemes the list has a path without a scheme, http with a single slash, and
    // file without its two slashes. The error must quote the address so that a reader of the log
    // can find it.
    for (const std::string url : {"ftp://127.0.0.1/config.xml", "gopher://host/", "javascript:alert(1)",
                                  "assets/config.xml", "", "http:/missing-slash", "file:relative.xml"}) {
        const WebResult result = Fetch(url);
        EXPECT_EQ(result.failure, Failure::RefusedAddress) << url;
        EXPECT_NE(result.error.find(url), std::string::npos) << result.error;
    }
    EXPECT_NE(Fetch("ftp://127.0.0.1/x").error.find("only http, https and file://"), std::string::npos);
    // The check can be asked without starting a request. An empty answer means no problem, and the
    // scheme is matched whatever its case.
    EXPECT_EQ(web::WebClient::AddressProblem("HTTPS://example.org/a.xml"), "");
}

}  // namespace

// Web requests for game code, completed on the main thread at the start of a frame.
//
// In a waiting routine:
//   engine::Routine Gameconfigs::DownloadConfig() {
//       web::WebResult result = co_await web::Get(xmlLink);
//       if (!result.ok()) co_return;
//       ...
//   }
// A routine whose object is deactivated or destroyed while it waits is dropped; the request
// still finishes and its result is thrown away.
//
// With a callback:
//   web::Get(url, [](const web::WebResult& result) { ... });
//
// DownloadToFile saves a body only when `check` accepts it, through a temporary file renamed
// over the old copy, so a broken download never destroys the last good one.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "web/RequestOptions.h"
#include "web/SafeFileReplace.h"
#include "web/WebResult.h"

namespace web {

namespace detail {
struct RequestState {
    bool done = false;
    WebResult result;
};
}  // namespace detail

// A request under way. Copies share it; it may be dropped at any time.
class WebRequest {
public:
    bool done() const { return state_->done; }
    const WebResult& result() const { return state_->result; }  // meaningful once done()

    struct Awaiter {
        std::shared_ptr<detail::RequestState> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<engine::Routine::promise_type> routine);
        WebResult await_resume() const { return state->result; }
    };
    Awaiter operator co_await() const { return {state_}; }

private:
    friend WebRequest Get(std::string, RequestOptions);
    friend WebRequest DownloadToFile(std::string, std::filesystem::path, ContentCheck, RequestOptions);
    explicit WebRequest(std::shared_ptr<detail::RequestState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::RequestState> state_;
};

using ResultCallback = std::function<void(const WebResult&)>;

// GET of a document or an image.
WebRequest Get(std::string url, RequestOptions options = {});
void Get(std::string url, ResultCallback done, RequestOptions options = {});

// GET, then save the body at `target` when `check` accepts it (see SafeFileReplace.h). A body
// that is refused or cannot be saved gives Failure::Save; the file is left as it was.
WebRequest DownloadToFile(std::string url, std::filesystem::path target, ContentCheck check,
                          RequestOptions options = {});
void DownloadToFile(std::string url, std::filesystem::path target, ContentCheck check, ResultCallback done,
                    RequestOptions options = {});

}  // namespace web

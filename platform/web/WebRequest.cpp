/*
 * Builds the routine and callback forms of a request from small completions that wrap one another.
 * Fill stores the result for a WebRequest to poll, Call hands it to a callback, and SaveThen
 * writes the body before passing the result on to either. All of them run where WebClient runs
 * completions, on the main thread, so RequestState needs no lock.
 */
#include "web/WebRequest.h"

#include "web/WebClient.h"

namespace web {

void WebRequest::Awaiter::await_suspend(std::coroutine_handle<engine::Routine::promise_type> routine) {
    // The predicate holds its own reference to the state, so it does not depend on this awaiter
    // staying alive.
    engine::WaitUntil([state = state] { return state->done; }).await_suspend(routine);
}

namespace {

// The request's state is shared with the completion, so a dropped request or a dropped routine
// leaves nothing dangling.
WebClient::Completion Fill(std::shared_ptr<detail::RequestState> state) {
    return [state = std::move(state)](WebResult result) {
        state->result = std::move(result);
        // Set last, so that done() is true only once the result is in place.
        state->done = true;
    };
}

WebClient::Completion SaveThen(std::filesystem::path target, ContentCheck check, WebClient::Completion next) {
    return [target = std::move(target), check = std::move(check), next = std::move(next)](WebResult result) {
        // A failed request skips the save and keeps its own error. A failed save changes only
        // failure and error; status and body stay.
        if (result.ok()) {
            if (std::string problem = ReplaceFileSafely(target, result.body, check); !problem.empty()) {
                result.failure = Failure::Save;
                result.error = std::move(problem);
            }
        }
        next(std::move(result));
    };
}

WebClient::Completion Call(ResultCallback done) {
    return [done = std::move(done)](WebResult result) {
        if (done) done(result);
    };
}

}  // namespace

WebRequest Get(std::string url, RequestOptions options) {
    auto state = std::make_shared<detail::RequestState>();
    // Fill receives a copy of the pointer, so the completion and the returned request share one
    // state.
    WebClient::Get().Start(std::move(url), options, Fill(state));
    return WebRequest(std::move(state));
}

void Get(std::string url, ResultCallback done, RequestOptions options) {
    WebClient::Get().Start(std::move(url), options, Call(std::move(done)));
}

WebRequest DownloadToFile(std::string url, std::filesystem::path target, ContentCheck check, RequestOptions options) {
    auto state = std::make_shared<detail::RequestState>();
    WebClient::Get().Start(std::move(url), options, SaveThen(std::move(target), std::move(check), Fill(state)));
    return WebRequest(std::move(state));
}

void DownloadToFile(std::string url, std::filesystem::path target, ContentCheck check, ResultCallback done,
                    RequestOptions options) {
    WebClient::Get().Start(std::move(url), options,
                           SaveThen(std::move(target), std::move(check), Call(std::move(done))));
}

}  // namespace web

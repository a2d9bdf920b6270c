// The engine's web requests: GETs of http, https and file:// addresses on one worker thread
// (libcurl, several transfers at once), each completion handed to the main thread at the start
// of the next frame. Joined to the engine as a system, so it lives and dies with it:
//
//   web::WebClient::Get().Start(url, options, [](web::WebResult result) { ... });
//
// Most callers use the helpers of web/WebRequest.h instead. TLS peers are always verified; a
// redirect may lead only to http or https. A file:// address must name a regular file (a FIFO,
// a device or /dev/stdin could hold the worker forever). When the engine shuts down, transfers
// still running are abandoned and their completions never run: quitting never waits on one.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/EngineSystem.h"
#include "web/RequestOptions.h"
#include "web/WebResult.h"

namespace web {

class WebClient : public engine::EngineSystem {
public:
    using Completion = std::function<void(WebResult)>;  // runs on the main thread

    // The running engine's client, created on first use.
    static WebClient& Get();

    WebClient();
    ~WebClient() override;

    // Starts a GET; `done` runs at the start of a later frame, never inside this call.
    void Start(std::string url, RequestOptions options, Completion done);

    // Empty when `url` may be fetched, else why not.
    static std::string AddressProblem(const std::string& url);

    // Requests started whose completion has not run yet. A run that steps game time faster than
    // the clock waits on these; a file:// one answers within a frame or two of real time.
    int requestsPending() const { return pending_; }

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
    int pending_ = 0;
};

}  // namespace web

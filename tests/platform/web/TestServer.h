// A real HTTP server on 127.0.0.1 for the web tests, on a free port, in a thread of its own;
// and the engine the requests complete on, stepped until a request is done.
#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/EngineConfig.h"

namespace webtest {

class TestServer {
public:
    explicit TestServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>(),
                        std::string scheme = "http")
        : server_(std::move(server)), scheme_(std::move(scheme)) {}
    ~TestServer() { Stop(); }

    httplib::Server& routes() { return *server_; }

    // Call after adding the routes.
    void Listen() {
        server_->set_keep_alive_max_count(1);  // closes each connection, so Stop never waits on one
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        if (!thread_.joinable()) return;
        server_->stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::thread thread_;
};

// Steps frames (sleeping a millisecond between them) until `done` holds; gives up after a
// generous bound so a broken request fails the test instead of hanging it.
inline bool StepUntil(engine::Engine& engine, const std::function<bool()>& done,
                      std::chrono::seconds bound = std::chrono::seconds(20)) {
    const auto giveUp = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.Frame(1.0f / 60);
    }
    return true;
}

}  // namespace webtest

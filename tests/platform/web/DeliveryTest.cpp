/*
 * Checks when and on which thread the outcome of a web request reaches the code that asked for it.
 * A local server answers on its own threads while the test thread steps the engine's frames by
 * hand, and the tests expect callbacks and waiting routines to move on only within such a step. A
 * Gate shared by a route handler and the test holds an answer back, so that an object can be
 * deactivated or destroyed, or the engine shut down, with the request still open. The order is to
 * wait for the request, drop its owner, then open the gate.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "TestServer.h"
#include "engine/GameObject.h"
#include "engine/RoutineScheduler.h"
#include "engine/World.h"
#include "web/WebRequest.h"

namespace {

using namespace std::chrono_literals;
using webtest::StepUntil;

// Holds each answer back until the test lets it go.
class Gate {
public:
    // Runs on a server thread. Both sides share one condition variable, so setting a flag wakes
    // everybody and each waiter checks its own flag. The gate stays open once opened, so later
    // requests pass straight through; after ten seconds the handler answers anyway.
    void Wait() {
        std::unique_lock lock(mutex_);
        waiting_ = true;
        changed_.notify_all();
        changed_.wait_for(lock, 10s, [&] { return open_; });
    }
    // Called from the test thread. The flag is never cleared, so this marks the first request
    // only, and running out of time returns without a report.
    void WaitForRequest() {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 10s, [&] { return waiting_; });
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool waiting_ = false;
    bool open_ = false;
};

struct DeliveryTest : ::testing::Test {
    engine::Engine engine{engine::EngineConfig::Ephemeral()};
    webtest::TestServer server;
    Gate gate;

    void SetUp() override {
        server.routes().Get("/config.xml", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<TallowFinch/>", "text/xml");
        });
        server.routes().Get("/held.xml", [this](const httplib::Request&, httplib::Response& res) {
            gate.Wait();
            res.set_content("<TallowFinch/>", "text/xml");
        });
        server.Listen();
    }
    // Lets go a handler that a failed assertion left blocked, because stopping the server waits
    // for the handlers still running.
    void TearDown() override { gate.Open(); }
};

// Notes the frame in which it first sees the callback's mark.
class FrameWatcher : public engine::Component {
public:
    // Must be set before the first frame, since Update reads through it without a check.
    const bool* delivered = nullptr;
    std::int64_t seenInFrame = -1;
    int frames = 0;

protected:
    void Update() override {
        ++frames;
        if (*delivered && seenInFrame < 0) seenInFrame = frames;
    }
};

TEST_F(DeliveryTest, CallbacksRunOnTheMainThreadAtTheStartOfAFrame) {
    const auto mainThread = std::this_thread::get_id();
    bool delivered = false;
    std::thread::id deliveredOn;
    int watcherFramesAtDelivery = -1;
    auto& watcher = engine::World::Current().activeScene().CreateObject("Watcher").AddComponent<FrameWatcher>();
    watcher.delivered = &delivered;
    web::Get(server.Url("/config.xml"), [&](const web::WebResult& result) {
        EXPECT_TRUE(result.ok()) << result.error;
        delivered = true;
        deliveredOn = std::this_thread::get_id();
        watcherFramesAtDelivery = watcher.frames;
    });
    std::this_thread::sleep_for(200ms);  // long done on the worker; still waiting for a frame
    EXPECT_FALSE(delivered);
    ASSERT_TRUE(StepUntil(engine, [&] { return delivered; }));
    EXPECT_EQ(deliveredOn, mainThread);
    // Delivered before that frame's per-frame steps, which see it at once.
    EXPECT_EQ(watcher.seenInFrame, watcherFramesAtDelivery + 1);
}

class Downloader : public engine::Component {
public:
    std::string url;
    bool resumed = false;
    web::WebResult result;

protected:
    // The request goes out in the first frame rather than on creation, which leaves time to set
    // url after AddComponent.
    void Start() override { StartCoroutine(Download()); }

private:
    engine::Routine Download() {
        // What follows the await writes to this component's members, so a routine resumed after
        // its object was destroyed would write to a dead object.
        result = co_await web::Get(url);
        resumed = true;
    }
};

TEST_F(DeliveryTest, ARoutineAwaitsARequestAndResumesWithItsResult) {
    auto& downloader = engine::World::Current().activeScene().CreateObject("Gameconfigs").AddComponent<Downloader>();
    downloader.url = server.Url("/config.xml");
    ASSERT_TRUE(StepUntil(engine, [&] { return downloader.resumed; }));
    EXPECT_TRUE(downloader.result.ok()) << downloader.result.error;
    EXPECT_EQ(downloader.result.text(), "<TallowFinch/>");
}

// The routine waits on a held answer; then its object is deactivated or destroyed, and the
// answer is let go. Nothing may resume, then or after the object comes back.
void DropWhileWaiting(DeliveryTest& t, bool destroy) {
    auto& object = engine::World::Current().activeScene().CreateObject("Gameconfigs");
    auto& downloader = object.AddComponent<Downloader>();
    downloader.url = t.server.Url("/held.xml");
    t.engine.Frame(1.0f / 60);  // Start: the routine sends the request and waits
    // Without this the object could be dropped before the server had the request, and no answer
    // would be held at all.
    t.gate.WaitForRequest();
    if (destroy) {
        engine::GameObject::Destroy(&object);
    } else {
        object.SetActive(false);
    }
    t.engine.Frame(1.0f / 60);  // a destroyed object goes at the end of this frame
    t.engine.Frame(1.0f / 60);
    // Checked while the answer is still held, so it is the drop that ended the routine and not a
    // completed request.
    EXPECT_EQ(t.engine.routines().running(), 0u);

    bool laterDone = false;
    t.gate.Open();
    // Sent after the held one was answered, so it completes no earlier.
    web::Get(t.server.Url("/held.xml"), [&](const web::WebResult&) { laterDone = true; });
    ASSERT_TRUE(StepUntil(t.engine, [&] { return laterDone; }));
    // Another 200 ms of frames gives the held answer time to be delivered, should it come in after
    // the later one.
    const auto settle = std::chrono::steady_clock::now() + 200ms;
    StepUntil(t.engine, [&] { return std::chrono::steady_clock::now() > settle; });
    // Here downloader refers to a component that no longer exists, so its fields must not be read.
    if (destroy) return;
    EXPECT_FALSE(downloader.resumed);
    object.SetActive(true);
    t.engine.Frame(1.0f / 60);
    EXPECT_FALSE(downloader.resumed);
}

TEST_F(DeliveryTest, ARoutineDeactivatedWhileWaitingIsDropped) { DropWhileWaiting(*this, false); }
TEST_F(DeliveryTest, ARoutineDestroyedWhileWaitingIsDropped) { DropWhileWaiting(*this, true); }

TEST(WebShutdownTest, AnEngineShutDownMidRequestNeverRunsItsCompletion) {
    webtest::TestServer server;
    Gate gate;
    server.routes().Get("/held.xml", [&](const httplib::Request&, httplib::Response& res) {
        gate.Wait();
        res.set_content("late", "text/plain");
    });
    server.Listen();
    bool delivered = false;
    {
        // The engine lives in an inner scope so that it is destroyed with the request open, while
        // the server, the gate and the flag that the callback writes all outlive it.
        engine::Engine engine{engine::EngineConfig::Ephemeral()};
        web::Get(server.Url("/held.xml"), [&](const web::WebResult&) { delivered = true; });
        gate.WaitForRequest();
        engine.Frame(1.0f / 60);
    }
    gate.Open();
    EXPECT_FALSE(delivered);
}

}  // namespace

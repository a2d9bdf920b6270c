/*
 * Exercises engine services through the static calls game code uses, such as Application::OpenURL
 * and Random::Range, as well as through the engine's own audio and notification objects. Each test
 * first builds a Harness or a bare Engine, and the static calls that follow act on that instance,
 * so it has to exist before them. Results are read from side effects: opened addresses, captured
 * log entries, or a journal that a recorder component fills.
 */
#include <gtest/gtest.h>

#include <set>

#include "Harness.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/DeviceServices.h"
#include "engine/EngineConfig.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "Recorder.h"

namespace {

TEST(OpenUrl, OnlyWebAndStoreAddressesReachTheOpener) {
    harness::Harness h(harness::EngineOnly());
    engine::LogCapture log;
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/game", true},
        {"HTTP://example.org", true},
        {"market://details?id=com.rampline.game", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://", false},
        {"https://example.org/\nrm -rf", false},
        {"", false},
    };
    std::vector<std::string> expected;
    for (auto [url, allowed] : cases) {
        EXPECT_EQ(engine::Application::OpenURL(url), allowed) << url;
        if (allowed) expected.push_back(url);
    }
    // Comparing the whole list shows that no refused address reached the opener and that the three
    // allowed ones arrived in order and unaltered, "HTTP" still in capitals.
    EXPECT_EQ(h.openedUrls(), expected);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "file:///etc/passwd"));
}

TEST(DeviceServices, AnEngineGivenNoneRefusesLinksPlaysSilentlyReadsTheSystemClockAndShowsNoNotifications) {
    engine::Engine engine(engine::EngineConfig::Ephemeral());
    engine::LogCapture log;
    EXPECT_FALSE(engine::Application::OpenURL("https://example.org/game"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No link opener on this device: https://example.org/game"));

    const int loop = engine.audio().Play("engine", true, 1);
    EXPECT_TRUE(engine.audio().IsPlaying(loop));
    // Without a sound device a one-shot counts as finished at once, while the loop above plays
    // until stopped.
    EXPECT_FALSE(engine.audio().IsPlaying(engine.audio().Play("click", false, 1)));

    const auto before = std::chrono::system_clock::now();
    const auto now = engine::WallClock::Now();
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::chrono::system_clock::now());

    // Notifications: kept for the run, never shown, and said so once.
    engine::NotificationService& notifications = *engine.devices().notifications;
    notifications.RegisterChannel({"c", "C", engine::NotificationImportance::Default, ""});
    EXPECT_GT(notifications.Schedule({0, "later", "text", "c", now + std::chrono::hours{2}, {}}), 0);
    EXPECT_GT(notifications.Schedule({0, "sooner", "text", "c", now + std::chrono::hours{1}, {}}), 0);
    // Scheduled in the order later, sooner, but listed by firing time.
    ASSERT_EQ(notifications.Scheduled().size(), 2u);
    EXPECT_EQ(notifications.Scheduled()[0].title, "sooner");
    int said = 0;
    for (const auto& entry : log.Entries()) said += entry.message.starts_with("Reminders cannot be shown");
    EXPECT_EQ(said, 1);
}

TEST(RandomRanges, IntegersExcludeTheUpperBoundAndSeedsRepeat) {
    harness::Harness h(harness::EngineOnly(7));
    std::set<int> seen;
    std::vector<int> first;
    // The seed is fixed, so these 500 draws are the same in every run. The first ten are kept to
    // compare with the replay below.
    for (int i = 0; i < 500; ++i) {
        int v = engine::Random::Range(0, 3);
        seen.insert(v);
        if (i < 10) first.push_back(v);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(engine::Random::Range(5, 5), 5) << "an empty range yields its lower bound";
    for (int i = 0; i < 200; ++i) {
        // Unlike the integer overload, the float one may return its upper bound.
        float f = engine::Random::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    // Seed 7 is what the harness was given, so the sequence restarts at its first draw.
    engine::Random::InitState(7);
    std::vector<int> again;
    for (int i = 0; i < 10; ++i) again.push_back(engine::Random::Range(0, 3));
    EXPECT_EQ(first, again);
}

TEST(Buttons, ClickBindingsCallByNameWithTheirArgument) {
    harness::Harness h(harness::EngineOnly());
    enginetest::Journal journal;
    engine::Scene& scene = engine::World::Current().activeScene();
    auto& page = scene.CreateObject("Page").AddComponent<enginetest::Recorder>(journal);
    engine::GameObject& playBtn = scene.CreateObject("PlayBtn");
    auto& button = playBtn.AddComponent<engine::Button>();
    button.Bind(page, "Say", std::string("PlayBtn"));
    button.Bind(page, "Count", 3);
    h.Step();
    // Drops whatever the recorder wrote during its first frame, leaving only the effects of the
    // press.
    journal.clear();

    ASSERT_TRUE(h.Press("PlayBtn"));
    EXPECT_EQ(journal, (enginetest::Journal{"Say PlayBtn", "Count 3"}));
    button.interactable = false;
    h.Press("PlayBtn");
    EXPECT_EQ(journal.size(), 2u) << "a button that is not interactable ignores presses";
}

}  // namespace

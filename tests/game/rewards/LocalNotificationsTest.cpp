// The reminder series: what the first run schedules, when each fires and which repeats, the
// random titles, and what later runs do.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "Harness.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "rewards/LocalNotificationsManager.h"

namespace {

using namespace std::chrono_literals;
using game::LocalNotificationsManager;

// The fields are filled in after AddComponent has returned, and the callers then step the harness
// so that the manager acts on them. There are four titles and four texts, enough for a series of
// up to four entries.
LocalNotificationsManager& MakeManager(std::vector<int> hours, bool repeat) {
    auto& manager = engine::GameObject::Create("Reminders").AddComponent<LocalNotificationsManager>();
    manager.notificationTitles = {"T0", "T1", "T2", "T3"};
    manager.notificationTexts = {"X0", "X1", "X2", "X3"};
    manager.notificationDurations = std::move(hours);
    manager.repeatedNotifications = repeat;
    return manager;
}

// What one entry must look like: its distance from the moment the manager was made, and its repeat
// interval, where 0h means it fires once.
struct Fire {
    std::chrono::hours at;
    std::chrono::hours repeat;
};

struct Series {
    std::vector<int> durations;
    bool repeat;
    std::vector<Fire> fires;
};

TEST(LocalNotifications, TheFirstRunSchedulesTheSeriesEachCountingItsOwnAndThePreviousEntry) {
    // Each entry fires after its own hours plus those of the entry just before it, not after the
    // running total: 24, 48, 72 gives 24, 24+48=72 and 48+72=120, not 144. With repeat on, the
    // entry before the last repeats at its own duration: the second of three every 48h, the third
    // of four every 3h. A series of one has no such entry, so nothing repeats.
    const Series cases[] = {
        {{24, 48, 72}, true, {{24h, 0h}, {72h, 48h}, {120h, 0h}}},
        {{24, 48, 72}, false, {{24h, 0h}, {72h, 0h}, {120h, 0h}}},
        {{6}, true, {{6h, 0h}}},
        {{1, 2, 3, 4}, true, {{1h, 0h}, {3h, 0h}, {5h, 3h}, {7h, 0h}}},
    };
    for (const Series& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.durations));
        harness::Harness h;
        h.LoadScene("RewardsLineup");
        // Fire times are compared with this reading exactly, with no tolerance, so it is taken
        // right before the manager is made.
        const auto start = engine::WallClock::Now();
        MakeManager(c.durations, c.repeat);
        h.Step(2);
        const auto& record = h.notifications();
        ASSERT_EQ(record.channels.size(), 1u);
        EXPECT_EQ(record.channels[0], (engine::NotificationChannel{"notification_channel_id", "Get back to the game!",
                                                                    engine::NotificationImportance::Default,
                                                                    "Notification from Game"}));
        EXPECT_EQ(record.cancelAllDisplayedCalls, 1);
        ASSERT_EQ(record.scheduled.size(), c.fires.size());
        for (std::size_t i = 0; i < c.fires.size(); ++i) {
            const auto& n = record.scheduled[i];
            EXPECT_EQ(n.fireTime - start, c.fires[i].at) << i;
            EXPECT_EQ(n.repeatInterval, c.fires[i].repeat) << i;
            // With the random flags left alone, titles and texts are taken in order: entry 0 gets
            // T0 and X0, entry 1 gets T1 and X1.
            EXPECT_EQ(n.title, "T" + std::to_string(i));
            EXPECT_EQ(n.text, "X" + std::to_string(i));
            EXPECT_EQ(n.channelId, "notification_channel_id");
        }
        EXPECT_TRUE(engine::Prefs::HasKey(LocalNotificationsManager::kScheduledKey));
    }
}

TEST(LocalNotifications, LaterRunsOnlyClearWhatIsShowingAndAnEmptySeriesDoesNothing) {
    // The first two harnesses share this directory, so the second one finds the scheduled key that
    // the first one saved.
    const auto dir = harness::MakeTempDir();
    harness::HarnessOptions options;
    options.dataDir = dir;
    {
        harness::Harness h(options);
        h.LoadScene("Splash");  // the game's own series
        h.Step(2);
        EXPECT_EQ(h.notifications().scheduled.size(), 3u);
    }
    {
        harness::Harness h(options);
        h.LoadScene("Splash");
        h.Step(2);
        EXPECT_EQ(h.notifications().cancelAllDisplayedCalls, 1);
        EXPECT_TRUE(h.notifications().channels.empty()) << "the key alone keeps the channel from being registered";
        EXPECT_TRUE(h.notifications().scheduled.empty());
    }
    std::filesystem::remove_all(dir);

    // A separate harness for the empty series. With no durations the manager stops before its
    // first side effect: it neither clears the displayed notifications nor writes the key, so the
    // series is not marked as scheduled.
    harness::Harness h;
    h.LoadScene("RewardsLineup");
    MakeManager({}, true);
    h.Step(2);
    EXPECT_EQ(h.notifications().cancelAllDisplayedCalls, 0);
    EXPECT_FALSE(engine::Prefs::HasKey(LocalNotificationsManager::kScheduledKey));
}

// Forty seeds with four entries each give 160 draws. Comparing the whole set checks two things at
// once: T3 and X3 never come up, and each of the other three does, which a single seed could miss.
TEST(LocalNotifications, RandomTitlesAndTextsNeverUseTheLastEntry) {
    std::set<std::string> titles, texts;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        harness::HarnessOptions options;
        options.randomSeed = seed;
        harness::Harness h(options);
        h.LoadScene("RewardsLineup");
        auto& manager = MakeManager({1, 2, 3, 4}, false);
        manager.randomTitles = true;
        manager.randomText = true;
        h.Step(2);
        for (const auto& n : h.notifications().scheduled) {
            titles.insert(n.title);
            texts.insert(n.text);
        }
    }
    EXPECT_EQ(titles, (std::set<std::string>{"T0", "T1", "T2"}));
    EXPECT_EQ(texts, (std::set<std::string>{"X0", "X1", "X2"}));
}

// The second load of the splash brings another manager while the first is still alive. The steps
// after the load let the copy go before the count. Comparing raw pointers proves that the instance
// is still the first object and not a replacement, and the single clear shows that the copy did
// not run its own start.
TEST(LocalNotifications, ASecondManagerRemovesItselfAndTheFirstLivesOnAcrossScenes) {
    harness::Harness h;
    h.LoadScene("Splash");
    h.Step();
    LocalNotificationsManager* first = LocalNotificationsManager::instance.get();
    ASSERT_NE(first, nullptr);
    h.LoadScene("Splash");
    h.Step(2);
    EXPECT_EQ(LocalNotificationsManager::instance.get(), first);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<LocalNotificationsManager>().size(), 1u);
    EXPECT_EQ(h.notifications().cancelAllDisplayedCalls, 1) << "the copy does nothing";
}

}  // namespace

/*
 * Checks the desktop notification service across launches of the game: what it stores, what it
 * shows while running, and what it hands to the user timers on closing. Launch builds a fresh
 * engine and service on the test's directory, Pass moves the wall clock and runs frames so that
 * due notifications are delivered, and Close destroys the service. The shower and timers are fakes
 * writing into records owned by the fixture, so the results of several launches add up there. A
 * test must call Launch before it uses service().
 */
#include "notify/DesktopNotifications.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>

#include "Harness.h"
#include "NotifyFakes.h"
#include "engine/DeviceServices.h"
#include "engine/Log.h"

namespace {

using namespace std::chrono_literals;
using engine::NotificationChannel;
using engine::NotificationImportance;
using engine::ScheduledNotification;
using notifytest::ShowerRecord;
using notifytest::TimerRecord;

const NotificationChannel kChannel{"notification_channel_id", "Get back to the game!", NotificationImportance::Default,
                                   "Notification from Game"};

// Each launch is a new engine and service on the same data directory, as a relaunch of the game.
class DesktopNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override { dir_ = harness::MakeTempDir("rampline-notify"); }
    void TearDown() override {
        // The service goes first, since it still works with files in this directory while it is
        // being destroyed.
        game_.reset();
        std::filesystem::remove_all(dir_);
    }

    void Launch() {
        // Ends the previous run completely, including its handover to the timers, before another
        // service opens the same store.
        game_.reset();
        harness::HarnessOptions options = harness::EngineOnly();
        options.dataDir = dir_;
        options.now = now_;
        game_.emplace(options);
        notify::DesktopNotificationsSetup setup;
        setup.storeFile = dir_ / notify::DesktopNotifications::kStoreFileName;
        setup.shownFile = shownFile();
        setup.shower = std::make_unique<notifytest::RecordingShower>(shower_);
        setup.timers = std::make_unique<notifytest::RecordingTimers>(timers_);
        // Replaces the service the harness's engine came with. The setup is moved because it owns
        // the shower and timers.
        game_->engine().devices().notifications = std::make_unique<notify::DesktopNotifications>(std::move(setup));
    }
    void Close() { game_.reset(); }

    engine::NotificationService& service() { return *game_->engine().devices().notifications; }
    // Moves the wall clock, then runs a second of frames.
    void Pass(std::chrono::seconds by) {
        // The fixture holds the time, so a later Launch starts from the moment reached here rather
        // than from the harness's default.
        now_ += by;
        game_->SetNow(now_);
        game_->RunFor(1.0);
    }
    std::filesystem::path shownFile() const { return dir_ / "shown"; }
    // The firing time counts from now_ at the moment of the call, so the same arguments give
    // another notification once the clock has moved. The id stays 0, and the service assigns the
    // real one.
    ScheduledNotification At(std::string title, std::chrono::seconds after, std::chrono::seconds repeat = 0s,
                             std::string channel = kChannel.id) {
        return {0, std::move(title), "Come back and ride", std::move(channel), now_ + after, repeat};
    }

    std::filesystem::path dir_;
    engine::TimePoint now_ = std::chrono::sys_days{std::chrono::year{2027} / 1 / 5} + 9h;
    // Both records are declared before game_ and so destroyed after it; the fakes inside the
    // service refer to them until it ends.
    ShowerRecord shower_;
    TimerRecord timers_;
    std::optional<harness::Harness> game_;
};

TEST_F(DesktopNotificationsTest, ChannelsScheduleAndCancelSurviveARelaunch) {
    Launch();
    service().RegisterChannel({kChannel.id, "old name", NotificationImportance::Low, ""});
    // Registering an id again replaces its name, importance and description; the relaunch below
    // finds one channel, not two.
    service().RegisterChannel(kChannel);
    const int late = service().Schedule(At("late", 120h));
    const int first = service().Schedule(At("first", 24h));
    const int repeating = service().Schedule(At("repeating", 72h, 48h));
    ASSERT_GT(late, 0);
    EXPECT_TRUE(service().Cancel(late));
    // The second cancel finds nothing left under that id and reports so.
    EXPECT_FALSE(service().Cancel(late));

    Launch();
    EXPECT_EQ(service().Channels(), std::vector<NotificationChannel>{kChannel});
    // The clock has not moved, so At gives the same firing times as before; only the assigned ids
    // need filling in. The order is by firing time, not by scheduling.
    std::vector<ScheduledNotification> expected{At("first", 24h), At("repeating", 72h, 48h)};
    expected[0].id = first;
    expected[1].id = repeating;
    EXPECT_EQ(service().Scheduled(), expected);

    service().CancelAllScheduled();
    Launch();
    EXPECT_TRUE(service().Scheduled().empty());
    // Cancelling the schedule leaves the channels registered.
    EXPECT_EQ(service().Channels().size(), 1u);
}

TEST_F(DesktopNotificationsTest, ADueNotificationShowsOnceAndARepeatingOneAgainAfterEachInterval) {
    Launch();
    service().RegisterChannel(kChannel);
    service().Schedule(At("once", 1h));
    const int repeating = service().Schedule(At("repeating", 2h, 48h));
    const engine::TimePoint start = now_;

    // The passes add up: "once" is due at 1 h and "repeating" at 2 h, then at 50 h. The one-second
    // steps after a showing prove that the same firing isn't delivered twice.
    const struct {
        std::chrono::seconds pass;
        std::vector<std::string> shownSoFar;
    } steps[] = {
        {0s, {}},
        {1h, {"once"}},
        {1s, {"once"}},
        {30min, {"once"}},
        {30min, {"once", "repeating"}},
        {47h, {"once", "repeating"}},
        {1h, {"once", "repeating", "repeating"}},
        {1s, {"once", "repeating", "repeating"}},
    };
    for (const auto& step : steps) {
        Pass(step.pass);
        EXPECT_EQ(shower_.shown, step.shownSoFar) << "after " << (now_ - start) / 1s << " s";
    }
    ASSERT_EQ(service().Scheduled().size(), 1u);
    // Shown at 2 h and 50 h, so the next is at 98 h.
    EXPECT_EQ(service().Scheduled()[0].fireTime, start + 2h + 96h);

    // Ten days closed: the missed repeats show as one, and the next keeps its place in the rhythm.
    Close();
    now_ += 240h;
    Launch();
    Pass(0s);
    EXPECT_EQ(shower_.shown.size(), 4u);
    ASSERT_EQ(service().Scheduled().size(), 1u);
    EXPECT_EQ(service().Scheduled()[0].id, repeating);
    // The clock now stands just past 290 h. The firings at 98, 146, 194, 242 and 290 h were missed
    // and shown as one, and the next in the 48 h rhythm is 338 h, which is 2 + 7 * 48.
    EXPECT_EQ(service().Scheduled()[0].fireTime, start + 2h + 7 * 48h);
}

TEST_F(DesktopNotificationsTest, CancelAllDisplayedClosesWhatWasShownAndKeepsTheSchedule) {
    // An id the user timer showed while the game was closed, and a line that is no id.
    std::ofstream(shownFile()) << "7\nnot an id\n";
    Launch();
    service().RegisterChannel(kChannel);
    service().Schedule(At("a", 1h));
    service().Schedule(At("b", 1h));
    service().Schedule(At("later", 48h));
    Pass(1h);
    ASSERT_EQ(shower_.shown.size(), 2u);

    service().CancelAllDisplayed();
    // The 7 comes from the file, whose unreadable line is skipped; 100 and 101 are the ids the
    // fake shower gave to "a" and "b".
    EXPECT_EQ(shower_.closed, (std::vector<std::uint32_t>{7, 100, 101}));
    EXPECT_EQ(service().Scheduled().size(), 1u);
    service().CancelAllDisplayed();
    EXPECT_EQ(shower_.closed.size(), 3u) << "what was closed is not closed again";

    // Shown in an earlier run of the session: still closed by a later one.
    Pass(48h);
    Launch();
    service().CancelAllDisplayed();
    // "later" was the third one shown, hence 102. Its id has to outlive the service that showed
    // it.
    EXPECT_EQ(shower_.closed.back(), 102u);
}

TEST_F(DesktopNotificationsTest, WithNoWayToShowRemindersTheScheduleIsKeptAndTheLogSaysSoOnce) {
    shower_.available = false;
    engine::LogCapture log;
    Launch();
    service().RegisterChannel(kChannel);
    service().Schedule(At("due", 1s));
    service().Schedule(At("later", 24h));
    // Five hours take "due" past its time but not "later". Every pass meets the same overdue
    // reminder, yet the warning must not repeat.
    for (int i = 0; i < 5; ++i) Pass(1h);
    int said = 0;
    for (const auto& entry : log.Entries()) said += entry.message.find("Reminders cannot be shown") != std::string::npos;
    EXPECT_EQ(said, 1);
    EXPECT_TRUE(shower_.shown.empty());

    Launch();
    // The overdue one is still stored, because it counts as delivered only once it has been dealt
    // with.
    EXPECT_EQ(service().Scheduled().size(), 2u);
    shower_.available = true;
    Launch();
    Pass(0s);
    EXPECT_EQ(shower_.shown, std::vector<std::string>{"due"}) << "kept until something could show it";
}

TEST_F(DesktopNotificationsTest, ClosingHandsThePendingToTheUserTimersAndStartingTakesThemBack) {
    timers_.available = true;
    Launch();
    service().RegisterChannel(kChannel);
    service().Schedule(At("soon", 1h));
    service().Schedule(At("repeating", 30h, 24h));
    Close();
    // Closing arms one timer for each pending notification, in order of firing time.
    ASSERT_EQ(timers_.armed.size(), 2u);
    EXPECT_EQ(timers_.armed[0].title, "soon");
    EXPECT_EQ(timers_.armed[1].repeatInterval, 24h);

    // "soon" fell due while the game was closed, so its timer showed it; the game does not again.
    now_ += 2h;
    Launch();
    // The fake names timers after notification ids, and a new store numbers them from 1. Both are
    // disarmed, even that of "soon", which has already fired.
    EXPECT_EQ(timers_.disarmed, (std::vector<std::string>{"timer-1", "timer-2"}));
    Pass(0s);
    EXPECT_TRUE(shower_.shown.empty());
    ASSERT_EQ(service().Scheduled().size(), 1u);
    EXPECT_EQ(service().Scheduled()[0].title, "repeating");

    // Two hours passed while closed and 28 more do now, which reaches the repeating one's 30 h.
    Pass(28h);
    EXPECT_EQ(shower_.shown, std::vector<std::string>{"repeating"}) << "while the game runs, it shows them";
    Close();
    // The record keeps the first two, so this closing armed just one more.
    ASSERT_EQ(timers_.armed.size(), 3u);
    EXPECT_EQ(timers_.armed.back().fireTime, now_ + 24h) << "handed over at its next repeat";
}

TEST_F(DesktopNotificationsTest, TheChannelDecidesWhetherANotificationIsKeptAndShown) {
    Launch();
    service().RegisterChannel(kChannel);
    service().RegisterChannel({"quiet", "Quiet", NotificationImportance::None, ""});
    const struct {
        const char* title;
        const char* channel;
        std::chrono::seconds repeat;
        bool kept;
    } cases[] = {
        {"unknown channel", "nowhere", 0s, false},
        {"negative repeat", kChannel.id.c_str(), -1s, false},
        {"silenced", "quiet", 0s, true},
        {"shown", kChannel.id.c_str(), 0s, true},
    };
    for (const auto& c : cases) {
        // A refused notification gets no positive id. One on a channel of importance None is
        // accepted, but falls due without being shown.
        EXPECT_EQ(service().Schedule(At(c.title, 1h, c.repeat, c.channel)) > 0, c.kept) << c.title;
    }
    Pass(1h);
    EXPECT_EQ(shower_.shown, std::vector<std::string>{"shown"});
    EXPECT_TRUE(service().Scheduled().empty()) << "a silenced one counts as delivered";
}

TEST_F(DesktopNotificationsTest, ADamagedStoreIsMovedAsideAndTheScheduleStartsAfresh) {
    // Written before the launch under the store's own file name, so the service finds it when
    // opening its database.
    std::ofstream(dir_ / "notifications.db") << "this is not a database, though it is long enough to look like one";
    engine::LogCapture log;
    Launch();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "moved to"));
    service().RegisterChannel(kChannel);
    EXPECT_GT(service().Schedule(At("fresh", 1h)), 0);
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
        // Only the start of the name is compared; the rest is left open.
        aside += entry.path().filename().string().starts_with("notifications.db.broken-");
    }
    EXPECT_EQ(aside, 1);
    // Another launch proves that the replacement store really keeps data on disk.
    Launch();
    EXPECT_EQ(service().Scheduled().size(), 1u);
}

}  // namespace

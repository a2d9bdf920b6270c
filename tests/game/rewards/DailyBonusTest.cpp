// The daily bonus: which day a check offers across claims and clock moves, what a claim pays,
// how the popup marks the days, and what unreadable stored values and a killed game leave.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "engine/ui/Graphic.h"
#include "progress/Economy.h"
#include "rewards/RewardPrefabs.h"

namespace {

// The coins of daily-bonus slot `slot` (0-based), as the economy file sets them.
int DailyReward(int slot) { return game::Economy::Current().dailyRewards[static_cast<std::size_t>(slot)]; }

using namespace std::chrono_literals;
using engine::Prefs;
using game::DailyBonusController;
using rewards_test::Lineup;

// Check asks the controller whether a day is due; Collect presses the popup's button and steps a
// frame. A Move does one of them after moving the clock.
enum class Act { Check, Collect };

struct Move {
    std::chrono::minutes after;  // since the move before
    Act act;
    bool offered;  // Check: whether a day is offered
    int day;       // Check: the day now offered (when offered); Collect: unused
    int coins;     // the balance afterwards
    const char* why;
};

// Every row starts from the state the row before it left, so none can be moved or dropped without
// reworking those below. Once a day is claimed, the 24 h wait runs from that claim, and an offer
// left unclaimed does not restart it: day 3 is offered 24 h after day 2's claim, and a check 10
// minutes later already gives day 4. Days 1 and 3 go unclaimed, so the balance is 200 after day 2
// and 600 after day 4.
TEST(DailyBonus, DaysAdvanceOncePerDayFromTheLastClaimAndTheLastSlotPaysEveryLaterDay) {
    const Move moves[] = {
        {0min, Act::Check, true, 1, 0, "first start: day 1"},
        {10min, Act::Check, true, 1, 0, "not claimed, 10 min later: day 1 again"},
        {23h + 50min, Act::Check, true, 2, 0, "24 h after the first start: day 2"},
        {0min, Act::Collect, true, 2, 200, "day 2 pays its slot"},
        {0min, Act::Collect, true, 2, 200, "a second press pays nothing"},
        {1h, Act::Check, false, 2, 200, "an hour after the claim: nothing"},
        {23h, Act::Check, true, 3, 200, "24 h after the claim: day 3"},
        {10min, Act::Check, true, 4, 200, "not claimed, still 24 h since the claim: day 4"},
        {0min, Act::Collect, true, 4, 600, "day 4"},
        {-24h, Act::Check, false, 4, 600, "clock set back a day: the claimed day stays claimed"},
        {48h, Act::Check, true, 5, 600, "a gap of days still moves one slot"},
        {0min, Act::Collect, true, 5, 1100, "day 5"},
        {24h, Act::Check, true, 6, 1100, "day 6"},
        {0min, Act::Collect, true, 6, 1700, ""},
        {24h, Act::Check, true, 7, 1700, "day 7, the last slot"},
        {0min, Act::Collect, true, 7, 2700, "the last slot pays 1000"},
        {24h, Act::Check, true, 8, 2700, ""},
        {0min, Act::Collect, true, 8, 3700, "day 8 pays the last slot"},
        {24h, Act::Check, true, 9, 3700, ""},
        {0min, Act::Collect, true, 9, 4700, "day 9 too"},
    };
    Lineup page;
    for (const Move& move : moves) {
        SCOPED_TRACE(move.why);
        // The offset may be negative. After day 4's claim the clock goes back 24 h and then
        // forward 48 h, which puts it 24 h past the claim, so day 5 is due.
        page.h.AdvanceClock(move.after);
        if (move.act == Act::Check) {
            EXPECT_EQ(page.Check(), move.offered);
            // An offer is stored at once, with its day and an unclaimed mark, before the button is
            // pressed. The day in a row without an offer is not compared.
            if (move.offered) {
                EXPECT_EQ(page.bonus().BonusAt_Day, move.day);
                EXPECT_EQ(Prefs::GetInt(DailyBonusController::PreviousBonusC), move.day);
                EXPECT_EQ(Prefs::GetString(DailyBonusController::BonusTaken), "false");
            }
        } else {
            // The result of Press is left unchecked, since the second press in a row may find no
            // button; the balance below is what counts.
            page.h.Press("CollectBtn");
            page.h.Step();
        }
        // Compared after checks as well, so an offer that already paid would show here.
        EXPECT_EQ(page.coins(), move.coins);
    }
    // The claims of days 2, 4, 5 and 6 give no toast here, as the total of 3 shows. In the popup
    // test below, the toast for 200 coins comes with the close of the claimed popup.
    const std::string toast = "Congratulations you Got Daily Reward of 1000 Coins!";
    EXPECT_EQ(std::count(page.h.toasts().begin(), page.h.toasts().end(), toast), 3) << "days 7, 8 and 9, at the claim";
    EXPECT_EQ(page.h.toasts().size(), 3u);
}

// Claims days 1 and 2 through the page's own buttons, moving the clock 24 h after each, and leaves
// the popup open on day 3. Slots 0 and 1 are then past, slot 2 is today and slot 3 tomorrow.
TEST(DailyBonus, ThePopupTicksPastDaysOffersTodayAndMarksTomorrow) {
    Lineup page;
    page.h.Press("DailyRewardsBtn");
    page.h.RunFor(0.5);
    ASSERT_TRUE(page.h.IsActive("DailyBonusPopup"));
    for (int day = 1; day <= 2; ++day) {
        page.h.Press("CollectBtn");
        page.h.Step();
        ASSERT_TRUE(page.h.IsActive("DailyRewardClaimed"));
        EXPECT_EQ(page.h.TextOf("DailyRewardClaimedText"), std::to_string(day * 100));
        page.h.Press("ClaimedOkBtn");
        page.h.RunFor(0.3);
        EXPECT_FALSE(page.h.IsActive("DailyRewardClaimed"));
        page.h.AdvanceClock(24h);
        page.h.Press("DailyRewardsBtn");
        page.h.RunFor(0.5);
    }
    EXPECT_EQ(page.h.toasts().back(), "Congratulations you Got Daily Reward of 200 Coins!") << "the close says it";

    // Day 3 (slot 2) is offered.
    const auto colour = [&](const std::string& name) { return page.h.Find(name)->GetComponent<engine::Image>()->color; };
    const DailyBonusController& bonus = page.bonus();
    for (int slot = 0; slot < 7; ++slot) {
        const std::string day = "Day" + std::to_string(slot + 1);
        SCOPED_TRACE(day);
        EXPECT_EQ(page.h.IsActive(day + "Tomorrow"), slot == 3);
        EXPECT_EQ(page.h.IsActive(day + "Tick"), slot < 2);
        EXPECT_EQ(page.h.TextOf(day + "Reward"), std::to_string(DailyReward(slot)));
        // Claimed days take the tint of BonusTakenSprite, the day on offer BgSprite[0], and the
        // days to come, tomorrow included, BgSprite[1].
        const engine::Color expected = slot < 2    ? bonus.BonusTakenSprite.tint
                                       : slot == 2 ? bonus.BgSprite[0].tint
                                                   : bonus.BgSprite[1].tint;
        EXPECT_EQ(colour(day), expected);
    }
    // Counting the visible buttons, besides testing slot 2, rules out a second day that could be
    // collected.
    int collectShown = 0;
    for (auto& button : bonus.BtnCollect) collectShown += button->activeInHierarchy();
    EXPECT_EQ(collectShown, 1);
    EXPECT_TRUE(bonus.BtnCollect[2]->activeInHierarchy());
}

// Two runs on one data directory. The inner scopes end the first page before the second opens the
// same store.
TEST(DailyBonus, AClaimedDayPaysNothingMoreAfterARelaunch) {
    const auto dir = harness::MakeTempDir();
    {
        Lineup page(rewards_test::On(dir));
        ASSERT_TRUE(page.Check());
        page.h.Press("CollectBtn");
        page.h.Step();
        EXPECT_EQ(page.coins(), 100);
    }
    {
        Lineup page(rewards_test::On(dir));
        page.h.AdvanceClock(2h);
        EXPECT_FALSE(page.Check());
        // The method is called directly, past the button, with the controller's day put back to 1.
        // The balance must stay at 100, so the stored claim has to decide, not the day held in
        // memory.
        page.bonus().BonusAt_Day = 1;  // as if the popup had been left open on day 1
        page.bonus().CollecctBonus();
        EXPECT_EQ(page.coins(), 100);
    }
    std::filesystem::remove_all(dir);
}

// What a tampered or damaged store holds, and what the first check makes of it.
struct Stored {
    const char* lastDay;  // nullptr: leave the key as the game wrote it
    const char* taken;
    const char* previous;  // written as a string, so it reads as no integer
    // Written when previous is null, so each case replaces the day the game stored.
    int previousInt;
    bool offered;
    int day;
    const char* why;
};

// Each case claims day 1 for 100 coins, moves on one hour, too soon for a new day, and then spoils
// the store. An offer after that comes from the spoilt values: an unreadable moment starts again
// at day 1 even with 3 stored as the day, and a claim flag of "false" with a day of -7 or "seven"
// offers day 1.
TEST(DailyBonus, UnreadableStoredValuesNeverStopTheGameNorPayTwice) {
    const Stored cases[] = {
        {"", nullptr, nullptr, 3, true, 1, "an empty moment: day 1 again"},
        {"yesterday", nullptr, nullptr, 3, true, 1, "other characters"},
        {"-8584721000000000000000", nullptr, nullptr, 3, true, 1, "too long for 64 bits"},
        {"638000000000000000", nullptr, nullptr, 3, true, 1, "ticks without the local-time mark"},
        {"-1", nullptr, nullptr, 3, true, 1, "a moment the clock cannot hold"},
        {nullptr, "maybe", nullptr, 3, false, 0, "a claim flag that is not \"false\" counts as claimed"},
        {nullptr, "false", nullptr, -7, true, 1, "a day below 1 counts as the first"},
        {nullptr, "false", "seven", 0, true, 1, "a day that is no integer counts as the first"},
    };
    for (const Stored& c : cases) {
        SCOPED_TRACE(c.why);
        Lineup page;
        ASSERT_TRUE(page.Check());
        page.h.Press("CollectBtn");
        page.h.Step();
        ASSERT_EQ(page.coins(), 100);
        page.h.AdvanceClock(1h);
        if (c.lastDay) Prefs::SetString(DailyBonusController::LastDayTime, c.lastDay);
        if (c.taken) Prefs::SetString(DailyBonusController::BonusTaken, c.taken);
        if (c.previous) {
            Prefs::SetString(DailyBonusController::PreviousBonusC, c.previous);
        } else {
            Prefs::SetInt(DailyBonusController::PreviousBonusC, c.previousInt);
        }
        EXPECT_EQ(page.Check(), c.offered);
        if (c.offered) {
            EXPECT_EQ(page.bonus().BonusAt_Day, c.day);
            // An offer must leave a readable moment behind, so that the next check has one to
            // count from.
            EXPECT_TRUE(DailyBonusController::ReadMoment(Prefs::GetString(DailyBonusController::LastDayTime)));
        }
        page.h.Press("CollectBtn");
        page.h.Step();
        page.h.Press("CollectBtn");
        page.h.Step();
        // With an offer the total is 100 + 100 = 200 after both presses. Without one, day is 0 and
        // would index slot -1, so DailyReward is called in the offered case only.
        EXPECT_EQ(page.coins(), c.offered ? 100 + DailyReward(c.day - 1) : 100) << "paid once at most";
    }
}

// A child claims one day after another as fast as it can until it is killed; whatever moment
// the kill lands on, the store holds the coins of exactly the days it records as claimed. Each
// child starts at the moment of the last claim, so a day offered and not yet claimed when the
// one before was killed is offered again rather than passed over.
[[noreturn]] void ClaimDaysUntilKilled(const std::filesystem::path& dir) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Off);
    Lineup page(rewards_test::On(dir));
    // If no moment can be read, as from an empty store, the clock keeps the harness's starting
    // time.
    const std::string last = Prefs::GetString(DailyBonusController::LastDayTime);
    if (auto moment = DailyBonusController::ReadMoment(last)) page.h.SetNow(*moment);
    // The loop steps two frames after an offer, where Lineup::Check runs for half a second, so the
    // popup's delay is set to zero.
    page.bonus().DelayForShowBonus = 0;
    // Runs until SIGKILL, which keeps the child from returning into the test runner.
    for (;;) {
        if (page.bonus().CheckDailyBonus()) {
            page.h.Step(2);
            page.h.Press("CollectBtn");
        }
        page.h.Step();
        page.h.AdvanceClock(24h);
    }
}

// Works out the balance the store should hold from its day and claim flag. The day is the last one
// offered, so it counts only if the flag is "true": day 3 unclaimed leaves days 1 and 2, 100 + 200
// = 300. Days after the seventh pay slot 6, and a count of zero or less gives 0.
int CoinsForDaysClaimed() {
    const int offered = Prefs::GetInt(DailyBonusController::PreviousBonusC);
    const bool taken = Prefs::GetString(DailyBonusController::BonusTaken) == "true";
    const int claimed = taken ? offered : offered - 1;
    int coins = 0;
    for (int day = 1; day <= claimed; ++day) coins += DailyReward(std::min(day, 7) - 1);
    return coins;
}

TEST(DailyBonus, AGameKilledDuringClaimsLosesNoCoinsAndPaysNoDayTwice) {
    const auto dir = harness::MakeTempDir();
    // The fixed seed repeats the same delays, 2 to 120 ms, though where in a claim a kill lands
    // still depends on the machine.
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> microseconds(2'000, 120'000);
    int daysBefore = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) ClaimDaysUntilKilled(dir);
        usleep(static_cast<useconds_t>(microseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone before its store is opened here. The status must show a
        // signal, since a child that ended by itself did not claim up to the kill.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        // Built inside the loop, so the harness is gone again before the next fork.
        harness::Harness h(rewards_test::On(dir));
        EXPECT_EQ(game::GameEnumsManager::TotalCoins(), CoinsForDaysClaimed());
        const int days = Prefs::GetInt(DailyBonusController::PreviousBonusC);
        EXPECT_GE(days, daysBefore) << "the day counter never goes back";
        daysBefore = days;
    }
    // Without this, children killed before their first claim would pass, as no coins match no
    // days.
    EXPECT_GT(daysBefore, 1) << "the children got to claim";
    std::filesystem::remove_all(dir);
}

}  // namespace

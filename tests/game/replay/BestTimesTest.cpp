// Best times and medals: which finish earns which medal, when a finish is a new best, and what
// stays stored.
#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/Prefs.h"
#include "replay/BestTimes.h"

namespace {

using game::replay::Medal;

struct MedalCase {
    double seconds;
    double levelTime;
    Medal medal;
};

TEST(Medals, AreEarnedWithinHalf65And80PercentOfTheLevelTime) {
    const MedalCase cases[] = {
        {20.0, 60, Medal::Gold},     {30.0, 60, Medal::Gold},     // half the time, on the line
        {30.02, 60, Medal::Silver},  {39.0, 60, Medal::Silver},   // 65%
        {39.02, 60, Medal::Bronze},  {48.0, 60, Medal::Bronze},   // 80%
        {48.02, 60, Medal::None},    {75.0, 60, Medal::None},     // past the level time, after a second chance
        {0.0, 60, Medal::None},      {-3.0, 60, Medal::None},     // no time at all
        {10.0, 0, Medal::None},                                   // a level without a time
    };
    for (const MedalCase& c : cases) {
        EXPECT_EQ(game::replay::MedalFor(c.seconds, c.levelTime), c.medal) << c.seconds << " s of " << c.levelTime;
    }
    const game::replay::MedalThresholds strict{0.3, 0.4, 0.5};
    EXPECT_EQ(game::replay::MedalFor(25.0, 60, strict), Medal::Bronze) << "a catalog's own thresholds";
}

TEST(BestTimes, AFinishIsANewBestOnlyWhenFaster) {
    harness::Harness h;
    struct Finish {
        double seconds;
        bool newBest;
        double best;
        Medal medal;
    };
    const Finish finishes[] = {
        {52.40, true, 52.40, Medal::None},    // the first finish is the best
        {52.40, false, 52.40, Medal::None},   // a tie is not a new best
        {60.00, false, 52.40, Medal::None},   // slower
        {38.50, true, 38.50, Medal::Silver},
        {29.98, true, 29.98, Medal::Gold},
        {35.00, false, 29.98, Medal::Gold},   // a slower run never takes the medal away
    };
    for (const Finish& f : finishes) {
        const auto record = game::replay::RecordFinish(3, f.seconds, 60);
        EXPECT_EQ(record.newBest, f.newBest) << f.seconds;
        EXPECT_DOUBLE_EQ(record.best.seconds, f.best) << f.seconds;
        EXPECT_EQ(record.best.medal, f.medal) << f.seconds;
        ASSERT_TRUE(game::replay::BestOf(3));
        EXPECT_DOUBLE_EQ(game::replay::BestOf(3)->seconds, f.best);
    }
    EXPECT_FALSE(game::replay::BestOf(4)) << "each level keeps its own";
    EXPECT_EQ(game::replay::BestSummaryText(3), "best 0:29.98 (gold)");
    EXPECT_EQ(game::replay::BestSummaryText(4), "no best time");
}

TEST(BestTimes, NonsenseStoredReadsAsNoBest) {
    harness::Harness h;
    engine::Prefs::SetInt("bestTime5", -40);
    EXPECT_FALSE(game::replay::BestOf(5));
    engine::Prefs::SetString("bestTime6", "fast");
    EXPECT_FALSE(game::replay::BestOf(6));
    engine::Prefs::SetInt("bestTime7", 41260);
    engine::Prefs::SetInt("bestMedal7", 99);
    ASSERT_TRUE(game::replay::BestOf(7));
    EXPECT_EQ(game::replay::BestOf(7)->medal, Medal::None);
    const auto record = game::replay::RecordFinish(5, 45.0, 60);
    EXPECT_TRUE(record.newBest) << "a nonsense best is beaten by any finish";
}

TEST(RaceTimes, ReadAsMinutesSecondsAndHundredths) {
    EXPECT_EQ(game::replay::RaceTimeText(41.26), "0:41.26");
    EXPECT_EQ(game::replay::RaceTimeText(61.005), "1:01.01");
    EXPECT_EQ(game::replay::RaceTimeText(0), "0:00.00");
    EXPECT_EQ(game::replay::RaceTimeText(599.999), "10:00.00");
}

}  // namespace

// The ride's own rules and their feedback: the crash rule and the side watch, off-road
// recovery, the rider thrown off in a crash, the jump camera taking over a jump and handing
// back, the jump-camera choice, water, and the cues the ride's events play. The rules are
// checked as tables; the scene tests ride the real levels with Bullet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Harness.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/ParticleSystem.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/CrashRule.h"
#include "gameplay/InGameManager.h"
#include "gameplay/JumpCamera.h"
#include "gameplay/JumpCameraChoice.h"
#include "gameplay/LevelData.h"
#include "gameplay/OffRoadTimer.h"
#include "gameplay/RideFeedback.h"
#include "gameplay/RideWatch.h"
#include "gameplay/RiderTumble.h"
#include "gameplay/RunTape.h"
#include "gameplay/Speedometer.h"
#include "gameplay/StartCountdown.h"
#include "garage/UpgradeManager.h"
#include "pages/ModeSelectManager.h"
#include "physics/Rigidbody.h"
#include "progress/GameEnumsManager.h"
#include "replay/BestTimes.h"
#include "vehicle/Autopilot.h"
#include "vehicle/VehicleBody.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleDynamics.h"

namespace {

using engine::Quat;
using engine::Vec3;
using game::CrashRule;
using game::InGameManager;
using game::ModeType;
using game::OffRoadTimer;
using game::Surface;
using game::Touchdown;

// Degrees between two directions of any length. Rounding can put the dot product of two unit
// vectors just above 1, where acos gives NaN, so it is clamped first.
float AngleBetween(Vec3 a, Vec3 b) {
    return std::acos(std::clamp(Vec3::Dot(a.Normalized(), b.Normalized()), -1.0f, 1.0f)) * engine::kRadToDeg;
}

// One frame at 60 a second, the step by which the rules and the ride loops below count time.
constexpr float kDt = 1.0f / 60;

// Pitch is in degrees with the nose down negative. The rows pin down two tiers: from 45 degrees
// either way an impact of 6 is a crash, and near vertical 3 is enough. So -44 at 12 passes, -60 at
// 5.9 passes, 70 at 3 crashes and -75 at 2.9 does not.
TEST(CrashRule, HardLandingsNoseOrTailFirstAreCrashesAndFlatOnesNever) {
    struct Case {
        float pitch, impact;
        bool crash;
    } cases[] = {
        {0, 30, false},    // flat from any height: the suspension takes it
        {30, 12, false},     // nose up onto a flat road, hard
        {-44, 12, false},    // just inside the nose-first limit
        {-45, 6, true},      // nose first at the limits
        {50, 6, true},       // tail first
        {-60, 5.9f, false},  // steep but soft
        {-60, 9, true},
        {70, 3, true},       // nearly vertical: even a gentle touchdown throws the rider
        {-75, 2.9f, false},
        {-90, 1, false},     // set down on its nose at walking pace
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", impact " << c.impact);
        EXPECT_EQ(CrashRule::IsCrashLanding({c.pitch, c.impact}), c.crash);
    }
}

// The roll's sign does not matter, and a roll past the limit has to last for some frames before it
// counts as lying on the side.
TEST(CrashRule, OnItsSideCountsOnlyWhenTheRollLasts) {
    struct Case {
        const char* name;
        float roll;
        float seconds;
        bool crash;
    } cases[] = {
        {"leaning hard in a turn", 45, 5, false},
        {"past the limit for a frame", 75, 0.02f, false},
        {"falling on its side", 90, 0.1f, true},
        {"the other side", -62, 0.1f, true},
        {"upside down", 180, 0.1f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::SideWatch watch;
        bool crashed = false;
        // Step stands before the || so that it runs even after a crash was seen; the other way
        // round it would be skipped. The 1e-4 keeps rounding in t from adding a frame: 0.1 s gives
        // six steps and 0.02 s gives two.
        for (float t = 0; t < c.seconds - 1e-4f; t += kDt) crashed = watch.Step(kDt, c.roll) || crashed;
        EXPECT_EQ(crashed, c.crash);
    }
    game::SideWatch watch;
    // One frame over, one upright, then three over. Had the upright frame not cleared the count,
    // the second of those three would already be the third in all and would crash too early.
    watch.Step(kDt, 90);
    watch.Step(kDt, 10);  // a moment upright starts the count again
    watch.Step(kDt, 90);
    EXPECT_FALSE(watch.Step(kDt, 90));
    EXPECT_TRUE(watch.Step(kDt, 90));
}

TEST(CrashRule, RollIsMeasuredWhateverThePitch) {
    struct Case {
        Vec3 euler;  // x pitch (nose down positive), z roll
        float roll;
    } cases[] = {{{0, 0, 0}, 0}, {{-70, 0, 0}, 0}, {{0, 0, 70}, 70}, {{0, 0, -90}, -90}, {{0, 0, 180}, 180},
                 {{-60, 30, 0}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << " " << c.euler.y << " " << c.euler.z);
        // Compared without sign, since 180 and -180 are the same attitude. Pitches of -70 and -60
        // must still read as no roll, which a plain Euler angle near the vertical might not give.
        EXPECT_NEAR(std::fabs(game::RideWatch::RollDegrees(Quat::Euler(c.euler))), std::fabs(c.roll), 0.5f);
    }
}

TEST(OffRoadRecovery, FiveSecondsOffTheRoadInOneGoPutTheBikeBack) {
    struct Step {
        Surface surface;
        float seconds;
    };
    struct Case {
        const char* name;
        std::vector<Step> ride;
        bool putBack;
    } cases[] = {
        {"a long ride on the road", {{Surface::Road, 60}}, false},
        {"just under five seconds on the grass", {{Surface::OffRoad, 4.9f}}, false},
        {"five seconds on the grass", {{Surface::OffRoad, 5.05f}}, true},
        {"back on the road in between", {{Surface::OffRoad, 4}, {Surface::Road, 0.1f}, {Surface::OffRoad, 4}}, false},
        {"a jump from the grass does not start it again",
         {{Surface::OffRoad, 3}, {Surface::Air, 2}, {Surface::OffRoad, 2.1f}},
         true},
        {"flying over a gap is not off the road", {{Surface::Air, 8}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OffRoadTimer timer;
        bool putBack = false;
        for (const Step& step : c.ride) {
            // The answer is gathered over the whole ride because the timer may report it on a
            // single step. Step comes first in the || so that no step is left out.
            for (float t = 0; t < step.seconds - 1e-4f; t += kDt) putBack = timer.Step(kDt, step.surface) || putBack;
        }
        EXPECT_EQ(putBack, c.putBack);
    }
}

TEST(Speedometer, ReadsWholeKilometresAnHour) {
    EXPECT_EQ(game::Speedometer::Reading(0), "0");
    // Metres a second times 3.6: 16.25 gives 58.5, which rounds up to 59, and -5 gives 18 once the
    // sign is dropped.
    EXPECT_EQ(game::Speedometer::Reading(16.25f), "59");
    EXPECT_EQ(game::Speedometer::Reading(-5), "18") << "reversing reads as a speed too";
    // A speed that is not a number must still give a readable dial.
    EXPECT_EQ(game::Speedometer::Reading(std::nanf("")), "0");
}

TEST(JumpCameraSetting, ActionUnlessOverheadIsStored) {
    harness::Harness h(harness::EngineOnly());
    EXPECT_EQ(game::JumpCameraSetting::Get(), game::JumpCameraChoice::Action);
    EXPECT_EQ(game::JumpCameraSetting::Toggle(), game::JumpCameraChoice::Overhead);
    EXPECT_EQ(game::JumpCameraSetting::Label(game::JumpCameraSetting::Get()), "Jump camera: overhead");
    // A stored number that stands for no choice falls back to the action camera, just as an empty
    // store does.
    engine::Prefs::SetInt(game::JumpCameraSetting::kKey, 7);
    EXPECT_EQ(game::JumpCameraSetting::Get(), game::JumpCameraChoice::Action);
    engine::Prefs::SetString(game::JumpCameraSetting::kKey, "overhead");
    EXPECT_EQ(game::JumpCameraSetting::Get(), game::JumpCameraChoice::Action) << "a value of another kind";
}

TEST(JumpCameraSetting, TheSettingsPageSwitchesAndShowsTheChoice) {
    harness::Harness h;
    h.LoadScene("MenuScene");
    h.RunFor(1.5);
    ASSERT_TRUE(h.Press("SettingsBtn"));
    h.RunFor(1.5);
    EXPECT_EQ(h.TextOf("JumpCameraLabel"), "Jump camera: action");
    ASSERT_TRUE(h.Press("JumpCameraBtn"));
    h.Step();
    EXPECT_EQ(h.TextOf("JumpCameraLabel"), "Jump camera: overhead");
    // The fallback of -1 is neither choice, so reading 1 proves that the press wrote the setting
    // and did not merely change the label.
    EXPECT_EQ(engine::Prefs::GetInt(game::JumpCameraSetting::kKey, -1), 1) << "stored";
    ASSERT_TRUE(h.Press("JumpCameraBtn"));
    h.Step();
    EXPECT_EQ(h.TextOf("JumpCameraLabel"), "Jump camera: action");
}

// A level run past its 3-2-1 start.
struct LevelRun {
    harness::Harness h;
    // Belongs to the scene inside h, so it is good only while this run lives and its level stays
    // loaded.
    engine::GameObject* bike = nullptr;

    // The mode, level and bike are statics that the scene takes up as it loads, so they come
    // before LoadScene. Four seconds then carry the run past the three-second count, and the bike
    // is free to move.
    explicit LevelRun(int level) {
        game::ModeSelectManager::modetype = ModeType::Levels;
        game::GameEnumsManager::currentLevelNumber = level;
        game::UpgradeManager::carIndex = 0;
        h.LoadScene("Ingame_Levels");
        h.RunFor(4);
        bike = engine::GameObject::FindWithTag("Player");
    }
    InGameManager& manager() { return *InGameManager::instance; }
    vehicle::VehicleController& controller() { return *bike->GetComponent<vehicle::VehicleController>(); }
    // Puts the bike at rest at a pose (its centre of mass there).
    void Place(Vec3 at, Quat rotation = {}) { bike->GetComponent<vehicle::VehicleBody>()->Respawn(at, rotation); }
    Vec3 start() { return manager().myLevelData->levelStartTrigger->transform().position(); }
    // The riders' object hangs under the seat while riding and is taken off it in a crash, so its
    // parent tells the two apart. No riders or no parent counts as thrown.
    bool riderOnTheBike() {
        engine::GameObject* riders = h.Find("Riders");
        return riders && riders->transform().parent() && riders->transform().parent()->gameObject().name() == "RiderSeat";
    }
};

TEST(OffRoadRecovery, AFewSecondsOnTheGrassGoThroughTheFailRulesBackToTheLastGate) {
    LevelRun run(3);
    ASSERT_TRUE(run.bike);
    ASSERT_TRUE(run.manager().isStartLevelTimer);
    // Sixteen metres to the side leaves the road, and the small height lets the bike settle on the
    // grass. The surface check below makes sure of it before the long wait.
    const Vec3 grass = run.start() + Vec3{16, 0.3f, 10};
    run.Place(grass);
    run.h.RunFor(1);
    ASSERT_EQ(game::RideWatch::SurfaceBelow(run.bike->transform().position(), *run.bike), Surface::OffRoad);
    EXPECT_FALSE(run.manager().isPreLf);
    // With the first second this makes 5.5 s on the grass, just over the five allowed.
    run.h.RunFor(4.5);
    EXPECT_TRUE(run.manager().isPreLf) << "five seconds off the road count as a fall: the second chance";
    // Stands in for the player accepting the second chance; the bike is put back by the manager's
    // own path from here.
    run.manager().PreLevelFailSuccessEvent();
    run.h.RunFor(1.5);
    EXPECT_LT(Vec3::Distance(run.bike->transform().position(), run.start()), 1.5f) << "back at the start line";
    EXPECT_EQ(game::RideWatch::SurfaceBelow(run.bike->transform().position(), *run.bike), Surface::Road);
    // Longer than the five-second limit, so a timer still running from before, or one that took
    // the road for grass, would fail the run again.
    run.h.RunFor(6);
    EXPECT_FALSE(run.manager().isPreLf) << "standing on the road is no fall";
}

// Unlike level 3 above, level 1 offers no second chance: the same five seconds lead straight to
// the fail page.
TEST(OffRoadRecovery, OnTheFirstLevelsItFailsTheRunAsAFailZoneDoes) {
    LevelRun run(1);
    run.Place(run.start() + Vec3{16, 0.3f, 10});
    run.h.RunFor(5.5);
    EXPECT_TRUE(run.h.RunUntilScene("LevelFail", 4));
}

TEST(Crash, OnItsSideTheRiderIsThrownAndTheFallCountsThenASecondChanceSeatsHimAgain) {
    LevelRun run(3);
    ASSERT_TRUE(run.riderOnTheBike());
    // Rolled a full quarter turn, far past the side limit, and a little above the road so that it
    // drops onto its side.
    run.Place(run.start() + Vec3{0, 0.6f, 12}, Quat::Euler({0, 0, 90}));
    // Enough for the side watch to call the crash but short of the moment the fall counts. The
    // checks that follow look at that gap, with the rider off and the run not yet failed.
    run.h.RunFor(0.6);
    EXPECT_TRUE(game::RideWatch::instance->crashed());
    EXPECT_TRUE(game::RiderTumble::instance->tumbling());
    EXPECT_FALSE(run.riderOnTheBike()) << "thrown off the seat";
    EXPECT_FALSE(run.controller().canControl);
    EXPECT_EQ(game::RideFeedback::instance->lastClip(), "crash");
    EXPECT_FALSE(run.manager().isPreLf) << "the tumble plays before the fall counts";
    // Kept by value, since the object goes on moving; the later distance from it shows that the
    // body really travels.
    const Vec3 thrownAt = run.h.Find("Riders")->transform().position();
    run.h.RunFor(1.2);
    EXPECT_TRUE(run.manager().isPreLf);
    EXPECT_GT(Vec3::Distance(run.h.Find("Riders")->transform().position(), thrownAt), 0.5f) << "the rider tumbled";
    run.manager().PreLevelFailSuccessEvent();
    run.h.RunFor(1.5);
    EXPECT_TRUE(run.riderOnTheBike());
    EXPECT_TRUE(run.controller().canControl);
    EXPECT_FALSE(game::RideWatch::instance->crashed());
}

// Thrown off a four-metre drop at speed onto the flat road, the rider pitching the bike with
// gas or brake in the air: what the real touchdown measures goes through the rule.
TEST(Crash, LandingsOnTheRealRoadDependOnThePitchTheRiderHolds) {
    struct Case {
        const char* name;
        float gas, brake;
        bool crash;
    } cases[] = {
        {"hands off: along the flight line", 0, 0, false},
        {"gas: nose up, onto both wheels", 1, 0, false},
        {"brake all the way down: nose first", 0, 1, true},
    };
    // A drop of about four metres lands at roughly 9 m/s, above the impact limit of 6 in the
    // table, so the pitch alone decides. At 12 m/s forwards the flight line then slopes some 36
    // degrees, inside the limit of 45, and hands off comes through.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelRun run(3);
        const engine::Transform& start = run.manager().myLevelData->levelStartTrigger->transform();
        run.Place(start.position() + Vec3{0, 4.5f, 0}, start.rotation());
        run.bike->GetComponent<physics::Rigidbody>()->SetVelocity(start.forward() * 12);
        bool landed = false;
        for (int frame = 0; frame < 120 && !landed; ++frame) {
            run.controller().gasInput = c.gas;
            run.controller().brakeInput = c.brake;
            run.h.Step();
            // The first eleven frames are passed over so that wheel contact from before the bike
            // was lifted is not taken for the landing. The fall takes under a second, well within
            // the 120 frames.
            landed = frame > 10 && run.controller().grounded();
        }
        // A few more frames let the watch take in the touchdown before its verdict is read.
        run.h.Step(3);
        ASSERT_TRUE(landed);
        EXPECT_EQ(game::RideWatch::instance->crashed(), c.crash);
    }
}

// A keyboard rider saves a jump: the same flight with W held comes down nose up, with S nose
// down, far enough apart to see and to choose how to land.
TEST(AirPitch, TheDrivingKeysTipTheBikeInTheAir) {
    // Slot 0 holds the pitch under W and slot 1 that under S; the comparison with Key::S below
    // gives the index.
    float pitch[2] = {};
    for (const engine::Key key : {engine::Key::W, engine::Key::S}) {
        LevelRun run(3);
        const engine::Transform& start = run.manager().myLevelData->levelStartTrigger->transform();
        run.Place(start.position() + Vec3{0, 8, 0}, start.rotation());
        run.bike->GetComponent<physics::Rigidbody>()->SetVelocity(start.forward() * 12);
        run.h.engine().input().SetKey(key, true);
        // In 0.8 s the bike falls about 3 m of its 8, so it is still clear of the road when the
        // pitch is read, as the grounded check confirms.
        run.h.RunFor(0.8);
        run.h.engine().input().SetKey(key, false);
        ASSERT_FALSE(run.controller().grounded());
        // The height of the unit forward vector is the sine of the nose's angle, so a positive
        // result is nose up.
        pitch[key == engine::Key::S] = std::asin(run.bike->transform().forward().y) * engine::kRadToDeg;
    }
    EXPECT_GT(pitch[0], -5) << "gas holds the nose up about level while the flight drops away";
    EXPECT_GT(pitch[0] - pitch[1], 25) << "gas " << pitch[0] << ", brake " << pitch[1];
}

TEST(Water, ADropIntoWaterSplashesSinksAndCountsAsAFall) {
    LevelRun run(3);
    // The first water gap: find its surface on the layout.
    engine::GameObject* water = nullptr;
    // Takes the first piece whose name starts with Water. The level's layout may change, so
    // nothing here depends on a fixed position.
    for (engine::Transform* piece : run.manager().currentLevelObj->transform().Find("Pieces")->children()) {
        if (piece->gameObject().name().starts_with("Water")) {
            water = &piece->gameObject();
            break;
        }
    }
    ASSERT_TRUE(water);
    run.manager().SetCameraFollowCamera();  // as the start line's camera trigger does
    // A fall of 3 m takes about 0.8 s, so the 0.9 s that follows ends just after the bike meets
    // the water, with the splash still playing.
    run.Place(water->transform().position() + Vec3{0, 3, 0}, water->transform().rotation());
    run.h.RunFor(0.9);
    EXPECT_TRUE(game::RideWatch::instance->sinking());
    EXPECT_EQ(game::RideFeedback::instance->lastClip(), "splash");
    EXPECT_TRUE(run.h.Find("WaterSplash")->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_FALSE(run.controller().canControl);
    EXPECT_EQ(engine::Camera::active()->gameObject().name(), "JumpCamera") << "the drop's camera stays on the splash";
    run.h.RunFor(0.8);
    // The surface does not hold the bike up: with control gone it goes on sinking while the fall
    // is being counted.
    EXPECT_LT(run.bike->transform().position().y, water->transform().position().y - 0.3f) << "under the surface";
    EXPECT_TRUE(run.manager().isPreLf) << "a fall, as into a fail zone";
    run.manager().PreLevelFailSuccessEvent();
    run.h.RunFor(1.5);
    EXPECT_FALSE(game::RideWatch::instance->sinking());
    EXPECT_LT(Vec3::Distance(run.bike->transform().position(), run.start()), 1.5f) << "back at the start line";
    EXPECT_EQ(engine::Camera::active()->gameObject().name(), "InGameCamera") << "put back: the follow camera";
    EXPECT_TRUE(run.controller().canControl);
}

TEST(RideFeedback, PropsSparkleAndGatesChime) {
    LevelRun run(1);
    vehicle::HandToAutopilot(*run.bike);
    game::LevelData& level = *run.manager().myLevelData;
    bool coin = false, sparkle = false, checkpoint = false;
    // Rides until both chimes have been heard, or gives up after 40 s.
    for (double t = 0; t < 40 && !(coin && checkpoint); t += kDt) {
        run.h.Step();
        // Holds just the latest clip, so it has to be looked at after each frame; a coin followed
        // by a gate would be lost if it were read at the end.
        const std::string& clip = game::RideFeedback::instance->lastClip();
        if (clip == "coin") {
            coin = true;
            // Looked at only while the coin clip is the latest, and remembered once seen, because
            // the burst may be over before the loop ends.
            sparkle = sparkle || run.h.Find("PickupSparkle")->GetComponent<engine::ParticleSystem>()->isPlaying();
        }
        // The chime counts only if the level has a gate on its books as well, so that a stray
        // sound does not pass.
        if (clip == "checkpoint") checkpoint = level.checkpointCount > 0;
    }
    EXPECT_TRUE(coin) << "a prop taken plays the coin chime";
    EXPECT_TRUE(sparkle);
    EXPECT_TRUE(checkpoint);
}

TEST(FinishTime, TheLevelCompletePageShowsTheRideTime) {
    EXPECT_EQ(game::StartCountdown::FinishTimeText(0), "00:00.0");
    EXPECT_EQ(game::StartCountdown::FinishTimeText(65.34f), "01:05.3");
    // Rounding the seconds alone would print 60.0 after a zero minute; the carry has to reach the
    // minutes.
    EXPECT_EQ(game::StartCountdown::FinishTimeText(59.96f), "01:00.0") << "tenths round into the next second";

    LevelRun run(1);
    vehicle::HandToAutopilot(*run.bike);
    ASSERT_TRUE(run.h.RunUntilScene("LevelComplete", 90));
    const float ride = game::StartCountdown::lastFinishSeconds;
    // The range is wide because the driver's exact time is not the point: it tells a ride's length
    // from zero and from a clock that ran on.
    EXPECT_GT(ride, 20);
    EXPECT_LT(ride, 60) << "the clock's minute, counted from the start, not from the scene's load";
    run.h.Step(2);
    EXPECT_EQ(run.h.TextOf("Subtitle"), "LEVEL 1   TIME " + game::StartCountdown::FinishTimeText(ride));
    // The run's card on the same page tells the same time, the count before GO left out of both.
    ASSERT_TRUE(game::RunTape::lastFinish);
    // The tape and the on-screen clock keep time separately, so they may differ by a few frames,
    // but not by the three seconds of the count.
    EXPECT_NEAR(game::RunTape::lastFinish->seconds, ride, 0.05);
    EXPECT_EQ(run.h.TextOf("RunTimeText"), game::replay::RaceTimeText(game::RunTape::lastFinish->seconds));
}

// The reference driver takes level 3's first jump: the jump camera renders from the climb to
// a second after the landing, then the follow camera again.
TEST(JumpCamera, TakesOverAJumpAndHandsBackAfterTheLanding) {
    for (const auto choice : {game::JumpCameraChoice::Action, game::JumpCameraChoice::Overhead}) {
        SCOPED_TRACE(game::JumpCameraSetting::Label(choice));
        LevelRun run(3);
        game::JumpCameraSetting::Set(choice);
        vehicle::HandToAutopilot(*run.bike);
        auto* dynamics = run.bike->GetComponent<vehicle::VehicleBody>()->dynamics();
        bool flew = false, jumpCameraInFlight = false, landingAhead = false, handedBack = false;
        // Negative means not landed yet. From the landing on it holds the time of it, and the loop
        // turns from watching the flight to watching the return.
        double landedAt = -1;
        // Through the glide back the bike stays in the frame, and the glide ends on the follow
        // camera's own view, so the cut to it does not jump.
        float worstBikeOffAxis = 0, lastOffFollow = 0;
        for (double t = 0; t < 30; t += kDt) {
            run.h.Step();
            const engine::Camera* active = engine::Camera::active();
            if (landedAt >= 0) {
                // Back on the follow camera before the next ramp.
                if (active && active->gameObject().name() == "InGameCamera") handedBack = true;
                if (active && active->gameObject().name() == "JumpCamera") {
                    const engine::Transform& view = active->transform();
                    const Vec3 toBike = (run.bike->transform().position() - view.position()).Normalized();
                    worstBikeOffAxis = std::max(worstBikeOffAxis, AngleBetween(view.forward(), toBike));
                    // Overwritten on each frame the jump camera still renders, so it ends as the
                    // angle on its last frame, the one just before the cut.
                    lastOffFollow = AngleBetween(view.forward(), game::CameraFollow::instance->transform().forward());
                }
                // Stops at the return, or four seconds after the landing, so that a camera that
                // never hands back ends in a failed check and not at a later jump.
                if (handedBack || t > landedAt + 4) break;
                continue;
            }
            // More than 0.3 s in the air is needed, which keeps a hop over a bump from passing for
            // the jump.
            if (dynamics->AirTime() > 0.3f) {
                flew = true;
                // Keeps the answer of the latest flight frame, so the jump camera must still be
                // rendering late in the flight and not merely have appeared once.
                jumpCameraInFlight = active && active->gameObject().name() == "JumpCamera";
                // The prediction may find no landing, and then the last good answer stands. The
                // bike is passed along with gravity and its velocity.
                if (auto spot = game::JumpCamera::PredictLanding(run.bike->transform().position(),
                                                                 run.bike->GetComponent<physics::Rigidbody>()->velocity(),
                                                                 {0, -9.81f, 0}, run.bike)) {
                    const Vec3 ahead = *spot - run.bike->transform().position();
                    // A sound spot lies on the side the bike is facing and below it. Behind or
                    // above would turn the camera the wrong way.
                    landingAhead = Vec3::Dot(ahead, run.bike->transform().forward()) > 0 && ahead.y < 0;
                }
            }
            if (flew && dynamics->Grounded()) landedAt = t;
        }
        ASSERT_TRUE(flew);
        EXPECT_TRUE(landingAhead) << "the flight comes down ahead of the bike";
        // With the overhead choice the jump camera must stay out of it entirely, so the expected
        // value follows the choice.
        EXPECT_EQ(jumpCameraInFlight, choice == game::JumpCameraChoice::Action);
        EXPECT_TRUE(handedBack) << "the follow camera again after the landing";
        EXPECT_LT(worstBikeOffAxis, 26) << "degrees from the view's middle to the bike (half the view's height)";
        EXPECT_LT(lastOffFollow, 4) << "degrees between the glide's last view and the follow camera's";
    }
}

// Braking to a stop half way up a ramp: no jump is coming, and rolling back down under the
// jump camera would put it behind the bike's way: the follow camera takes over again.
TEST(JumpCamera, HandsBackWhenTheBikeStopsOnTheRamp) {
    // Level 3 again, for its ramps. The first one in the layout serves, whatever its size, since
    // the pose below is worked out from its own scale.
    LevelRun run(3);
    engine::GameObject* ramp = nullptr;
    for (engine::Transform* piece : run.manager().currentLevelObj->transform().Find("Pieces")->children()) {
        if (piece->gameObject().name().starts_with("Ramp")) {
            ramp = &piece->gameObject();
            break;
        }
    }
    ASSERT_TRUE(ramp);
    const Vec3 size = ramp->transform().localScale();
    // Height over length gives the angle: 3 high and 10 long would be about 17 degrees.
    const float slope = std::atan2(size.y, size.z) * engine::kRadToDeg;
    // Negative because a positive x angle puts the nose down, and the bike has to point up the
    // slope.
    const Quat up = ramp->transform().rotation() * Quat::Euler({-slope, 0, 0});
    const Vec3 along = up * Vec3::Forward();
    run.manager().SetCameraFollowCamera();  // as the start line's camera trigger does
    run.h.Step();
    ASSERT_TRUE(game::CameraFollow::instance);
    game::CameraFollow::instance->changeoffsetAtStartRampTrigger = true;  // under the ramp's framing
    // Three tenths of the length back down from the piece's position, and 0.9 out along the
    // slope's normal, not straight up, so that the wheels meet the surface evenly.
    run.Place(ramp->transform().position() - along * (size.z * 0.3f) + up * Vec3::Up() * 0.9f, up);
    run.bike->GetComponent<physics::Rigidbody>()->SetVelocity(along * 5.5f);
    run.h.Step(3);
    // The component outlives its turns at rendering, so the same pointer can be asked for its
    // phase before and after the stop.
    auto* jump = run.h.Find("JumpCamera")->GetComponent<game::JumpCamera>();
    EXPECT_EQ(jump->phase(), game::JumpCamera::Phase::Watching) << "climbing at speed";
    run.controller().brakeInput = 1;
    // Time enough to brake from 5.5 m/s to a halt and for the camera to give up the jump.
    run.h.RunFor(1.4);
    EXPECT_EQ(jump->phase(), game::JumpCamera::Phase::Idle);
    EXPECT_EQ(engine::Camera::active()->gameObject().name(), "InGameCamera");
}

}  // namespace

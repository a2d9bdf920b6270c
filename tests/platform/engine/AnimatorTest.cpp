/*
 * Checks how an Animator picks a state from its parameters, poses limbs from clips and blends, and
 * spaces out its work for figures far from the camera. Each test gets a fresh engine and figure
 * from the fixture, sets parameters, steps frames of a sixtieth of a second and reads the pose
 * back from the limbs' transforms. Parameters take effect in the next frame, so a frame must run
 * between setting one and checking the pose or state. Most tests turn the cross fade off so that a
 * single frame shows the full pose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/Camera.h"

using engine::AnimationClip;
using engine::Animator;
using engine::GameObject;
using engine::Quat;
using engine::Vec3;

namespace {

// A figure whose "Arm" sits below "Body", and clips that move them in ways easy to read back:
// "rest" moves nothing, "swing" swings the arm about x, "lift" raises it about z and the body by
// a metre, "slow" and "fast" hold the arm at 10 and 30 degrees about x.
struct AnimatorTest : ::testing::Test {
    // Members are initialised in this order and lean on it: the scene is taken from the current
    // world after the engine is made, and each object needs its parent before it.
    engine::Engine engine{engine::EngineConfig::Ephemeral()};
    engine::Scene& scene = engine::World::Current().activeScene();
    GameObject& figure = scene.CreateObject("Figure");
    GameObject& body = scene.CreateObject("Body", &figure);
    GameObject& arm = scene.CreateObject("Arm", &body);
    Animator& animator = figure.AddComponent<Animator>();

    // The order of the rules matters: the two on "anim" come before the one on "lifted", so with
    // anim 1 and lifted true the state is "swing". "rest" is added first because the first clip is
    // the state when no rule applies.
    AnimatorTest() {
        body.transform().SetLocalPosition({0, 1, 0});
        arm.transform().SetLocalPosition({0.3f, 0.5f, 0});
        animator.AddClip({"rest", 1, {}});
        animator.AddClip({"swing", 1, {{.limb = "Arm", .swing = {90, 0, 0}}}});
        animator.AddClip({"lift", 1, {{.limb = "Arm", .angles = {0, 0, 90}}, {.limb = "Body", .offset = {0, 1, 0}}}});
        animator.AddClip({"slow", 1, {{.limb = "Arm", .angles = {10, 0, 0}}}});
        animator.AddClip({"fast", 2, {{.limb = "Arm", .angles = {30, 0, 0}}}});
        animator.AddBlend("move", "speed", "slow", 1, "fast", 3);
        animator.PlayWhen("anim", 1, "swing");
        animator.PlayWhen("anim", 2, "move");
        animator.PlayWhile("lifted", "lift");
    }

    // Steps whole frames until the given game time has passed. The microsecond taken off the end
    // keeps rounding from adding a frame: 0.25 s is meant to be 15 frames. The loop needs game
    // time to advance, so a test that sets the time scale to 0 has to count its frames instead.
    void Run(double seconds) {
        const double end = engine::Time::time() + seconds - 1e-6;
        while (engine::Time::time() < end) engine.Frame(1.0f / 60);
    }
    // The arm's angle about x, in degrees from -180 to 180.
    float ArmPitch() const {
        // Turning (0, -1, 0) by t about x gives (0, -cos t, -sin t), so negating both parts hands
        // atan2 the sine and cosine of t. At 90 degrees the arm points along -z and the result is
        // 90.
        const Vec3 down = arm.transform().localRotation() * Vec3{0, -1, 0};
        return std::atan2(-down.z, -down.y) * engine::kRadToDeg;
    }
};

TEST_F(AnimatorTest, ParametersPickTheStateByTheTableInOrder) {
    struct Case {
        std::optional<int> anim;
        std::optional<bool> lifted;
        const char* state;
    };
    // The rows run one after another on the same animator, so each writes both parameters; an
    // empty one is written as 0 or false, which also clears what the row before it set.
    const Case cases[] = {
        {{}, {}, "rest"},          // nothing set: the first clip added
        {1, {}, "swing"},
        {2, {}, "move"},
        {7, {}, "rest"},           // no rule for 7
        {{}, true, "lift"},
        {1, true, "swing"},        // the earlier rule wins
        {0, false, "rest"},
    };
    for (const Case& c : cases) {
        animator.SetInteger("anim", c.anim.value_or(0));
        animator.SetBool("lifted", c.lifted.value_or(false));
        engine.Frame(1.0f / 60);
        // The state's name changes in the first frame, while the cross fade into it is still under
        // way.
        EXPECT_EQ(animator.currentState(), c.state) << "anim " << c.anim.value_or(0) << " lifted " << c.lifted.value_or(0);
    }
    EXPECT_EQ(animator.GetInteger("never set"), 0);
    EXPECT_EQ(animator.GetFloat("never set"), 0.0f);
    EXPECT_FALSE(animator.GetBool("never set"));
}

TEST_F(AnimatorTest, AClipPosesLimbsFromTheirRestPoseAfterACrossFade) {
    engine.Frame(1.0f / 60);  // "rest" binds the limbs where they stand
    animator.SetBool("lifted", true);
    Run(0.1);  // halfway through the 0.2 s fade
    // The body rests at y = 1 and the lift adds 1, so halfway through the fade it is near 1.5; the
    // wide bounds leave room for the shape of the fade.
    EXPECT_GT(body.transform().localPosition().y, 1.2f);
    EXPECT_LT(body.transform().localPosition().y, 1.8f);
    Run(0.15);
    EXPECT_NEAR(body.transform().localPosition().y, 2, 1e-4);
    EXPECT_NEAR(arm.transform().localPosition().x, 0.3f, 1e-5) << "limbs the clip does not move stay put";
    const Vec3 armDown = arm.transform().localRotation() * Vec3{0, -1, 0};
    EXPECT_NEAR(armDown.x, 1, 1e-3) << "turned 90 degrees about z, the arm points along +x";

    animator.SetBool("lifted", false);
    // Longer than the 0.2 s fade, so the rest pose has taken over completely.
    Run(0.25);
    EXPECT_NEAR(body.transform().localPosition().y, 1, 1e-4) << "back to rest, not to where the lift left it";
    EXPECT_NEAR(ArmPitch(), 0, 0.01);
}

TEST_F(AnimatorTest, AClipCyclesOnGameTimeAndHoldsWhilePausedOrDisabled) {
    animator.SetInteger("anim", 1);
    animator.crossFadeSeconds = 0;
    engine.Frame(1.0f / 60);
    Run(0.25);  // a quarter cycle at 1 cycle a second: the top of the swing
    // The swing follows a sine: 90 * sin(360 * 0.25) = 90 degrees. Near the top a frame more or
    // less changes it by only about half a degree, well inside the tolerance.
    EXPECT_NEAR(ArmPitch(), 90, 2);

    engine::Time::SetTimeScale(0);
    const float paused = ArmPitch();
    for (int i = 0; i < 6; ++i) engine.Frame(1.0f / 60);  // game time stands still
    EXPECT_EQ(ArmPitch(), paused);
    engine::Time::SetTimeScale(1);

    animator.SetEnabled(false);
    // Had the clip gone on for the next 0.4 s, the arm would be at about 90 * sin(234) = -73
    // degrees, so an unchanged rotation shows that nothing posed it.
    const Quat held = arm.transform().localRotation();
    Run(0.4);
    EXPECT_EQ(arm.transform().localRotation(), held) << "a disabled animator leaves the figure in its pose";
    animator.SetEnabled(true);
    Run(0.1);
    EXPECT_NE(arm.transform().localRotation(), held);
}

TEST_F(AnimatorTest, ABlendMixesItsTwoClipsByTheFloatParameter) {
    animator.SetInteger("anim", 2);
    animator.crossFadeSeconds = 0;
    // Speed 1 or less is all "slow" and 3 or more all "fast"; between them the mix is linear. At
    // 2.5 the share of "fast" is 1.5 / 2 = 0.75, giving 10 + 0.75 * 20 = 25 degrees.
    const std::pair<float, float> speedToPitch[] = {{0, 10}, {1, 10}, {2, 20}, {2.5f, 25}, {3, 30}, {9, 30}};
    for (auto [speed, pitch] : speedToPitch) {
        animator.SetFloat("speed", speed);
        engine.Frame(1.0f / 60);
        EXPECT_NEAR(ArmPitch(), pitch, 0.05) << "speed " << speed;
    }
}

TEST_F(AnimatorTest, BadTablesAreRefusedWithAMessage) {
    // One error is expected from each of the five calls: a rule to an unknown state by integer,
    // another by flag, a blend with an unknown clip, a blend whose range runs downwards, and a
    // clip name already taken.
    engine::LogCapture log;
    animator.PlayWhen("anim", 3, "dance");
    animator.PlayWhile("flying", "fly");
    animator.AddBlend("glide", "speed", "slow", 1, "soar", 3);
    animator.AddBlend("backwards", "speed", "slow", 3, "fast", 1);
    animator.AddClip({"swing", 1, {}});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 5);
    EXPECT_TRUE(log.Contains("no state named dance"));
    EXPECT_FALSE(animator.HasState("glide"));
    // The refused rule must leave nothing behind, so 3 matches no rule and the first clip plays.
    animator.SetInteger("anim", 3);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(animator.currentState(), "rest");
}

TEST_F(AnimatorTest, ALimbTheFigureLacksIsSkipped) {
    animator.AddClip({"cape", 1, {{.limb = "Cape", .swing = {20, 0, 0}}, {.limb = "Arm", .angles = {45, 0, 0}}}});
    animator.PlayWhen("anim", 4, "cape");
    animator.SetInteger("anim", 4);
    animator.crossFadeSeconds = 0;
    engine.Frame(1.0f / 60);
    EXPECT_NEAR(ArmPitch(), 45, 0.05);
}

TEST_F(AnimatorTest, AFigureFarFromTheCameraIsPosedLessOftenTheFartherItIsAndKeepsItsTime) {
    GameObject& eye = scene.CreateObject("Eye");
    eye.AddComponent<engine::Camera>();
    animator.crossFadeSeconds = 0;
    animator.SetInteger("anim", 1);
    // Starts the clip at a known moment, so that its time is simply the number of frames stepped
    // since, divided by 60.
    animator.PoseNow();  // the swing begins now, far or not
    // Counts the frames in which the arm really moved; a frame that skips the figure leaves its
    // pitch unchanged.
    auto posesIn = [&](int frames) {
        int poses = 0;
        for (int i = 0; i < frames; ++i) {
            const float before = ArmPitch();
            engine.Frame(1.0f / 60);
            if (std::fabs(ArmPitch() - before) > 1e-4f) ++poses;
        }
        return poses;
    };
    struct Case {
        float distance;
        int stride;
    };
    const Case cases[] = {{30, 1}, {60, Animator::kFarFrameStride}, {100, 2 * Animator::kFarFrameStride},
                          {300, Animator::kFarthestFrameStride}, {5000, Animator::kFarthestFrameStride}};
    // Frames add up over all the distances because the clip is never restarted. At the end they
    // are 5 * 96 + 6 = 486, or 8.1 s, which is 0.1 s into a swing and a pitch of 90 * sin(36) = 53
    // degrees. A frame there is worth over 7 degrees, so the final check would notice even one
    // lost frame.
    int frames = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        eye.transform().SetPosition({0, 0, c.distance});
        EXPECT_NEAR(posesIn(96), 96 / c.stride, 1);
        frames += 96;
    }
    eye.transform().SetPosition({0, 0, 5});
    EXPECT_EQ(posesIn(6), 6) << "near again: every frame";
    frames += 6;
    // Into a one-second swing: the pose as if every frame had posed it.
    EXPECT_NEAR(ArmPitch(), 90 * std::sin(2 * 3.14159265f * static_cast<float>(frames) / 60.0f), 1.5f);
}

// Far figures take turns: a crowd at one distance is posed a few at a time, never all in one
// frame, whatever the stride.
TEST_F(AnimatorTest, AFarCrowdIsPosedInTurnsSpreadOverTheFrames) {
    GameObject& eye = scene.CreateObject("Eye");
    eye.AddComponent<engine::Camera>();
    std::vector<GameObject*> arms;
    for (int i = 0; i < 32; ++i) {
        GameObject& walker = scene.CreateObject("Walker");
        arms.push_back(&scene.CreateObject("Arm", &walker));
        auto& crowdAnimator = walker.AddComponent<Animator>();
        // No rules are needed: the only clip is also the first one, so it plays by default. Each
        // clip finds the "Arm" below its own walker.
        crowdAnimator.AddClip({"swing", 1, {{.limb = "Arm", .swing = {90, 0, 0}}}});
        crowdAnimator.crossFadeSeconds = 0;
    }
    for (const float distance : {60.0f, 100.0f, 300.0f}) {
        SCOPED_TRACE(distance);
        eye.transform().SetPosition({0, 0, distance});
        // This frame is left out of the count, so that whatever the jump in distance itself causes
        // does not enter the maximum.
        engine.Frame(1.0f / 60);
        int most = 0;
        for (int frame = 0; frame < 32; ++frame) {
            std::vector<Quat> before;
            for (const GameObject* a : arms) before.push_back(a->transform().localRotation());
            engine.Frame(1.0f / 60);
            int posed = 0;
            for (std::size_t i = 0; i < arms.size(); ++i) posed += !(arms[i]->transform().localRotation() == before[i]);
            most = std::max(most, posed);
        }
        const int stride = distance < 80 ? Animator::kFarFrameStride : distance < 160 ? 2 * Animator::kFarFrameStride
                                                                                      : Animator::kFarthestFrameStride;
        // An even share of the crowd plus one. With a stride of 4, for example, 32 figures allow
        // at most 9 in the busiest frame.
        EXPECT_LE(most, 32 / stride + 1);
    }
}

}  // namespace

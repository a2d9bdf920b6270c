/*
 * Loads a small gameplay scene through the harness and drives its on-screen controls as a player
 * would, then reads the effects off the vehicles, the cameras and the time scale. The fixture
 * builds that scene and offers two ways in: pointer events sent to a button by name, and numbered
 * touches placed at screen positions. The controls turn either into steering, gas and boost on the
 * player's vehicle, so a check waits some frames between input and reading. The control type and
 * the mode are static settings and must be set before the scene loads. The last test loads a real
 * level instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Harness.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/InGameManager.h"
#include "gameplay/MobileButtons.h"
#include "pages/ModeSelectManager.h"
#include "scenes/DrivingHud.h"
#include "vehicle/DrivingCamera.h"
#include "vehicle/VehicleSettings.h"

namespace {

using game::MobileButtons;
using vehicle::VehicleController;

// Local pose under the camera rig, which stays at the origin. The camera test relies on it: the
// first view has to bring z back below -4, near this -6.
const engine::Vec3 kCamStart{0.5f, 2, -6};
const engine::Vec3 kCamStartAngles{10, 0, 0};

// A gameplay scene cut down to what the controls touch: the driving canvas, the gameplay
// manager with its follow camera, the player's vehicle, an AI rival and a vehicle that is
// not under control.
struct ControlsFixture : ::testing::Test {
    harness::Harness h;

    // The control type has to be in place before LoadScene, because the controls settle at load
    // whether they show their pads at all. A test may call this more than once; the scene is then
    // registered and loaded afresh.
    void Load(vehicle::ControlType type = vehicle::ControlType::OnScreen) {
        vehicle::VehicleSettings::SetControlType(type);
        game::ModeSelectManager::modetype = game::ModeType::multiplayer;  // the run picks nothing
        engine::SceneTable::Register("ControlsTest", [](engine::SceneBuild& build) {
            build.AddStep([](engine::Scene& scene) {
                // The vehicles come first so they are enabled when the controls look for them.
                engine::GameObject& player = scene.CreateObject("Player");
                player.AddComponent<VehicleController>();
                player.SetTag("Player");
                // The rival and the parked vehicle cover the two separate reasons for a vehicle to
                // get no input: being driven by the AI, and having control switched off.
                scene.CreateObject("Rival").AddComponent<VehicleController>().isAI = true;
                scene.CreateObject("Parked").AddComponent<VehicleController>().canControl = false;
                game::scenes::MakeDrivingControls(scene);
                engine::GameObject& rig = scene.CreateObject("CameraRig");
                engine::GameObject& cam = scene.CreateObject("FollowCamera", &rig);
                cam.transform().SetLocalPosition(kCamStart);
                cam.transform().SetLocalEulerAngles(kCamStartAngles);
                cam.AddComponent<game::CameraFollow>();
                engine::GameObject& driving = scene.CreateObject("DrivingCamera");
                driving.AddComponent<vehicle::DrivingCamera>();
                // Off from the start, so that the follow camera is the one in use until a test
                // swaps the two.
                driving.SetActive(false);
                // Made last because it is handed the address of the follow camera, which must
                // exist by then.
                scene.CreateObject("GameManager").AddComponent<game::InGameManager>().inGameCamera = &cam;
            });
        });
        h.LoadScene("ControlsTest");
        h.RunFor(1.5);  // the controls' entrance is over
    }
    // FindAny also reaches objects that are switched off, as the inactive driving camera is later
    // on.
    MobileButtons& controls() { return *h.FindAny("DrivingCanvas")->GetComponent<MobileButtons>(); }
    VehicleController& car(const char* name) { return *h.FindAny(name)->GetComponent<VehicleController>(); }
    // Sends the press straight to the named button without any screen position or hit test. The
    // button stays held until Release is called for the same name.
    void Hold(const char* button) {
        engine::PointerEventData data;
        engine::EventSystem::PointerDown(*h.Find(button), data);
    }
    void Release(const char* button) { engine::EventSystem::PointerUp(*h.Find(button), {}); }
    engine::Vec3 Where(const char* name) { return h.FindAny(name)->transform().position(); }
    // The centre of a control on screen, where a finger would land on it.
    engine::Vec2 OnScreen(const char* name) {
        // The rectangle is in canvas units while touches are in screen units, so the centre has to
        // go through the canvas that holds the control.
        engine::GameObject& go = *h.Find(name);
        engine::Canvas* canvas = go.GetComponentInParent<engine::Canvas>();
        return canvas->CanvasToScreen(go.GetComponent<engine::RectTransform>()->canvasRect().center());
    }
    // The id ties the calls of one finger together: the same id at a new place is a drag, and held
    // false lifts that finger while the others stay down.
    void Finger(int id, engine::Vec2 at, bool held) { h.engine().input().SetTouch(id, at, held); }
};

TEST_F(ControlsFixture, SteeringButtonsSteerThePlayerOnly) {
    struct Case {
        bool left, right;
        float steer;
    };
    // Left counts -1 and right +1, so both together cancel to 0. The last row presses nothing and
    // shows that no earlier press lingers.
    const Case cases[] = {{true, false, -1}, {true, true, 0}, {false, true, 1}, {false, false, 0}};
    Load();
    for (const Case& c : cases) {
        if (c.left) Hold("LeftBtn");
        if (c.right) Hold("RightBtn");
        // A press builds up over time, so the exact full value can be read only after a short
        // wait. The wait after the release lets it fall back before the next row.
        h.RunFor(0.3);
        EXPECT_FLOAT_EQ(car("Player").steerInput, c.steer) << c.left << c.right;
        EXPECT_EQ(car("Rival").steerInput, 0) << "an AI vehicle gets no inputs";
        EXPECT_EQ(car("Parked").steerInput, 0) << "a vehicle out of control gets no inputs";
        if (c.left) Release("LeftBtn");
        if (c.right) Release("RightBtn");
        h.RunFor(0.3);
    }
}

TEST_F(ControlsFixture, OneFingerHoldsTheGasWhileAnotherSteers) {
    struct Case {
        const char* name;
        int steeringMethod;  // ChangeController's index
        const char* steeringControl;
        std::vector<engine::Vec2> steerPath;  // the steering finger's way, from its offset to the control's centre
        float steer;
    };
    // The wheel's path keeps about 70 units from the centre and advances some 30 degrees a point,
    // from {0, -70} to {70, 0}, 90 degrees in all. That quarter turn has to read as 0.5, half of
    // full steering.
    const Case cases[] = {
        {"steering buttons", 0, "RightBtn", {{0, 0}}, 1},
        {"the wheel turned a quarter clockwise", 2, "SteeringWheel", {{0, -70}, {35, -60}, {60, -35}, {70, 0}}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        controls().ChangeController(c.steeringMethod);
        h.Step(2);
        // Read after ChangeController and two frames, since the choice of steering moves and hides
        // controls. Positions taken earlier could miss the button.
        const engine::Vec2 gas = OnScreen("GasBtn"), steering = OnScreen(c.steeringControl);
        Finger(1, gas, true);
        for (engine::Vec2 offset : c.steerPath) {
            // One frame for each point lets the wheel follow the finger round. Set all at once,
            // only the last point would be seen and there would be no turn to measure.
            Finger(2, steering + offset, true);
            h.Step();
        }
        h.RunFor(0.3);
        EXPECT_FLOAT_EQ(car("Player").gasInput, 1);
        // The wheel's value comes from angles between touch points, so it gets a tolerance where
        // the gas must be exact.
        EXPECT_NEAR(car("Player").steerInput, c.steer, 1e-3f);

        // Lifting the steering finger leaves the gas held.
        Finger(2, steering + c.steerPath.back(), false);
        // Long enough for the steering to return to 0 from either control.
        h.RunFor(0.5);
        EXPECT_FLOAT_EQ(car("Player").gasInput, 1);
        EXPECT_EQ(car("Player").steerInput, 0);
        Finger(1, gas, false);
        h.RunFor(0.3);
        EXPECT_EQ(car("Player").gasInput, 0);
    }
}

TEST_F(ControlsFixture, BoostRunsFromOneReleasedToTwoAndAHalfHeld) {
    Load();
    controls().NOSButton->riseTime = 1;  // so half a second of holding is half the press
    Hold("NOSBtn");
    h.RunFor(0.5 + harness::Harness::kFrame);  // the controls read the button a frame behind
    // Half a press gives half of 2.5, which is 1.25, and not 1.75, the middle between 1 and 2.5.
    // The tolerance of 0.03 covers about a frame of the one-second rise.
    EXPECT_NEAR(car("Player").boostInput, 1.25f, 0.03f);
    // The button has now been held for 1.5 s, past its rise time of 1 s, so the press is full.
    h.RunFor(1);
    EXPECT_FLOAT_EQ(car("Player").boostInput, 2.5f);
    Release("NOSBtn");
    h.RunFor(0.5);
    EXPECT_FLOAT_EQ(car("Player").boostInput, 1) << "released is no boost, not zero";
    EXPECT_FLOAT_EQ(car("Rival").boostInput, 1);
}

// The camera button and VIEW step the views of whichever camera is in use, the badge showing
// its number, and the round button goes back to the first.
TEST_F(ControlsFixture, TheCameraButtonsStepTheViewsOfTheCameraInUse) {
    Load();
    const engine::Transform& cam = h.FindAny("FollowCamera")->transform();
    EXPECT_EQ(h.TextOf("NumberText"), "1");
    // Four presses from view 1 run through 2, 3 and 4 and wrap back to 1.
    for (const char* shown : {"2", "3", "4", "1"}) {
        ASSERT_TRUE(h.Press("CameraBtn"));
        h.RunFor(0.3);
        EXPECT_EQ(h.TextOf("NumberText"), shown);
    }
    ASSERT_TRUE(h.Press("DrivingCameraBtn"));
    // The badge changes at once but the camera travels to its new place, so the position is read
    // after three seconds.
    h.RunFor(3);
    EXPECT_EQ(h.TextOf("NumberText"), "2");
    EXPECT_NEAR((cam.position() - engine::Vec3{-8, 2, 0}).Length(), 0, 0.05f) << "beside the rider, on the left";
    ASSERT_TRUE(h.Press("NormalCameraBtn"));
    h.RunFor(3);
    EXPECT_EQ(h.TextOf("NumberText"), "1");
    EXPECT_LT(cam.position().z, -4) << "behind the rider again";

    // With the cameras swapped, the same button must step the driving camera. It starts from its
    // own first view, so one press gives its second, and the badge follows that.
    h.FindAny("FollowCamera")->SetActive(false);
    h.FindAny("DrivingCamera")->SetActive(true);
    h.Step();
    ASSERT_TRUE(h.Press("DrivingCameraBtn"));
    EXPECT_EQ(h.FindAny("DrivingCamera")->GetComponent<vehicle::DrivingCamera>()->mode(),
              vehicle::DrivingCamera::Mode::FarChase);
    EXPECT_EQ(h.TextOf("NumberText"), "2");
}

TEST_F(ControlsFixture, SteeringChoicesRearrangeTheControls) {
    Load();
    // Both places are noted under button steering, before any rearranging, because tilt moves the
    // brake and the later choices must bring it back.
    const engine::Vec3 brakeHome = Where("BrakeBtn");
    const engine::Vec3 leftSpot = Where("LeftBtn");

    controls().ChangeController(1);  // tilt
    h.Step(2);
    EXPECT_FALSE(h.IsActive("LeftBtn"));
    EXPECT_FALSE(h.IsActive("RightBtn"));
    EXPECT_NEAR((Where("BrakeBtn") - leftSpot).Length(), 0, 1e-3f) << "the brake takes the left button's place";
    // A device leaning a little to one side. The sideways 0.25 becomes the steering once
    // multiplied by the sensitivity, and the other axes must not enter into it.
    h.engine().input().acceleration = {0.25f, -0.97f, 0};
    h.Step(2);
    EXPECT_FLOAT_EQ(car("Player").steerInput, 0.25f * vehicle::VehicleSettings::tiltSensitivity());

    controls().ChangeController(2);  // wheel
    h.Step(2);
    EXPECT_TRUE(h.IsActive("SteeringWheel"));
    EXPECT_FALSE(h.IsActive("LeftBtn"));
    EXPECT_FALSE(vehicle::VehicleSettings::tiltSteering());
    // The brake left its home for tilt, so the change from tilt to wheel has to undo that move.
    EXPECT_NEAR((Where("BrakeBtn") - brakeHome).Length(), 0, 1e-3f);

    controls().ChangeController(7);  // not a choice: nothing changes
    h.Step(2);
    EXPECT_TRUE(vehicle::VehicleSettings::wheelSteering());

    controls().ChangeController(0);  // buttons
    h.Step(2);
    EXPECT_FALSE(h.IsActive("SteeringWheel"));
    EXPECT_TRUE(h.IsActive("LeftBtn"));
    EXPECT_TRUE(h.IsActive("RightBtn"));
    EXPECT_NEAR((Where("BrakeBtn") - brakeHome).Length(), 0, 1e-3f);
}

TEST_F(ControlsFixture, KeyboardControlsHideThePadsAndWriteNothing) {
    Load(vehicle::ControlType::KeyboardGamepad);
    for (const char* pad : {"GasBtn", "BrakeBtn", "LeftBtn", "RightBtn", "HandbrakeBtn", "NOSBtn", "SteeringWheel"}) {
        EXPECT_FALSE(h.IsActive(pad)) << pad;
    }
    // The component that writes inputs is off, yet the camera and pause buttons below must go on
    // working, so they cannot depend on its updates.
    EXPECT_FALSE(controls().enabled());
    car("Player").steerInput = 0.4f;  // as the keyboard driver would write it
    // Three frames in which controls that still wrote would have put the unpressed 0 over the 0.4.
    h.Step(3);
    EXPECT_FLOAT_EQ(car("Player").steerInput, 0.4f);
    EXPECT_TRUE(h.IsActive("PauseBtn")) << "pause and the cameras stay at hand";
    ASSERT_TRUE(h.Press("CameraBtn"));
    EXPECT_EQ(h.TextOf("NumberText"), "2");
}

TEST_F(ControlsFixture, PauseStopsTimeAfterTwoSecondsOnlyWhileItsPanelIsOpen) {
    Load();
    ASSERT_TRUE(h.Press("PauseBtn"));
    h.RunFor(1.9);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "time runs on while the panel comes in";
    // 1.9 s and 0.2 s make 2.1 s, so the two checks stand on either side of the two-second stop.
    h.RunFor(0.2);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    ASSERT_TRUE(h.Press("ResumeBtn"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(h.IsActive("PausePopUp"));

    // Closed before its stop came, and opened again: only the newer pause may stop time.
    ASSERT_TRUE(h.Press("PauseBtn"));
    h.RunFor(1);
    ASSERT_TRUE(h.Press("CloseBtn"));
    h.RunFor(0.5);
    ASSERT_TRUE(h.Press("PauseBtn"));
    // Counted from the first press, the panel closes at 1 s, opens again at 1.5 s, and this wait
    // ends at 2.5 s. The first pause's stop would have come at 2 s, the second's is not due until
    // 3.5 s.
    h.RunFor(1);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the first pause's stop is void";
    ASSERT_TRUE(h.Press("CloseBtn"));
    // Runs to 5.5 s on the same count, well past the 3.5 s at which the second pause would have
    // stopped time had its panel stayed open.
    h.RunFor(3);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "a closed panel never freezes the game";
}

TEST_F(ControlsFixture, PanelExitsRestoreTimeBeforeLeaving) {
    Load();
    ASSERT_TRUE(h.Press("PauseBtn"));
    // Past the two seconds, so time really stands still when the home button is pressed and the
    // button has something to restore.
    h.RunFor(2.5);
    ASSERT_TRUE(h.Press("PauseHomeBtn"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(h.RunUntilScene("MenuScene", 1));
}

}  // namespace

namespace {

TEST(GameplayScreens, ALevelCarriesTheOnScreenControlsAndOnePausePanel) {
    harness::Harness h;
    vehicle::VehicleSettings::SetControlType(vehicle::ControlType::OnScreen);
    game::ModeSelectManager::modetype = game::ModeType::Levels;
    h.LoadScene("Ingame_Levels");
    h.RunFor(1.5);
    for (const char* control : {"GasBtn", "BrakeBtn", "LeftBtn", "RightBtn", "HandbrakeBtn", "NOSBtn", "CameraBtn"}) {
        EXPECT_TRUE(h.IsActive(control)) << control;
    }
    // The scene must hold a single pause panel, the very object the manager opens. A second one of
    // the same name could be found here instead.
    EXPECT_EQ(h.FindAny("PausePopUp"), game::InGameManager::instance->pausePage.get());
    ASSERT_TRUE(h.Press("PauseBtn"));
    h.Step();
    EXPECT_TRUE(h.IsActive("PausePopUp"));
    h.RunFor(2.1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    ASSERT_TRUE(h.Press("ResumeBtn"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace

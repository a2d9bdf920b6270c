// The player's driving inputs: the on-screen hold button and steering wheel through real
// pointer events, the keyboard and gamepad driver, and the driving settings across a relaunch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Harness.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "vehicle/HoldButton.h"
#include "vehicle/KeyboardDriver.h"
#include "vehicle/SteeringWheel.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleSettings.h"

namespace {

using engine::Key;
using engine::Vec2;
using vehicle::ControlType;
using vehicle::VehicleSettings;

constexpr float kFrame = 1.0f / 60;

// An engine on a data directory of its own (so settings can outlive it), a 1280x720 screen
// with a canvas, and the pointer and keys fed as the desktop front end feeds them.
struct InputFixture : ::testing::Test {
    std::filesystem::path dataDir = harness::MakeTempDir("rampline-drive");
    std::optional<harness::Harness> session;
    engine::Engine* engine = nullptr;
    engine::GameObject* canvas = nullptr;

    InputFixture() { Launch(); }
    ~InputFixture() override {
        session.reset();
        std::filesystem::remove_all(dataDir);
    }
    void Launch() {
        session.reset();
        harness::HarnessOptions options = harness::EngineOnly();
        options.dataDir = dataDir;
        session.emplace(options);
        engine = &session->engine();
        engine::Screen::SetSize(1280, 720);
        canvas = &engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    engine::InputState& input() { return engine->input(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine->Frame(kFrame);
            input().BeginFrame();
        }
    }
    // Whole frames covering at least `seconds`.
    void RunFor(float seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-3f))); }
    // A UI element centred at `centre` on screen (pixels from the top-left), 200 px square.
    engine::GameObject& Control(const std::string& name, Vec2 centre) {
        engine::GameObject& go = engine::GameObject::Create(name, canvas);
        auto& rect = go.AddComponent<engine::RectTransform>();
        rect.Place({0, 1}, {centre.x, -centre.y}, {200, 200});
        go.AddComponent<engine::Image>();
        return go;
    }
    void Pointer(Vec2 position, bool held) {
        input().pointerPosition = position;
        input().SetPointerButton(0, held);
    }
};

TEST_F(InputFixture, AHoldButtonReadsHeldWhilePressedAndReleasedAfterwards) {
    auto& button = Control("Gas", {300, 500}).AddComponent<vehicle::HoldButton>();
    Step();
    Pointer({300, 500}, true);
    Step();
    EXPECT_GT(button.input, 0);
    EXPECT_LT(button.input, 1) << "a short rise, not a step";
    RunFor(button.riseTime);
    EXPECT_EQ(button.input, 1);
    // The finger slides off the button and lifts elsewhere: the button still lets go.
    Pointer({900, 100}, true);
    Step(3);
    EXPECT_EQ(button.input, 1);
    Pointer({900, 100}, false);
    Step();
    RunFor(button.fallTime);
    EXPECT_EQ(button.input, 0);

    // A tap that goes down and up between two frames still pushes the input for a frame.
    engine::EventSystem::Press(button.gameObject());
    Step();
    EXPECT_GT(button.input, 0);
    RunFor(button.fallTime + kFrame);
    EXPECT_EQ(button.input, 0);

    // Hidden while held, it lets go at once, and does not come back pressed.
    Pointer({300, 500}, true);
    RunFor(0.2f);
    button.gameObject().SetActive(false);
    EXPECT_EQ(button.input, 0);
    Pointer({300, 500}, false);
    Step();
    button.gameObject().SetActive(true);
    Step(2);
    EXPECT_EQ(button.input, 0);
}

// Points on a circle of 80 px round the wheel's centre, by direction in degrees clockwise
// from pointing right (screen y points down).
Vec2 Around(Vec2 centre, float degrees) {
    const float r = degrees * engine::kDegToRad;
    return {centre.x + 80 * std::cos(r), centre.y + 80 * std::sin(r)};
}

TEST_F(InputFixture, TheWheelTurnsWithADragRoundItsCentreAndSpringsBack) {
    const Vec2 centre{640, 500};
    struct DragCase {
        const char* name;
        std::vector<float> path;  // pointer directions, degrees clockwise from right
        float expectedInput;
    };
    // Top is -90, right 0, bottom 90, left 180 (= -180).
    const DragCase cases[] = {
        {"a quarter turn clockwise", {-90, -60, -30, 0}, 0.5f},
        {"a quarter turn anticlockwise", {-90, -120, -150, 180}, -0.5f},
        {"across the left, where the direction wraps", {150, 180, -150}, 1.0f / 3},
        {"past full lock", {-90, -30, 30, 90, 150, -150, -90, -30}, 1},
        {"back and forth", {-90, -45, -90, -135, -90}, 0},
    };
    auto& wheel = Control("Wheel", centre).AddComponent<vehicle::SteeringWheel>();
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        Pointer(Around(centre, c.path.front()), true);
        Step();
        for (std::size_t i = 1; i < c.path.size(); ++i) {
            Pointer(Around(centre, c.path[i]), true);
            Step();
        }
        EXPECT_NEAR(wheel.input, c.expectedInput, 1e-3f);
        Pointer(Around(centre, c.path.back()), false);
        Step();
        RunFor(wheel.maximumAngle / wheel.returnSpeed);
        EXPECT_EQ(wheel.input, 0) << "springs back to the centre";
    }

    // Grabbed at the centre, where there is no direction: the turn counts from where the drag
    // first gives one.
    Pointer(centre, true);
    Step();
    for (float degrees : {0.0f, 45.0f, 90.0f}) {
        Pointer(Around(centre, degrees), true);
        Step();
    }
    EXPECT_NEAR(wheel.input, 0.5f, 1e-3f);
}

TEST_F(InputFixture, FingersHoldAPedalAndTurnTheWheelAtOnce) {
    const Vec2 gasAt{300, 500}, wheelAt{900, 500};
    auto& gas = Control("Gas", gasAt).AddComponent<vehicle::HoldButton>();
    auto& wheel = Control("Wheel", wheelAt).AddComponent<vehicle::SteeringWheel>();
    Step();
    // Finger 1 holds the gas; finger 2 grabs the wheel at the top and turns it a quarter.
    input().SetTouch(1, gasAt, true);
    input().SetTouch(2, Around(wheelAt, -90), true);
    Step();
    for (float degrees : {-60.0f, -30.0f, 0.0f}) {
        input().SetTouch(2, Around(wheelAt, degrees), true);
        Step();
    }
    RunFor(gas.riseTime);
    EXPECT_EQ(gas.input, 1);
    EXPECT_NEAR(wheel.input, 0.5f, 1e-3f);

    // A third finger on the wheel neither turns it nor lets it go; a second finger on the gas
    // keeps it held when the first lifts.
    input().SetTouch(3, Around(wheelAt, 90), true);
    input().SetTouch(4, gasAt, true);
    Step();
    input().SetTouch(3, Around(wheelAt, 180), true);
    input().SetTouch(1, gasAt, false);
    Step();
    input().SetTouch(3, Around(wheelAt, 180), false);
    Step();
    RunFor(0.5f);
    EXPECT_EQ(gas.input, 1);
    EXPECT_NEAR(wheel.input, 0.5f, 1e-3f);
    EXPECT_TRUE(wheel.held());

    // Lifting the wheel's finger lets it spring back while the gas stays down.
    input().SetTouch(2, Around(wheelAt, 0), false);
    Step();
    RunFor(wheel.maximumAngle / wheel.returnSpeed);
    EXPECT_EQ(wheel.input, 0);
    EXPECT_EQ(gas.input, 1);
    input().SetTouch(4, gasAt, false);
    Step();
    RunFor(gas.fallTime);
    EXPECT_EQ(gas.input, 0);
}

struct Driven {
    const char* name;
    std::vector<Key> keys;
    float seconds;
    float steer, gas;
};

struct DriverFixture : InputFixture {
    engine::GameObject& bike = engine::GameObject::Create("Bike");
    vehicle::VehicleController& controller = bike.AddComponent<vehicle::VehicleController>();
    vehicle::KeyboardDriver& driver = bike.AddComponent<vehicle::KeyboardDriver>();

    void Hold(const std::vector<Key>& keys, bool held) {
        for (Key key : keys) input().SetKey(key, held);
    }
};

TEST_F(DriverFixture, HeldKeysRampTheInputsRatherThanJump) {
    ASSERT_EQ(VehicleSettings::controlType(), ControlType::KeyboardGamepad) << "the desktop default";
    Step();
    Hold({Key::RightArrow, Key::W}, true);
    RunFor(driver.steerRiseTime / 2);
    EXPECT_NEAR(controller.steerInput, 0.5f, 0.05f);
    EXPECT_GT(controller.gasInput, 0.5f);
    EXPECT_LT(controller.gasInput, 1);
    RunFor(driver.steerRiseTime / 2);
    EXPECT_EQ(controller.steerInput, 1);
    EXPECT_EQ(controller.gasInput, 1);

    // Steering comes back faster than it goes out, and through the centre when reversed.
    Hold({Key::RightArrow}, false);
    Hold({Key::A}, true);
    RunFor(driver.steerReturnTime);
    EXPECT_NEAR(controller.steerInput, 0, 1e-4f);
    RunFor(driver.steerRiseTime);
    EXPECT_EQ(controller.steerInput, -1);

    Hold({Key::D}, true);  // both ways at once
    RunFor(driver.steerReturnTime);
    EXPECT_NEAR(controller.steerInput, 0, 1e-4f);

    Hold({Key::A, Key::D, Key::W}, false);
    Hold({Key::Space, Key::LeftShift, Key::S}, true);
    RunFor(0.25f);
    EXPECT_EQ(controller.gasInput, 0);
    EXPECT_EQ(controller.brakeInput, 1);
    EXPECT_EQ(controller.handbrakeInput, 1);
    EXPECT_EQ(controller.boostInput, vehicle::VehicleController::kMaxBoost);
    Hold({Key::LeftShift}, false);
    RunFor(0.25f);
    EXPECT_EQ(controller.boostInput, vehicle::VehicleController::kMinBoost) << "released boost is 1, not 0";
}

TEST_F(DriverFixture, GamepadAxesReachTheControllerAsTheyStand) {
    Step();
    input().gasAxis = 0.5f;
    input().steerAxis = -0.3f;
    input().brakeAxis = 0.25f;
    Step();
    EXPECT_FLOAT_EQ(controller.gasInput, 0.5f);
    EXPECT_FLOAT_EQ(controller.steerInput, -0.3f);
    EXPECT_FLOAT_EQ(controller.brakeInput, 0.25f);
    // A key on top of the stick adds to it, up to full lock.
    input().SetKey(Key::LeftArrow, true);
    RunFor(driver.steerRiseTime);
    EXPECT_EQ(controller.steerInput, -1);
}

TEST_F(DriverFixture, WritesNothingWhenAnotherDriverOwnsTheVehicle) {
    struct OwnerCase {
        const char* name;
        void (*arrange)(vehicle::VehicleController&);
    };
    const OwnerCase cases[] = {
        {"on-screen controls chosen", [](vehicle::VehicleController&) { VehicleSettings::SetControlType(ControlType::OnScreen); }},
        {"control taken away", [](vehicle::VehicleController& c) { c.canControl = false; }},
        {"driven by the AI", [](vehicle::VehicleController& c) { c.isAI = true; }},
    };
    for (const OwnerCase& c : cases) {
        SCOPED_TRACE(c.name);
        VehicleSettings::SetControlType(ControlType::KeyboardGamepad);
        controller.canControl = true;
        controller.isAI = false;
        Hold({Key::UpArrow}, false);
        Step(20);
        c.arrange(controller);
        Step();
        controller.SetGas(0.7f);  // what the other driver wrote
        Hold({Key::UpArrow}, true);
        input().steerAxis = 1;
        Step(30);
        EXPECT_EQ(controller.gasInput, 0.7f);
        EXPECT_EQ(controller.steerInput, 0);
        input().steerAxis = 0;
    }
}

TEST_F(DriverFixture, HandingOverToOnScreenControlsLetsGoOfTheThrottle) {
    Step();
    Hold({Key::UpArrow}, true);
    RunFor(0.5f);
    ASSERT_EQ(controller.gasInput, 1);
    VehicleSettings::SetControlType(ControlType::OnScreen);
    Step();
    EXPECT_EQ(controller.gasInput, 0);
}

TEST_F(InputFixture, DrivingSettingsSurviveARelaunch) {
    EXPECT_EQ(VehicleSettings::controlType(), ControlType::KeyboardGamepad);
    EXPECT_FALSE(VehicleSettings::tiltSteering());
    EXPECT_FALSE(VehicleSettings::wheelSteering());
    EXPECT_EQ(VehicleSettings::tiltSensitivity(), VehicleSettings::kDefaultTiltSensitivity);

    VehicleSettings::SetControlType(ControlType::OnScreen);
    VehicleSettings::SetTiltSteering(true);
    VehicleSettings::SetTiltSensitivity(3.5f);
    Launch();
    EXPECT_EQ(VehicleSettings::controlType(), ControlType::OnScreen);
    EXPECT_TRUE(VehicleSettings::tiltSteering());
    EXPECT_EQ(VehicleSettings::tiltSensitivity(), 3.5f);

    // Only one on-screen steering method at a time.
    VehicleSettings::SetWheelSteering(true);
    Launch();
    EXPECT_TRUE(VehicleSettings::wheelSteering());
    EXPECT_FALSE(VehicleSettings::tiltSteering());
}

TEST_F(InputFixture, SettingsThatMakeNoSenseReadAsTheDefaults) {
    struct StoredCase {
        const char* name;
        void (*store)();
        ControlType controlType;
        float sensitivity;
    };
    const StoredCase cases[] = {
        {"an unknown control type", [] { engine::Prefs::SetInt("vehicle.controlType", 7); }, ControlType::KeyboardGamepad,
         VehicleSettings::kDefaultTiltSensitivity},
        {"a negative sensitivity", [] { engine::Prefs::SetFloat("vehicle.tiltSensitivity", -3); }, ControlType::KeyboardGamepad,
         VehicleSettings::kDefaultTiltSensitivity},
        {"a sensitivity out of range", [] { VehicleSettings::SetTiltSensitivity(500); }, ControlType::KeyboardGamepad,
         VehicleSettings::kMaxTiltSensitivity},
        {"a sensitivity that is not a number",
         [] {
             VehicleSettings::SetTiltSensitivity(1.5f);
             VehicleSettings::SetTiltSensitivity(std::numeric_limits<float>::quiet_NaN());
         },
         ControlType::KeyboardGamepad, 1.5f},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        c.store();
        EXPECT_EQ(VehicleSettings::controlType(), c.controlType);
        EXPECT_EQ(VehicleSettings::tiltSensitivity(), c.sensitivity);
    }
}

}  // namespace

// A game controller's stick and triggers, from an SDL virtual controller through the desktop
// input into the engine's analog driving axes and on to the player's vehicle.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Harness.h"
#include "desktop/DesktopInput.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "vehicle/KeyboardDriver.h"
#include "vehicle/VehicleController.h"

namespace {

// SDL reads a trigger of a virtual controller from a full-range joystick axis.
constexpr Sint16 TriggerRaw(float pressed) { return static_cast<Sint16>(-32768 + pressed * 65535); }

// Each test gets its own engine, input and virtual pad. Values go in through Set, wait in the
// virtual device, and reach the engine's input state only when Apply runs.
struct VirtualController : ::testing::Test {
    harness::Harness harness{harness::EngineOnly()};
    engine::Engine& engine = harness.engine();
    desktop::DesktopInput input;
    // Borrowed: the handle belongs to the controller that `input` opened, so nothing here closes
    // it.
    SDL_Joystick* joystick = nullptr;

    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        // Attaching the pad only queues events. Handling them is what makes `input` open the
        // controller, and the lookup by instance ID below finds only joysticks that are already
        // open.
        for (SDL_Event event; SDL_PollEvent(&event);) input.Handle(event);
        joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        ASSERT_NE(joystick, nullptr) << "the controller was opened on its arrival";
        // Virtual axes start at 0, which on a full-range trigger axis means half pressed. Both
        // triggers are moved to -32768 so that a test begins with no gas and no brake.
        Set(SDL_CONTROLLER_AXIS_TRIGGERLEFT, TriggerRaw(0));
        Set(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, TriggerRaw(0));
    }
    // GoogleTest calls this even when SetUp failed, so a half-made setup does not leak SDL state
    // into the next test.
    void TearDown() override { SDL_Quit(); }

    void Set(SDL_GameControllerAxis axis, Sint16 raw) { SDL_JoystickSetVirtualAxis(joystick, axis, raw); }
    void Apply() {
        // Values set on a virtual joystick take effect only at the next update; without this call
        // the input would still read the previous ones.
        SDL_JoystickUpdate();
        engine.input().BeginFrame();
        input.Apply(engine.input());
    }
};

TEST_F(VirtualController, StickAndTriggersFeedTheDrivingAxesPastTheirDeadZones) {
    struct AxisCase {
        const char* name;
        SDL_GameControllerAxis axis;
        Sint16 raw;
        // A pointer to member, so that one table can check the gas, brake and steering fields with
        // the same loop.
        float engine::InputState::*slot;
        float expected;
    };
    // The expected values fit a dead zone cut off and the rest stretched back to 0..1. With about
    // 0.031 for a trigger, half gives (0.5 - 0.031) / 0.969 = 0.484. With about 0.244 for the
    // stick, half gives 0.256 / 0.756 = 0.339, and 3000 / 32767 = 0.09 stays inside it.
    const AxisCase cases[] = {
        {"gas at rest", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, TriggerRaw(0), &engine::InputState::gasAxis, 0},
        {"gas half pressed", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, TriggerRaw(0.5f), &engine::InputState::gasAxis, 0.484f},
        {"gas fully pressed", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, TriggerRaw(1), &engine::InputState::gasAxis, 1},
        {"brake three quarters", SDL_CONTROLLER_AXIS_TRIGGERLEFT, TriggerRaw(0.75f), &engine::InputState::brakeAxis, 0.742f},
        {"stick resting off centre", SDL_CONTROLLER_AXIS_LEFTX, 3000, &engine::InputState::steerAxis, 0},
        {"stick half left", SDL_CONTROLLER_AXIS_LEFTX, -16384, &engine::InputState::steerAxis, -0.339f},
        {"stick fully right", SDL_CONTROLLER_AXIS_LEFTX, 32767, &engine::InputState::steerAxis, 1},
    };
    // Nothing is released between cases, so the loop ends with the gas fully pressed and the stick
    // fully right, the state the key checks below need.
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.name);
        Set(c.axis, c.raw);
        Apply();
        EXPECT_NEAR(engine.input().*c.slot, c.expected, 0.002f);
    }
    // An analog control is never also a held key, or half the gas would read as full.
    EXPECT_FALSE(engine.input().keys[static_cast<std::size_t>(engine::Key::UpArrow)]);
    EXPECT_FALSE(engine.input().keys[static_cast<std::size_t>(engine::Key::RightArrow)]);
}

TEST_F(VirtualController, AHalfPressedTriggerIsHalfTheGasAtTheVehicle) {
    engine::GameObject& bike = engine::GameObject::Create("Bike");
    auto& controller = bike.AddComponent<vehicle::VehicleController>();
    bike.AddComponent<vehicle::KeyboardDriver>();
    Set(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, TriggerRaw(0.5f));
    // Half a second of frames, with the input applied ahead of each engine step so that the step
    // sees that frame's values.
    for (int frame = 0; frame < 30; ++frame) {
        Apply();
        engine.Frame(1.0f / 60);
    }
    // The same 0.484 as on the axis. A dead zone taken off a second time would give about 0.467
    // and fail.
    EXPECT_NEAR(controller.gasInput, 0.484f, 0.002f);
}

// Menus are driven by the d-pad, the stick pushed past half way and A, apart from the driving
// keys: A presses a menu button without also moving the focus up.
TEST_F(VirtualController, TheDpadStickAndAButtonNavigateMenus) {
    using engine::Key;
    struct NavCase {
        const char* name;
        SDL_GameControllerButton button;  // SDL_CONTROLLER_BUTTON_INVALID: none
        SDL_GameControllerAxis axis;      // SDL_CONTROLLER_AXIS_INVALID: none
        Sint16 raw;
        // Key::Unknown is not among the navigation keys checked, so it stands for a case in which
        // none of them may be set.
        Key expected;
    };
    // As shares of full travel, 24000 is about 0.73 and must navigate, while 12000 is about 0.37
    // and must not. A negative Y is up.
    const NavCase cases[] = {
        {"d-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_AXIS_INVALID, 0, Key::NavUp},
        {"d-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_AXIS_INVALID, 0, Key::NavDown},
        {"d-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_AXIS_INVALID, 0, Key::NavLeft},
        {"A", SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_AXIS_INVALID, 0, Key::NavSubmit},
        {"stick right past half", SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_LEFTX, 24000, Key::NavRight},
        {"stick pushed up", SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_LEFTY, -30000, Key::NavUp},
        {"stick a little right", SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_LEFTX, 12000, Key::Unknown},
    };
    const Key navigation[] = {Key::NavUp, Key::NavDown, Key::NavLeft, Key::NavRight, Key::NavSubmit};
    for (const NavCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.button != SDL_CONTROLLER_BUTTON_INVALID) SDL_JoystickSetVirtualButton(joystick, c.button, 1);
        if (c.axis != SDL_CONTROLLER_AXIS_INVALID) Set(c.axis, c.raw);
        Apply();
        for (Key key : navigation) {
            // Every navigation key is compared, not just the expected one, so a control that sets
            // a second key fails too. An entry holds flag bits, hence the test against 0.
            EXPECT_EQ(engine.input().keys[static_cast<std::size_t>(key)] != 0, key == c.expected)
                << "navigation key " << static_cast<int>(key);
        }
        // The control is let go and the release applied in a frame of its own; otherwise the stick
        // held right would still show NavRight in the case that pushes it up.
        if (c.button != SDL_CONTROLLER_BUTTON_INVALID) SDL_JoystickSetVirtualButton(joystick, c.button, 0);
        if (c.axis != SDL_CONTROLLER_AXIS_INVALID) Set(c.axis, 0);
        Apply();
    }
}

}  // namespace

namespace {

// A controller database in SDL's format maps a pad SDL does not know by itself.
TEST(ControllerDatabase, MappingsFromTheFileAreTakenAndAMissingFileIsSaid) {
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    const std::filesystem::path dir = harness::MakeTempDir("rampline-pads");
    const char* guid = "03000000fade0000cafe000000000000";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is read. SDL takes only entries for the platform it runs on, so the count of 1
    // expected below holds on Linux.
    std::ofstream(dir / "gamecontrollerdb.txt") << "# a pad of our own\n"
                                                << guid << ",Garage Pad,a:b0,b:b1,x:b2,y:b3,start:b7,"
                                                << "leftx:a0,lefty:a1,platform:Linux,\n";
    std::string error;
    EXPECT_EQ(desktop::DesktopInput::AddControllerMappings(dir / "gamecontrollerdb.txt", error), 1) << error;
    // SDL allocates the returned text and the caller must release it with SDL_free. It is null
    // when no mapping matches the GUID.
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
    ASSERT_NE(mapping, nullptr);
    EXPECT_NE(std::string(mapping).find("Garage Pad"), std::string::npos);
    SDL_free(mapping);
    // A file that can't be read gives -1, distinct from a count of mappings, and the reason is
    // left in `error`.
    EXPECT_EQ(desktop::DesktopInput::AddControllerMappings(dir / "missing.txt", error), -1);
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(dir);
    SDL_Quit();
}

}  // namespace

// The player's own paths into a run, through the desktop input as SDL delivers it: a control
// first touched after a wait at the start, the pause keys, the window losing the focus.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Harness.h"
#include "desktop/DesktopInput.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "gameplay/InGameManager.h"
#include "gameplay/StartCountdown.h"
#include "garage/UpgradeManager.h"
#include "garage/UpgradeManagerold.h"
#include "pages/ModeSelectManager.h"
#include "progress/GameEnumsManager.h"
#include "remoteconfig/Gameconfigs.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleSettings.h"

namespace {

using game::InGameManager;
using game::ModeType;

// SDL reads a trigger of a virtual controller from a full-range joystick axis.
constexpr Sint16 TriggerRaw(float pressed) { return static_cast<Sint16>(-32768 + pressed * 65535); }

// A game on the harness with the desktop input in front of it, fed SDL events.
struct Player {
    explicit Player(harness::HarnessOptions options = {}) : h(std::move(options)) {}
    ~Player() {
        if (pad) SDL_Quit();
    }
    harness::Harness h;
    desktop::DesktopInput input;
    SDL_Joystick* pad = nullptr;

    void Key(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        input.Handle(e);
    }
    void Tap(SDL_Keycode key) {
        Key(key, true);
        Key(key, false);
    }
    void Window(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        input.Handle(e);
    }
    // Finger `id` at a point of the 1280x720 screen: down, moved, or lifted.
    void Finger(std::int64_t id, Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x / 1280;
        e.tfinger.y = y / 720;
        input.Handle(e);
    }
    // The left mouse button at a point of the 1280x720 screen.
    void Mouse(float x, float y, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(x);
        e.button.y = static_cast<int>(y);
        input.Handle(e);
    }
    void PlugInPad() {
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        for (SDL_Event event; SDL_PollEvent(&event);) input.Handle(event);
        pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        ASSERT_NE(pad, nullptr);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, TriggerRaw(0));
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, TriggerRaw(0));
    }

    // Frames of the desktop loop: the frame's events are in, the input is applied, the engine
    // steps; `tilt` stands in for the device's accelerometer.
    std::function<void(engine::InputState&)> tilt;
    void Play(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            if (pad) SDL_JoystickUpdate();
            h.engine().input().BeginFrame();
            input.Apply(h.engine().input());
            if (tilt) tilt(h.engine().input());
            h.engine().Frame(harness::Harness::kFrame);
        }
    }

    void Start(ModeType mode, vehicle::ControlType controls = vehicle::ControlType::KeyboardGamepad) {
        vehicle::VehicleSettings::SetControlType(controls);
        game::ModeSelectManager::modetype = mode;
        game::GameEnumsManager::currentLevelNumber = 1;
        game::UpgradeManager::carIndex = 0;
        game::UpgradeManagerold::carIndex = 0;
        h.LoadScene(mode == ModeType::freeRoam ? "Ingame_FreeRoam" : "Ingame_Levels");
    }
    engine::Vec3 BikeAt() { return engine::GameObject::FindWithTag("Player")->transform().position(); }
    InGameManager& Manager() { return *InGameManager::instance; }
    // The clock the run shows: the level clock, or the free-roam clock once its mission is on.
    float Clock() { return game::ModeSelectManager::modetype == ModeType::freeRoam ? Manager().seconds : Manager().totalTime; }
};

struct PlayerInput : ::testing::Test, Player {};

struct InputKind {
    const char* name;
    vehicle::ControlType controls;
    std::function<void(Player&, bool held)> press;
    // The steering chosen on the pause panel before the run: 1 tilt, 2 the wheel.
    int steering = 0;
};

// The on-screen pedals slide in as the run starts; a wait counts from when they are there.
constexpr double kPedalsIn = 2;

TEST_F(PlayerInput, EveryControlTouchedAfterAWaitRidesTheBike) {
    using vehicle::ControlType;
    const InputKind kinds[] = {
        {"key W", ControlType::KeyboardGamepad, [](Player& t, bool held) { t.Key(SDLK_w, held); }},
        {"key Up", ControlType::KeyboardGamepad, [](Player& t, bool held) { t.Key(SDLK_UP, held); }},
        {"pad trigger", ControlType::KeyboardGamepad,
         [](Player& t, bool held) {
             SDL_JoystickSetVirtualAxis(t.pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, TriggerRaw(held ? 1 : 0));
         }},
        {"pad A", ControlType::KeyboardGamepad,
         [](Player& t, bool held) { SDL_JoystickSetVirtualButton(t.pad, SDL_CONTROLLER_BUTTON_A, held); }},
        // The gas pedal, at the lower right of the 1280x720 screen.
        {"gas pedal", ControlType::OnScreen, [](Player& t, bool held) { t.Mouse(1160, 590, held); }},
        // One finger on the gas pedal, another turning the wheel (lower left) a little to the right.
        {"wheel with the pedal", ControlType::OnScreen,
         [](Player& t, bool held) {
             if (!held) {
                 t.Finger(1, SDL_FINGERUP, 1160, 590);
                 t.Finger(2, SDL_FINGERUP, 230, 452);
                 return;
             }
             t.Finger(1, SDL_FINGERDOWN, 1160, 590);
             t.Finger(2, SDL_FINGERDOWN, 200, 450);
             t.Play(0.1);
             t.Finger(2, SDL_FINGERMOTION, 230, 452);
         },
         2},
        {"tilt with the pedal", ControlType::OnScreen,
         [](Player& t, bool held) {
             t.tilt = [held](engine::InputState& state) {
                 state.hasAccelerometer = true;
                 state.acceleration = {held ? 0.1f : 0.0f, -1, 0};
             };
             t.Mouse(1160, 590, held);
         },
         1},
    };
    for (const InputKind& kind : kinds) {
        for (double wait : {0.0, 3.0, 12.0}) {
            SCOPED_TRACE(std::string(kind.name) + " after " + std::to_string(wait) + " s");
            if (std::string(kind.name).starts_with("pad") && !pad) PlugInPad();
            vehicle::VehicleSettings::SetTiltSteering(kind.steering == 1);
            vehicle::VehicleSettings::SetWheelSteering(kind.steering == 2);
            Start(ModeType::Levels, kind.controls);
            // The wait counts from GO, the end of the 3-2-1 start.
            Play(game::StartCountdown::kFrom + wait + (kind.controls == vehicle::ControlType::OnScreen ? kPedalsIn : 0.1));
            const engine::Vec3 start = BikeAt();
            kind.press(*this, true);
            Play(4);
            const float steer = engine::GameObject::FindWithTag("Player")->GetComponent<vehicle::VehicleController>()->steerInput;
            kind.press(*this, false);
            Play(0.1);
            EXPECT_GE((BikeAt() - start).Length(), 20.0f);
            if (kind.steering) {
                EXPECT_GT(steer, 0.05f) << "the steering was the tilt's or the wheel's";
            }
        }
    }
}

struct PauseKey {
    const char* name;
    std::function<void(Player&)> press;
};

TEST_F(PlayerInput, ThePauseKeysStopTheClockInEveryKindOfRunAndResumeIt) {
    PlugInPad();
    // The configuration's back-key handler, with its exit pages, lives across scenes as it does
    // from the splash on.
    engine::GameObject& config = engine::GameObject::Create("Gameconfigs");
    engine::GameObject::DontDestroyOnLoad(&config);
    auto& gameconfigs = config.AddComponent<game::Gameconfigs>();
    for (auto [page, name] : {std::pair{&gameconfigs.ExitPageObj, "ExitPage"},
                              std::pair{&gameconfigs.ExitWithInternetObj, "ExitWithInternet"}}) {
        engine::GameObject& exit = engine::GameObject::Create(name, &config);
        exit.SetActive(false);
        *page = &exit;
    }
    const PauseKey keys[] = {
        {"Escape", [](Player& t) { t.Tap(SDLK_ESCAPE); }},
        {"P", [](Player& t) { t.Tap(SDLK_p); }},
        {"pad Start",
         [](Player& t) {
             SDL_JoystickSetVirtualButton(t.pad, SDL_CONTROLLER_BUTTON_START, 1);
             t.Play(0.1);
             SDL_JoystickSetVirtualButton(t.pad, SDL_CONTROLLER_BUTTON_START, 0);
         }},
    };
    for (ModeType mode : {ModeType::Levels, ModeType::freeRoam, ModeType::specialEvent}) {
        for (const PauseKey& key : keys) {
            SCOPED_TRACE(std::string(key.name) + " in mode " + std::to_string(static_cast<int>(mode)));
            Start(mode);
            Play(mode == ModeType::freeRoam ? 1 : 4);  // levels: past the 3-2-1 start
            if (mode == ModeType::freeRoam) Manager().OnButtonClickEvent("Mission_CloseBtn");  // the clock starts
            Play(0.5);
            key.press(*this);
            Play(0.2);
            ASSERT_TRUE(h.IsActive("PausePopUp"));
            EXPECT_FALSE(h.IsActive("ExitPage") || h.IsActive("ExitWithInternet")) << "the exit page belongs to the menus";
            const float paused = Clock();
            Play(3);
            EXPECT_FLOAT_EQ(Clock(), paused) << "the clock stands still under the pause panel";
            EXPECT_EQ(engine::Time::timeScale(), 0);
            key.press(*this);
            Play(1);
            EXPECT_FALSE(h.IsActive("PausePopUp"));
            EXPECT_NEAR(Clock(), paused - 1, 0.15f) << "and runs again once resumed";
        }
    }
}

TEST_F(PlayerInput, LeavingTheWindowPausesTheRunUntilThePlayerResumes) {
    for (SDL_WindowEventID leave : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        SCOPED_TRACE(leave == SDL_WINDOWEVENT_MINIMIZED ? "minimised" : "focus lost");
        Start(ModeType::Levels);
        Play(4);  // past the 3-2-1 start
        Window(leave);
        Play(0.5);
        ASSERT_TRUE(h.IsActive("PausePopUp"));
        const float paused = Clock();
        Play(3);
        Window(leave == SDL_WINDOWEVENT_MINIMIZED ? SDL_WINDOWEVENT_RESTORED : SDL_WINDOWEVENT_FOCUS_GAINED);
        Play(3);
        EXPECT_TRUE(h.IsActive("PausePopUp")) << "coming back does not resume by itself";
        EXPECT_FLOAT_EQ(Clock(), paused);
        ASSERT_TRUE(h.Press("ResumeBtn"));
        Play(1);
        EXPECT_LT(Clock(), paused - 0.8f);
    }
}

}  // namespace

namespace {

struct RunKey {
    const char* name;
    std::function<void(Player&)> press;
};

void PadButton(Player& t, SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(t.pad, button, 1);
    t.Play(0.1);
    SDL_JoystickSetVirtualButton(t.pad, button, 0);
}

// R and the left shoulder do what RESET does: the bike back on its start, thirty more seconds.
TEST_F(PlayerInput, ResetKeysPutTheBikeBackAsTheResetButtonDoes) {
    PlugInPad();
    const RunKey keys[] = {
        {"R", [](Player& t) { t.Tap(SDLK_r); }},
        {"pad left shoulder", [](Player& t) { PadButton(t, SDL_CONTROLLER_BUTTON_LEFTSHOULDER); }},
    };
    for (const RunKey& key : keys) {
        SCOPED_TRACE(key.name);
        Start(ModeType::Levels);
        Play(4);  // past the 3-2-1 start
        const engine::Vec3 start = BikeAt();
        Key(SDLK_w, true);
        Play(2);
        Key(SDLK_w, false);
        ASSERT_GT((BikeAt() - start).Length(), 5);
        const float clock = Clock();
        key.press(*this);
        Play(1.5);
        EXPECT_LT((BikeAt() - start).Length(), 1.5f);
        EXPECT_NEAR(Clock(), clock + 30 - 1.6f, 0.2f);
        // Under the second-chance card the reset is not the key's to give.
        Manager().EnablePrelevelFail();
        Play(0.5);
        key.press(*this);
        Play(0.5);
        EXPECT_TRUE(h.IsActive("PreLevelFail"));
    }
}

// C and the pad's Y step the view of the camera in use, as the camera buttons do.
TEST_F(PlayerInput, CameraKeysStepTheView) {
    PlugInPad();
    Start(ModeType::Levels);
    Play(1);
    EXPECT_EQ(h.TextOf("NumberText"), "1");
    Tap(SDLK_c);
    Play(0.1);
    EXPECT_EQ(h.TextOf("NumberText"), "2");
    PadButton(*this, SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(h.TextOf("NumberText"), "3");
}

}  // namespace

namespace {

// The settings' keys and buttons: a press on the throttle's key, then the key I, rebinds the
// throttle to I through the same SDL events, for this run and the next; DEFAULTS puts W back.
TEST(ControlsSection, APressRebindsTheThrottleForGoodAndDefaultsPutItBack) {
    const std::filesystem::path dir = harness::MakeTempDir("rampline-bindings");
    harness::HarnessOptions options;
    options.dataDir = dir;
    std::optional<Player> game;
    auto openKeysPage = [&] {
        game->h.LoadScene("MenuScene");
        game->Play(1);
        ASSERT_TRUE(game->h.Press("SettingsBtn"));
        game->Play(0.5);
        ASSERT_TRUE(game->h.Press("KeysBtn"));
        game->Play(0.5);
    };
    game.emplace(options);
    openKeysPage();
    Player& t = *game;
    EXPECT_EQ(t.h.TextOf("Key_throttleLabel"), "W");
    ASSERT_TRUE(t.h.Press("Key_throttle"));
    t.Play(0.1);
    EXPECT_EQ(t.h.TextOf("Key_throttleLabel"), "...");
    t.Tap(SDLK_UP);  // the menus' keys are not taken
    t.Play(0.1);
    EXPECT_EQ(t.h.TextOf("Key_throttleLabel"), "...");
    t.Tap(SDLK_i);
    t.Play(0.1);
    EXPECT_EQ(t.h.TextOf("Key_throttleLabel"), "I");
    ASSERT_TRUE(t.h.Press("Key_boost"));
    t.Play(0.1);
    t.Tap(SDLK_ESCAPE);
    t.Play(0.2);
    EXPECT_EQ(t.h.TextOf("Key_boostLabel"), "LEFT SHIFT") << "Escape stops waiting";
    EXPECT_TRUE(t.h.IsActive("ControlsPage"));

    // The next launch rides on I, and W drives nothing.
    game.reset();
    game.emplace(options);
    game->Start(ModeType::Levels);
    game->Play(1);
    engine::Vec3 start = game->BikeAt();
    game->Key(SDLK_w, true);
    game->Play(2);
    game->Key(SDLK_w, false);
    EXPECT_LT((game->BikeAt() - start).Length(), 1);
    start = game->BikeAt();
    game->Key(SDLK_i, true);
    game->Play(3);
    game->Key(SDLK_i, false);
    EXPECT_GT((game->BikeAt() - start).Length(), 15);

    openKeysPage();
    EXPECT_EQ(game->h.TextOf("Key_throttleLabel"), "I");
    ASSERT_TRUE(game->h.Press("ControlsDefaultsBtn"));
    game->Play(0.1);
    EXPECT_EQ(game->h.TextOf("Key_throttleLabel"), "W");
    game.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// The featured-game panel over the start of a level: the clock shows the level's time and
// stands still, and the back key closes the panel once its close button is up; then the clock runs.
TEST_F(PlayerInput, TheBackKeyClosesTheFeaturedPanelOverALevelAndTheClockStartsThen) {
    engine::GameObject& config = engine::GameObject::Create("Gameconfigs");
    engine::GameObject::DontDestroyOnLoad(&config);
    auto& gameconfigs = config.AddComponent<game::Gameconfigs>();
    engine::GameObject& featured = engine::GameObject::Create("MenuAdPopup", &config);
    engine::GameObject& close = engine::GameObject::Create("MenuAdCloseBtn", &featured);
    gameconfigs.menuAdPopup = &featured;
    gameconfigs.menuAd_CloseBtn = &close.AddComponent<engine::Image>();
    close.SetActive(false);
    Start(ModeType::Levels);
    Play(2);
    EXPECT_EQ(h.TextOf("LevelTimerText"), "01:00");
    Tap(SDLK_ESCAPE);
    Play(0.5);
    EXPECT_TRUE(featured.activeSelf()) << "not before it can be closed";
    close.SetActive(true);
    Tap(SDLK_ESCAPE);
    Play(4);
    EXPECT_FALSE(featured.activeSelf());
    EXPECT_FALSE(h.IsActive("PausePopUp")) << "the press was the panel's";
    EXPECT_NEAR(Clock(), 59, 0.1) << "the 3-2-1 start, then a second of the clock";
}

}  // namespace

// Feeds the engine's InputState from SDL events each frame: the keyboard (the arrows, and the
// player's bindings: WASD to drive, Space handbrake, Shift boost, ... by default; Escape back),
// game controllers, the mouse and touch. The name of a key or controller button pressed goes
// into the state too, for a settings page that rebinds one (engine/KeyBindings.h).
// Several devices may hold the same key (a d-pad and an arrow); the key is held while any does.
//
// Controllers (SDL GameController layout), the buttons as bound by default:
//   left stick x                     steer axis                right trigger        gas axis
//   left trigger                     brake axis                d-pad left/right     A / D (steer)
//   A                                W (throttle)              B                    S (brake)
//   X                                Space (handbrake)         right shoulder       LeftShift (boost)
//   Y                                C (the next camera view)  left shoulder        R (reset)
//   Start                            P (pause) and Escape      Back                 Escape
//   the shoulders are also ShoulderLeft / ShoulderRight, for pages whose arrows drive a figure
// Menus (the UI's navigation keys): the arrows and Enter, a controller's d-pad, its left stick
// pushed past half way, and A to press; a controller's A therefore drives as UpArrow and
// presses a menu button as NavSubmit.
// The stick and triggers are analog only (past a dead zone, rescaled to the full range), so a
// half-pressed trigger is half the gas rather than a held key.
// Touch: every finger is a touch of its own (InputState::touches, ids from 1 while the mouse is
// pointer 0), so one finger can hold the gas while another steers; SDL's mouse events
// synthesised from touch are ignored so a tap is not seen twice. A press released within the
// same frame still reads as held for that frame and released on the next, so a quick tap is
// never lost.
// Tilt: the device's accelerometer, else the first controller that has one (SDL's sensor
// API), feeds the acceleration in g; with neither the state says there is no accelerometer.
// Window: losing the keyboard focus or being minimised (or hidden) clears InputState::focused
// until the focus comes back and the window is shown again.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Input.h"

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Sensor;

namespace desktop {

class DesktopInput {
public:
    DesktopInput() = default;
    ~DesktopInput();
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    // Reads a controller database in SDL's format (gamecontrollerdb.txt), so a pad SDL does not
    // know by itself is mapped; call before the first events. Returns the mappings taken, or -1
    // with `error` set when the file cannot be read.
    static int AddControllerMappings(const std::filesystem::path& file, std::string& error);

    // Window pixels per event coordinate (high-DPI) and the framebuffer size for touch.
    void SetScreen(float pixelScale, int pixelWidth, int pixelHeight);
    // Takes one event; events that are not input are ignored.
    void Handle(const SDL_Event& event);
    // Writes this frame's state into `state`; call after the frame's events, before Frame().
    void Apply(engine::InputState& state);

private:
    static constexpr std::size_t kKeys = static_cast<std::size_t>(engine::Key::Count);
    void PollControllers(std::array<bool, kKeys>& held, engine::InputState& axes) const;
    void SetButton(std::size_t button, bool down);
    void PollAccelerometer(engine::InputState& state);

    std::array<bool, kKeys> keyboard_{};
    std::array<bool, kKeys> keyPressedThisFrame_{};
    struct Finger {
        std::int64_t sdlId = 0;
        int touchId = 0;  // given when first written into the state; 0 until then
        engine::Vec2 position{};
        bool down = true;
        bool wentDown = true;  // since the last Apply
    };
    Finger* FingerDown(std::int64_t sdlId);

    std::array<bool, 3> buttons_{};  // mouse buttons
    std::array<bool, 3> buttonPressedThisFrame_{};
    std::vector<Finger> fingers_;    // down, or lifted since the last Apply
    engine::Vec2 pointer_{};
    float pixelScale_ = 1;
    int width_ = 1280, height_ = 720;
    std::vector<_SDL_GameController*> controllers_;
    std::string keyNamePressed_, buttonNamePressed_;  // since the last Apply
    bool focused_ = true;
    bool minimised_ = false;
    bool sensorsProbed_ = false;
    _SDL_Sensor* accelerometer_ = nullptr;  // the device's own, when it has one
};

}  // namespace desktop

/*
 * Turns SDL events and polled device state into the engine's per-frame input state. Handle takes
 * events as they arrive and keeps what they change: keys, buttons, pointer, fingers, focus and the
 * open controllers. Apply, meant to run once the frame's events are in, merges that with the
 * controllers' buttons and axes and the accelerometer, writes the result out and clears what
 * belonged to one frame only. Presses are latched between two Apply calls, so a tap shorter than a
 * frame still counts. Positions are converted to pixels as events arrive, so SetScreen has to come
 * before them.
 */
#include "desktop/DesktopInput.h"

#include "engine/KeyBindings.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace desktop {
namespace {

using engine::Key;

// The keys that stay as they are; every other key is looked up in the player's bindings.
Key FixedKeyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN: return Key::Return;
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_TAB: return Key::Tab;
        case SDLK_F11: return Key::F11;
        case SDLK_F12: return Key::F12;
        default: return Key::Unknown;
    }
}

// The fixed table wins, so a binding made to one of its keys has no effect here; the bindings are
// looked up by SDL's name for the key.
Key KeyFor(SDL_Keycode code) {
    const Key fixed = FixedKeyFor(code);
    return fixed != Key::Unknown ? fixed : engine::KeyBindings::KeyFor(SDL_GetKeyName(code));
}

// SDL numbers the middle button before the right one, so a table is needed rather than a
// subtraction. Handle ignores -1, which is what the extra buttons get.
int PointerButtonFor(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

// Of SDL's 32767: a stick rests within a few thousand of the centre, a trigger near zero.
constexpr float kStickDeadZone = 8000;
constexpr float kTriggerDeadZone = 1000;
constexpr float kStickNavigates = 16000;  // about half way: one menu step per push

// -1..1 from a raw axis, 0 inside the dead zone and rising from there to the full range.
float PastDeadZone(float raw, float deadZone) {
    // With a dead zone of 8000, a raw 20000 gives 12000 / 24767, about 0.48, where a plain
    // division would jump to 0.61. The cap is for the negative end: -32768 would otherwise come
    // out slightly beyond -1.
    const float magnitude = std::min((std::abs(raw) - deadZone) / (32767.0f - deadZone), 1.0f);
    if (magnitude <= 0) return 0;
    return raw < 0 ? -magnitude : magnitude;
}

// It sets and does not clear, so keyboard and controllers can hold the same key without undoing
// each other.
void Hold(std::array<bool, static_cast<std::size_t>(Key::Count)>& held, Key key) {
    held[static_cast<std::size_t>(key)] = true;
}

}  // namespace

// The sensor is closed while its subsystem is still up.
DesktopInput::~DesktopInput() {
    for (SDL_GameController* controller : controllers_) SDL_GameControllerClose(controller);
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    if (sensorsProbed_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

// Returns how many mappings were added, or a negative number on failure; `error` is written only
// then and otherwise keeps its old text.
int DesktopInput::AddControllerMappings(const std::filesystem::path& file, std::string& error) {
    const int added = SDL_GameControllerAddMappingsFromFile(file.c_str());
    if (added < 0) error = SDL_GetError();
    return added;
}

// The mouse arrives in window units and is multiplied by the scale, while fingers arrive as 0 to 1
// and are multiplied by the size. At scale 2 and a width of 1600, a mouse at 400 and a finger at
// 0.5 both land on 800. Positions already stored are not converted again.
void DesktopInput::SetScreen(float pixelScale, int pixelWidth, int pixelHeight) {
    pixelScale_ = pixelScale;
    width_ = pixelWidth;
    height_ = pixelHeight;
}

void DesktopInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Taken before the key lookup, so a key with no binding is reported by name too.
            // Auto-repeat is left out, or a key kept down would look like a new press.
            if (event.type == SDL_KEYDOWN && !event.key.repeat) keyNamePressed_ = SDL_GetKeyName(event.key.keysym.sym);
            const auto key = static_cast<std::size_t>(KeyFor(event.key.keysym.sym));
            if (key == 0) return;
            keyboard_[key] = event.type == SDL_KEYDOWN;
            // Keeps the press when the release arrives before the next Apply; the release alone
            // does not set it.
            keyPressedThisFrame_[key] = keyPressedThisFrame_[key] || keyboard_[key];
            return;
        }
        case SDL_MOUSEMOTION:
            // SDL also sends mouse events made up from touches. The finger events below already
            // cover those, so one touch would otherwise count twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            pointer_ = {static_cast<float>(event.motion.x) * pixelScale_, static_cast<float>(event.motion.y) * pixelScale_};
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            pointer_ = {static_cast<float>(event.button.x) * pixelScale_, static_cast<float>(event.button.y) * pixelScale_};
            const int button = PointerButtonFor(event.button.button);
            if (button >= 0) SetButton(static_cast<std::size_t>(button), event.type == SDL_MOUSEBUTTONDOWN);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const SDL_TouchFingerEvent& f = event.tfinger;
            const engine::Vec2 position{f.x * static_cast<float>(width_), f.y * static_cast<float>(height_)};
            Finger* finger = FingerDown(f.fingerId);
            if (!finger && event.type == SDL_FINGERDOWN) finger = &fingers_.emplace_back(Finger{f.fingerId});
            if (!finger) return;  // a finger that went down before the window saw it
            finger->position = position;
            // The finger stays in the list so that Apply can report its release, and is erased
            // there.
            if (event.type == SDL_FINGERUP) finger->down = false;
            return;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // A key let go while another window has the focus is never reported here.
                    keyboard_ = {};
                    focused_ = false;
                    return;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; return;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; return;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: minimised_ = false; return;
                default: return;
            }
        case SDL_CONTROLLERBUTTONDOWN:
            // Only the name is taken from the event; whether a button is held is polled in
            // PollControllers.
            if (const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button))) {
                buttonNamePressed_ = name;
            }
            return;
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, as SDL_GameControllerOpen wants; in the removal
            // event below it is an instance id, and the two must not be mixed up.
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                if (SDL_GameControllerHasSensor(controller, SDL_SENSOR_ACCEL)) {
                    SDL_GameControllerSetSensorEnabled(controller, SDL_SENSOR_ACCEL, SDL_TRUE);
                }
                controllers_.push_back(controller);
            }
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase_if(controllers_, [&](SDL_GameController* controller) {
                // The id has to be read before the controller is closed, as closing frees what it
                // is read from.
                const bool gone = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == event.cdevice.which;
                if (gone) SDL_GameControllerClose(controller);
                return gone;
            });
            return;
        default:
            return;
    }
}

// Lifted fingers are passed over: if SDL reuses an id before the next Apply, the new touch gets an
// entry of its own and the old one still reports its release.
DesktopInput::Finger* DesktopInput::FingerDown(std::int64_t sdlId) {
    for (Finger& finger : fingers_) {
        if (finger.down && finger.sdlId == sdlId) return &finger;
    }
    return nullptr;
}

void DesktopInput::SetButton(std::size_t button, bool down) {
    buttons_[button] = down;
    buttonPressedThisFrame_[button] = buttonPressedThisFrame_[button] || down;
}

void DesktopInput::PollControllers(std::array<bool, kKeys>& held, engine::InputState& axes) const {
    // Cleared before the early return, so unplugging the last controller lets go of steering and
    // pedals.
    axes.steerAxis = axes.gasAxis = axes.brakeAxis = 0;
    if (controllers_.empty()) return;
    std::array<SDL_GameControllerButton, engine::KeyBindings::kCount> boundButtons{};
    for (std::size_t a = 0; a < boundButtons.size(); ++a) {
        const std::string name = engine::KeyBindings::ButtonOf(engine::KeyBindings::All()[a].action);
        // Resolved once for all controllers. Entry `a` belongs to the binding at the same index,
        // and a name SDL does not know becomes INVALID, which is skipped below.
        boundButtons[a] = SDL_GameControllerGetButtonFromString(name.c_str());
    }
    for (SDL_GameController* c : controllers_) {
        auto button = [c](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(c, b) != 0; };
        auto axis = [c](SDL_GameControllerAxis a) { return static_cast<float>(SDL_GameControllerGetAxis(c, a)); };
        // The player's bindings, then the buttons that stay as they are.
        for (std::size_t a = 0; a < boundButtons.size(); ++a) {
            if (boundButtons[a] != SDL_CONTROLLER_BUTTON_INVALID && button(boundButtons[a])) {
                Hold(held, engine::KeyBindings::All()[a].key);
            }
        }
        if (button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)) Hold(held, Key::ShoulderRight);
        if (button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER)) Hold(held, Key::ShoulderLeft);
        if (button(SDL_CONTROLLER_BUTTON_BACK) || button(SDL_CONTROLLER_BUTTON_START)) Hold(held, Key::Escape);
        // Menu navigation: the d-pad and the left stick pushed past half way, A to press.
        const float stickX = axis(SDL_CONTROLLER_AXIS_LEFTX), stickY = axis(SDL_CONTROLLER_AXIS_LEFTY);
        // SDL's stick y grows downwards, so up is the negative side.
        if (button(SDL_CONTROLLER_BUTTON_DPAD_UP) || stickY < -kStickNavigates) Hold(held, Key::NavUp);
        if (button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || stickY > kStickNavigates) Hold(held, Key::NavDown);
        if (button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || stickX < -kStickNavigates) Hold(held, Key::NavLeft);
        if (button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || stickX > kStickNavigates) Hold(held, Key::NavRight);
        if (button(SDL_CONTROLLER_BUTTON_A)) Hold(held, Key::NavSubmit);
        // With several controllers the one pushed furthest wins each axis.
        auto strongest = [](float& slot, float value) { if (std::abs(value) > std::abs(slot)) slot = value; };
        // Compared by size with the sign kept: -0.8 on one controller beats 0.5 on another. On a
        // tie the earlier controller stays.
        strongest(axes.steerAxis, PastDeadZone(axis(SDL_CONTROLLER_AXIS_LEFTX), kStickDeadZone));
        strongest(axes.gasAxis, PastDeadZone(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), kTriggerDeadZone));
        strongest(axes.brakeAxis, PastDeadZone(axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT), kTriggerDeadZone));
    }
}

void DesktopInput::PollAccelerometer(engine::InputState& state) {
    if (!sensorsProbed_) {
        // Set before the attempt, so a device without sensors is not probed again every frame.
        sensorsProbed_ = true;
        if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
            for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i) {
                if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(i);
            }
        }
    }
    float data[3] = {0, 0, 0};
    bool read = accelerometer_ && SDL_SensorGetData(accelerometer_, data, 3) == 0;
    // Controllers are asked only when the device's own sensor gave nothing, and the first one that
    // answers is used.
    for (std::size_t i = 0; !read && i < controllers_.size(); ++i) {
        SDL_GameController* c = controllers_[i];
        read = SDL_GameControllerIsSensorEnabled(c, SDL_SENSOR_ACCEL) &&
               SDL_GameControllerGetSensorData(c, SDL_SENSOR_ACCEL, data, 3) == 0;
    }
    // When nothing could be read, `acceleration` keeps its earlier value, so this flag has to be
    // checked first.
    state.hasAccelerometer = read;
    // SDL reports metres per second squared; dividing gives multiples of gravity, so a device at
    // rest measures about 1 in total.
    if (read) state.acceleration = {data[0] / SDL_STANDARD_GRAVITY, data[1] / SDL_STANDARD_GRAVITY, data[2] / SDL_STANDARD_GRAVITY};
}

void DesktopInput::Apply(engine::InputState& state) {
    std::array<bool, kKeys> held{};
    for (std::size_t k = 0; k < kKeys; ++k) held[k] = keyboard_[k] || keyPressedThisFrame_[k];
    // The keyboard's arrows and Enter navigate menus as well as drive.
    for (auto [from, to] : {std::pair{Key::UpArrow, Key::NavUp}, std::pair{Key::DownArrow, Key::NavDown},
                            std::pair{Key::LeftArrow, Key::NavLeft}, std::pair{Key::RightArrow, Key::NavRight},
                            std::pair{Key::Return, Key::NavSubmit}}) {
        // Done before the controllers are polled, so only the keyboard's keys are translated;
        // controllers add their own navigation keys.
        if (held[static_cast<std::size_t>(from)]) Hold(held, to);
    }
    PollControllers(held, state);
    // Starts at 1 because Handle ignores index 0 as well.
    for (std::size_t k = 1; k < kKeys; ++k) state.SetKey(static_cast<Key>(k), held[k]);
    for (std::size_t b = 0; b < buttons_.size(); ++b) {
        state.SetPointerButton(static_cast<int>(b), buttons_[b] || buttonPressedThisFrame_[b]);
    }
    state.pointerPosition = pointer_;
    for (Finger& finger : fingers_) {
        // Given once and kept until the finger is erased, so a drag keeps the same id from frame
        // to frame.
        if (finger.touchId == 0) finger.touchId = state.FreeTouchId();
        // A finger that landed and lifted within one frame is set down here and up on the next
        // line; without this step the touch would never be seen as down.
        if (finger.wentDown) state.SetTouch(finger.touchId, finger.position, true);
        state.SetTouch(finger.touchId, finger.position, finger.down);
        finger.wentDown = false;
    }
    // Must follow the loop, which has just passed on the releases.
    std::erase_if(fingers_, [](const Finger& finger) { return !finger.down; });
    PollAccelerometer(state);
    // A minimised or hidden window counts as unfocused even if no focus loss was reported.
    state.focused = focused_ && !minimised_;
    // Handed over once: the exchange leaves the name empty, so the next frame does not see the
    // same press again.
    state.keyNamePressed = std::exchange(keyNamePressed_, {});
    state.buttonNamePressed = std::exchange(buttonNamePressed_, {});
    // Cleared last, after the latches were read above; a key still down stays held through
    // `keyboard_`.
    keyPressedThisFrame_ = {};
    buttonPressedThisFrame_ = {};
}

}  // namespace desktop

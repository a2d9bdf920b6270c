// Input state, fed by the app each frame (keyboard, controller, mouse, touches, tilt) and read
// by the game. Escape is the device's back key. The mouse is pointer 0; each finger on a touch
// screen is a pointer of its own, numbered from 1.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class Key {
    Unknown = 0,
    Escape,  // the back key
    Return,
    Space,      // the handbrake (bound)
    LeftShift,  // boost (bound)
    RightShift,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    // The driving actions' keys, named after their default keys: the desktop input holds each
    // while the key or controller button the player bound to the action is held (KeyBindings.h).
    W,
    A,
    S,
    D,
    C,
    P,
    R,
    Tab,
    F11,
    F12,
    // A controller's shoulder buttons as buttons of their own (the right one also boosts as
    // LeftShift): pages that drive a figure with the arrows move their focus with these or Tab.
    ShoulderLeft,
    ShoulderRight,
    // The UI's navigation: the desktop feeds these from the arrows and Enter, and from a
    // controller's d-pad, left stick and A button, apart from the driving keys above (a
    // controller's A drives as UpArrow but presses a menu button as NavSubmit).
    NavUp,
    NavDown,
    NavLeft,
    NavRight,
    NavSubmit,
    Count
};

struct InputState {
    enum Phase : unsigned char { kDown = 1, kHeld = 2, kUp = 4 };
    struct Touch {
        int id = 0;           // 1 and up, the lowest free when the finger went down
        Vec2 position{};      // screen pixels, origin top-left
        unsigned char phase = 0;
        bool releasing = false;  // lifted in the frame it went down: reads as up next frame
    };
    std::array<unsigned char, static_cast<int>(Key::Count)> keys{};
    std::array<unsigned char, 3> pointerButtons{};
    Vec2 pointerPosition{};  // the mouse, screen pixels, origin top-left
    // The fingers down this frame, and those lifted since the last (phase kUp) for one frame.
    std::vector<Touch> touches;
    Vec3 acceleration{0, -1, 0};  // device tilt in g
    bool hasAccelerometer = false;  // a motion sensor feeds `acceleration`; else it stays level
    // A game controller's analog driving controls, dead zone already removed: 0 when none.
    float steerAxis = 0;  // -1 (left) .. 1 (right)
    float gasAxis = 0;    // 0..1
    float brakeAxis = 0;  // 0..1
    // The window has the keyboard focus and is not minimised; always so without a window.
    bool focused = true;
    // The SDL name of a key ("W", "Left Shift") or controller button ("a", "leftshoulder") that
    // went down this frame, for rebinding; empty when none did.
    std::string keyNamePressed;
    std::string buttonNamePressed;

    // Clears the down and up edges of the last frame; call before feeding a new frame.
    void BeginFrame();
    void SetKey(Key key, bool pressed);
    void SetPointerButton(int button, bool pressed);
    // A finger `id` at `position`: pressed goes down or stays held, released lifts it. A finger
    // lifted in the frame it went down still reads as held this frame and up the next, so a
    // quick tap is never lost.
    void SetTouch(int id, Vec2 position, bool pressed);
    // The id for a finger going down now: the lowest that no listed touch has.
    int FreeTouchId() const;
};

class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
    static const std::vector<InputState::Touch>& touches();
    static Vec3 acceleration();
    static bool hasAccelerometer();
    static float steerAxis();
    static float gasAxis();
    static float brakeAxis();
    static bool focused();
};

}  // namespace engine

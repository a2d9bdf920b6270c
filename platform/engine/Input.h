// Input state, fed by the app each frame (keyboard, controller, pointer, tilt) and read by
// the game. Escape is the device's back key.
#pragma once

#include <array>

#include "engine/Math.h"

namespace engine {

enum class Key {
    Unknown = 0,
    Escape,  // the back key
    Return,
    Space,
    LeftShift,
    RightShift,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    W,
    A,
    S,
    D,
    C,
    P,
    Tab,
    F11,
    Count
};

struct InputState {
    enum Phase : unsigned char { kDown = 1, kHeld = 2, kUp = 4 };
    std::array<unsigned char, static_cast<int>(Key::Count)> keys{};
    std::array<unsigned char, 3> pointerButtons{};
    Vec2 pointerPosition{};  // screen pixels, origin top-left
    Vec3 acceleration{0, -1, 0};  // device tilt in g
    bool hasAccelerometer = false;  // a motion sensor feeds `acceleration`; else it stays level
    // A game controller's analog driving controls, dead zone already removed: 0 when none.
    float steerAxis = 0;  // -1 (left) .. 1 (right)
    float gasAxis = 0;    // 0..1
    float brakeAxis = 0;  // 0..1

    // Clears the down and up edges of the last frame; call before feeding a new frame.
    void BeginFrame();
    void SetKey(Key key, bool pressed);
    void SetPointerButton(int button, bool pressed);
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
    static Vec3 acceleration();
    static bool hasAccelerometer();
    static float steerAxis();
    static float gasAxis();
    static float brakeAxis();
};

}  // namespace engine

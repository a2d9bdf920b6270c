// The player's choice of how jumps are watched, kept in the preferences ("camera.jump"):
// the action camera (low beside and behind the bike through the climb, the flight and the
// landing; the default) or the follow camera's own overhead framing all the way.
#pragma once

#include <string>

namespace game {

enum class JumpCameraChoice { Action = 0, Overhead = 1 };

class JumpCameraSetting {
public:
    static constexpr const char* kKey = "camera.jump";

    // A stored value that is neither choice reads as the default, action.
    static JumpCameraChoice Get();
    static bool Set(JumpCameraChoice choice);
    static JumpCameraChoice Toggle();
    // The settings button's text: "Jump camera: action" or "Jump camera: overhead".
    static std::string Label(JumpCameraChoice choice);
};

}  // namespace game

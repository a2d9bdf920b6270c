// Held keys as SDL key events into a desktop input: the path a player's key takes. The windowed
// loop hands in its own input; MakeKeyEvents() gives the headless run one of its own.
#pragma once

#include <memory>

#include "HeldKeys.h"
#include "desktop/DesktopInput.h"

namespace app {

class SdlKeyEvents : public KeyEvents {
public:
    explicit SdlKeyEvents(desktop::DesktopInput& input) : input_(input) {}
    void Key(const std::string& sdlName, bool down) override;
    void Apply(engine::InputState& state) override;

private:
    desktop::DesktopInput& input_;
};

}  // namespace app

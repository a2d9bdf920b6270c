/*
 * Turns a key name and an up or down state into an SDL key event and hands it straight to a
 * DesktopInput, not through SDL's queue. Apply then passes that input's result on to the engine's
 * InputState.
 */
#include "SdlKeyEvents.h"

#include <SDL.h>

namespace app {
namespace {

// A headless run's own desktop input, fed only by held keys.
class OwnedSdlKeyEvents : public KeyEvents {
public:
    void Key(const std::string& sdlName, bool down) override { events_.Key(sdlName, down); }
    void Apply(engine::InputState& state) override { events_.Apply(state); }

private:
    desktop::DesktopInput input_;
    // Must stay declared after input_: it holds a reference to it, and members are built in
    // declaration order.
    SdlKeyEvents events_{input_};
};

}  // namespace

void SdlKeyEvents::Key(const std::string& sdlName, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = SDL_GetKeyFromName(sdlName.c_str());
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    input_.Handle(event);
}

void SdlKeyEvents::Apply(engine::InputState& state) { input_.Apply(state); }

std::unique_ptr<KeyEvents> MakeKeyEvents() { return std::make_unique<OwnedSdlKeyEvents>(); }

}  // namespace app

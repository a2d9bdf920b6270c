// --hold's keys: every name it takes is a key SDL knows by that name, and the key event it sends
// reaches the same engine key a player's press of it does; without SDL the same key is held.
#include <gtest/gtest.h>

#include <SDL.h>

#include "HeldKeys.h"
#include "Harness.h"
#include "SdlKeyEvents.h"
#include "desktop/DesktopInput.h"

namespace {

TEST(HeldKeys, EveryNameIsAKeyTheDesktopInputReadsAsTheSameKey) {
    harness::Harness h{harness::EngineOnly()};
    engine::InputState& state = h.engine().input();
    for (const std::string& name : app::HeldKeys::Names()) {
        SCOPED_TRACE(name);
        EXPECT_NE(SDL_GetKeyFromName(name.c_str()), SDLK_UNKNOWN) << "SDL knows the name";
        const engine::Key key = app::HeldKeys::EngineKey(name);
        ASSERT_NE(key, engine::Key::Unknown);
        desktop::DesktopInput input;
        app::SdlKeyEvents sdl(input);
        app::EngineKeyEvents plain;
        for (app::KeyEvents* events : {static_cast<app::KeyEvents*>(&sdl), static_cast<app::KeyEvents*>(&plain)}) {
            state.BeginFrame();
            events->Key(name, true);
            events->Key(name, false);
            events->Apply(state);
            EXPECT_TRUE(state.keys[static_cast<std::size_t>(key)] & engine::InputState::kDown)
                << "a press within one frame is still a press";
            state.BeginFrame();
            events->Apply(state);
            EXPECT_FALSE(state.keys[static_cast<std::size_t>(key)] & engine::InputState::kHeld) << "and then let go";
        }
    }
}

}  // namespace

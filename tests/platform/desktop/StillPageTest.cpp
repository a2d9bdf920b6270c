// A page that has finished its entrance and is left alone draws the same frame over and over:
// the desktop loop then presents nothing. A key press that moves the focus changes the frame,
// and it is drawn again. Frames are read as the renderer prepares them (no GPU needed).
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "Harness.h"
#include "desktop/DesktopInput.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "render/FrameChange.h"
#include "render/SceneFrame.h"
#include "render/UiBatcher.h"

namespace {

class NoTextures : public render::UiResources {
public:
    render::UiTexture Sprite(const std::string& name) override { return {static_cast<unsigned>(100 + name.size()), 64, 32}; }
    render::UiFont Font(bool, int) override { return {}; }
};

// The desktop loop's order for one frame: events, the game step, then what would be drawn.
struct Loop {
    explicit Loop(harness::Harness& harness) : h(harness) {}
    harness::Harness& h;
    desktop::DesktopInput input;
    NoTextures resources;
    render::SceneFrame scene;
    render::UiBatch ui;
    render::FrameChange change;

    // How many of the next `frames` frames differ from the one before them.
    int ChangedFrames(int frames) {
        int changed = 0;
        for (int i = 0; i < frames; ++i) {
            h.engine().input().BeginFrame();
            input.Apply(h.engine().input());
            h.engine().Frame(harness::Harness::kFrame);
            render::CollectScene(1280, 720, scene);
            ui.Clear();
            render::BatchCanvases(resources, ui);
            if (change.Update(scene, ui, 1280, 720)) ++changed;
        }
        return changed;
    }

    void Key(SDL_Keycode sym, Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        input.Handle(e);
    }
};

TEST(StillPage, PresentsNothingAfterItsEntranceAndAgainOnAKeyPress) {
    for (const char* page : {"ModeSelection", "LevelSelection"}) {
        SCOPED_TRACE(page);
        harness::Harness h;
        engine::Screen::SetSize(1280, 720);
        h.LoadScene(page);
        Loop loop(h);
        EXPECT_GT(loop.ChangedFrames(180), 1) << "the entrance moves";
        EXPECT_EQ(loop.ChangedFrames(120), 0) << "two seconds left alone";
        loop.Key(SDLK_RIGHT, SDL_KEYDOWN);
        loop.Key(SDLK_RIGHT, SDL_KEYUP);
        EXPECT_GT(loop.ChangedFrames(30), 0) << "the focus moved";
        loop.ChangedFrames(120);
        EXPECT_EQ(loop.ChangedFrames(60), 0) << "still again";
    }
}

}  // namespace

/*
 * Drains SDL's event queue once per call, offering each event to the window first and to the input
 * state last.
 */
#include "desktop/EventPump.h"

#include <SDL.h>

#include "desktop/DesktopInput.h"
#include "desktop/Window.h"
#include "engine/DisplaySettings.h"

namespace desktop {

bool PumpEvents(Window& window, DesktopInput& input) {
    int width = 0, height = 0;
    window.DrawableSize(width, height);
    // Set before the first event, so touches are mapped with this frame's framebuffer size.
    input.SetScreen(window.PixelScale(), width, height);
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A quit does not end the loop; the events queued behind it are still handled.
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
             event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            window.NoteExposed();
        }
        // Without the repeat test, holding F11 would keep flipping the mode.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
            window.ToggleFullscreen();
            engine::DisplaySettings::SetFullscreen(window.fullscreen());
        }
        input.Handle(event);
    }
    return open;
}

}  // namespace desktop

// The game's window: SDL2 with an OpenGL 3.3 core context (libepoxy loads the functions),
// resizable, high-DPI aware, vsync when asked, F11 fullscreen on the desktop's resolution.
// SDL types are forward-declared so SDL headers stay out of ours.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;

namespace desktop {

struct WindowOptions {
    int width = 1280;   // window size in screen coordinates
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Rampline";
    // The desktop entry's id, given to the desktop as the window's class so it shows the
    // entry's name and icon for the window; empty leaves SDL's default.
    std::string appId;
    std::filesystem::path icon;  // a PNG shown as the window's icon; empty or unreadable: none
};

class Window {
public:
    // Null with a one-line `error` when there is no display or no OpenGL 3.3.
    // `noDisplay` tells the first case apart; SDL's offscreen and dummy drivers count as no
    // display, since nobody would see the window.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error, bool& noDisplay);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void ToggleFullscreen();
    void SetFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    void SetVsync(bool on);
    // Keeps the display from blanking or locking while the game asks for it; false lets the
    // screen saver run again (SDL keeps it off while a window is open until told otherwise).
    void KeepScreenAwake(bool awake);
    void Present();
    // The refresh rate of the window's display in Hz; 0 when the display does not say.
    int RefreshRate() const;
    // The framebuffer in pixels (larger than the window on a high-DPI screen).
    void DrawableSize(int& width, int& height) const;
    // Pixels per screen coordinate, for mapping mouse positions into the framebuffer.
    float PixelScale() const;
    // The window was shown, uncovered or resized since the last call: its contents must be
    // drawn again even if the game's frame did not change.
    bool TakeExposed() {
        const bool was = exposed_;
        exposed_ = false;
        return was;
    }
    void NoteExposed() { exposed_ = true; }

private:
    Window(SDL_Window* window, void* context) : window_(window), context_(context) {}
    SDL_Window* window_;
    void* context_;  // SDL_GLContext
    bool fullscreen_ = false;
    bool exposed_ = true;
};

}  // namespace desktop

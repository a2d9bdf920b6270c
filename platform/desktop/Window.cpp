/*
 * Brings up SDL video and game controllers, then a window, then its OpenGL context, and wraps the
 * last two in a Window that owns them. Open() works in that order, and each later step that fails
 * undoes the earlier ones before returning null, so a caller never has to clean up. The remaining
 * methods are thin calls on the finished window, and the destructor takes everything down in
 * reverse.
 */
#include "desktop/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string_view>

#include "engine/Log.h"

namespace desktop {
namespace {

// SDL falls back to these when no display answers; a window on them is never seen.
bool IsInvisibleDriver(const char* driver) {
    // A null name becomes empty and matches none of these, so Open() only builds its message from
    // a driver name that is not null.
    const std::string_view name = driver ? driver : "";
    return name == "offscreen" || name == "dummy" || name == "evdev";
}

void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
    if (file.empty()) return;
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) {
        engine::Log::Warning("The window icon ", file.string(), " cannot be read: ", IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    // SDL copies the pixels into the window's icon, so the surface is still ours to free.
    SDL_FreeSurface(icon);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error, bool& noDisplay) {
    noDisplay = false;
    if (!options.appId.empty()) {
        // SDL 2 reads the window class from these when the video subsystem starts; a value the
        // user set is kept.
        setenv("SDL_VIDEO_X11_WMCLASS", options.appId.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.appId.c_str(), 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        // Any failure to start these subsystems is reported as having no display.
        noDisplay = true;
        error = SDL_GetError();
        return nullptr;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver(); IsInvisibleDriver(driver)) {
        noDisplay = true;
        error = std::string("SDL found only its \"") + driver + "\" video driver";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    // The attributes must be set before SDL_CreateWindow, because the window's pixel format is
    // chosen from them there.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // No depth buffer: the 3D pass draws offscreen with its own (see SceneTarget.h).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    SetIcon(window, options.icon);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        // The error text is copied before the cleanup calls, which could replace it.
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    // The swap interval belongs to the current context, and SDL_GL_CreateContext has just made
    // this one current.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    std::unique_ptr<Window> result(new Window(window, context));
    // The window was already created in this mode, so only the flag is brought into line;
    // otherwise the first toggle would ask for the mode it is in.
    result->fullscreen_ = options.fullscreen;
    return result;
}

Window::~Window() {
    // The context goes while its window still exists, and SDL's subsystems last.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

void Window::ToggleFullscreen() { SetFullscreen(!fullscreen_); }

void Window::SetVsync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

void Window::SetFullscreen(bool on) {
    if (on == fullscreen_) return;
    fullscreen_ = on;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::KeepScreenAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0) return 0;
    return mode.refresh_rate;
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

float Window::PixelScale() const {
    int w = 0, h = 0, pixels = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Only the widths matter; h is reused as a scratch value. A window 1280 wide with 2560 pixels
    // gives 2, and a width of 0 falls back to 1 rather than dividing by zero.
    SDL_GL_GetDrawableSize(window_, &pixels, &h);
    return w > 0 ? static_cast<float>(pixels) / static_cast<float>(w) : 1.0f;
}

}  // namespace desktop

// The window's settings the player chooses on the settings page, kept in the preferences store
// ("display.fullscreen", "display.vsync") so they survive a relaunch: fullscreen (off by default;
// F11 toggles it and stores the choice) and vsync (on by default). The desktop loop applies a
// change in the next frame; a headless run has nothing to apply them to.
#pragma once

namespace engine {

class DisplaySettings {
public:
    static bool fullscreen();
    static bool SetFullscreen(bool on);
    static bool vsync();
    static bool SetVsync(bool on);
};

}  // namespace engine

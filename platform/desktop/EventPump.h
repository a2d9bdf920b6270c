// One frame's SDL events: input into DesktopInput, F11 toggles fullscreen (and stores it as the
// player's choice, engine/DisplaySettings.h), and the closing of
// the window. Shared by the game loop and the render benchmark.
#pragma once

namespace desktop {

class Window;
class DesktopInput;

// Returns false once the window was closed.
bool PumpEvents(Window& window, DesktopInput& input);

}  // namespace desktop

// Keyboard and controller focus for the UI. The navigation keys (Key::NavUp ... NavRight) move
// the focus to the nearest selectable button in that direction and Key::NavSubmit presses the
// focused one, as a tap at its centre would. A button is selectable while a tap at its centre
// would reach it: it is active, interactable, on screen, not covered by a popup or a lock, and
// under a canvas whose `navigation` is on (the nearest canvas above it decides, so a popup with a
// canvas of its own can take the focus on a screen that does not). The focus appears with the first navigation key (on the
// button marked `focusFirst`, else the one nearest the top left) and goes when the pointer is
// pressed, so a touch or mouse player never sees it. The renderer draws it as a ring.
// Tab (Shift+Tab back) and a controller's shoulder buttons (Key::ShoulderLeft / ShoulderRight)
// move it to the next selectable button in reading order, on every page; a canvas whose
// `arrowsNavigate` is off (its arrows walk a figure) takes them only.
#pragma once

#include <vector>

#include "engine/EngineSystem.h"
#include "engine/Math.h"

namespace engine {

class Button;

class FocusNavigation : public EngineSystem {
public:
    FocusNavigation();

    // The focused button while it is still selectable, else null.
    static Button* focused();
    static void SetFocus(Button* button);  // null clears the focus

    // Every selectable button, in draw order.
    static std::vector<Button*> Selectable();
    // The nearest of `candidates` from `from` in `direction` (canvas space, y up), or null when
    // none lies that way. Buttons in line with `from` (overlapping it across the direction, as
    // a row does for left and right) come first; else the nearest within about 63 degrees of the
    // direction. Nearness weighs the sideways offset twice the distance along.
    static Button* Neighbour(const Button& from, Vec2 direction, const std::vector<Button*>& candidates);

    void FrameStart() override;
    int order() const override { return 1; }  // after the pointer's events of the frame
};

}  // namespace engine

// The root of a UI tree. Its size follows the screen, scaled from the reference resolution
// (1280x720) so that width and height weigh equally (logarithmic blend), as phones of any
// aspect see the same layout; with fitReference the scale stops where the whole reference
// rectangle still fits, so a 4:3 or a short wide screen cuts no page off at its edges.
// Canvas space has its origin at the centre, y up.
//
// A canvas with no canvas above it is a root: it fills the screen, whether it sits at the top
// of the scene or under plain objects that organise it (those are expected to stay at the
// origin, unscaled). A canvas inside another canvas fills its parent and draws as part of it.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas : public Component {
public:
    std::type_index ListedAs() const override { return typeid(Canvas); }
    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;  // 0: match width, 1: match height
    bool fitReference = true;         // never smaller than the reference in either direction
    int sortingOrder = 0;             // higher draws on top and is hit first
    bool navigation = true;           // its buttons take keyboard and controller focus (the nearest canvas decides)
    // false: the arrows and d-pad are a figure's on this page (a rider walking); the focus moves
    // with Tab and the shoulder buttons instead (the nearest canvas decides).
    bool arrowsNavigate = true;

    float scaleFactor() const;  // screen pixels per canvas unit
    Vec2 size() const;          // canvas units
    // Screen pixels (origin top-left, y down) to canvas space and back.
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;
    bool isRoot() const;  // no canvas among its ancestors

    // The active root canvases (those with no canvas above them), lowest sortingOrder first
    // (ties keep scene order). Within a canvas, later objects in hierarchy pre-order draw on
    // top; hit-testing reads the same order.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();

protected:
    void OnAttached() override;
};

}  // namespace engine

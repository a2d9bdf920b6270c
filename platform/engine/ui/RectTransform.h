// The layout rectangle of a UI element: anchors in the parent's rectangle, a pivot, an
// anchored position (pivot relative to the anchors' reference point) and a size delta.
// Units are canvas pixels of the 1280x720 reference canvas.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct Rect {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    float localZ = 0;

    // Size of this rectangle: sizeDelta plus the anchors' share of the parent's size.
    Vec2 size() const;
    // This rectangle in its own local space (the pivot at the origin).
    Rect localRect() const;
    // This rectangle in its root canvas's space (axis-aligned bounds of its corners there).
    // Whatever holds the root canvas, moved or not, does not move the rectangle: a root
    // canvas always covers the screen.
    Rect canvasRect() const;

    // Fills the parent: anchors (0,0)-(1,1), no size delta, centred.
    void Stretch();
    // Places the element with the given anchor point, position and size.
    void Place(Vec2 anchor, Vec2 position, Vec2 sizeValue);

    Vec3 LocalPositionFromAnchors() const;
    void SetFromLocalPosition(Vec3 local);

protected:
    void OnAttached() override;
    void OnDestroy() override;

private:
    // Size and pivot of the parent's rectangle.
    bool ParentRect(Vec2& parentSize, Vec2& parentPivot) const;
};

}  // namespace engine

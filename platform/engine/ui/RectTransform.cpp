/*
 * Turns anchors, pivot and offsets into sizes, local positions and bounds in canvas space. Nothing
 * is cached: size() asks the parent's rectangle, and so on upwards, until a root canvas or a
 * parent without a rectangle ends the chain. The component registers itself in its Transform's
 * rect_, and OnAttached and OnDestroy convert the position between the two forms so that the
 * element stays in place.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::OnAttached() {
    Transform& t = transform();
    if (t.rect_) return;
    // The plain position is copied before the rectangle registers itself, then expressed as an
    // anchoredPosition.
    Vec3 local = t.localPosition_;
    t.rect_ = this;
    t.UpdateLayoutFlag();
    SetFromLocalPosition(local);
}

void RectTransform::OnDestroy() {
    Transform& t = transform();
    // Only the registered rectangle hands its position back; a second one on the same object never
    // took over.
    if (t.rect_ == this) {
        t.localPosition_ = LocalPositionFromAnchors();
        t.rect_ = nullptr;
        t.UpdateLayoutFlag();
    }
}

// On false both outputs are left unset, and the callers fall back on the element's own values.
bool RectTransform::ParentRect(Vec2& parentSize, Vec2& parentPivot) const {
    Transform* parent = transform().parent();
    if (!parent || !parent->rect()) return false;
    parentSize = parent->rect()->size();
    parentPivot = parent->rect()->pivot;
    return true;
}

Vec2 RectTransform::size() const {
    const Canvas* canvas = gameObject().GetComponent<Canvas>();
    if (canvas && canvas->isRoot()) return canvas->size();
    Vec2 parentSize, parentPivot;
    if (!ParentRect(parentSize, parentPivot)) return sizeDelta;
    if (canvas) return parentSize;  // a nested canvas fills its parent
    // With anchors 0 to 1 in a parent 400 wide, a sizeDelta of -20 gives 380. With equal anchors
    // the parent's share is zero and sizeDelta is the size.
    return sizeDelta + (anchorMax - anchorMin) * parentSize;
}

Rect RectTransform::localRect() const {
    Vec2 s = size();
    return {Vec2{-pivot.x * s.x, -pivot.y * s.y}, Vec2{(1 - pivot.x) * s.x, (1 - pivot.y) * s.y}};
}

Rect RectTransform::canvasRect() const {
    // The outermost canvas at or above this rectangle is the root whose space we want.
    const Transform* root = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (t->gameObject().GetComponent<Canvas>()) root = t;
    }
    const Rect local = localRect();
    const Transform& t = transform();
    auto toCanvas = [&](float x, float y) {
        const Vec3 world = t.TransformPoint({x, y, 0});
        return root ? root->InverseTransformPoint(world) : world;
    };
    // All four corners are needed, since under a rotation any of them can be the outermost. Going
    // through world space and back cancels whatever moves the root; without a root the result
    // stays in world space.
    const Vec3 corners[4] = {toCanvas(local.min.x, local.min.y), toCanvas(local.max.x, local.min.y),
                             toCanvas(local.min.x, local.max.y), toCanvas(local.max.x, local.max.y)};
    Rect out{{corners[0].x, corners[0].y}, {corners[0].x, corners[0].y}};
    for (const Vec3& c : corners) {
        out.min = {std::min(out.min.x, c.x), std::min(out.min.y, c.y)};
        out.max = {std::max(out.max.x, c.x), std::max(out.max.y, c.y)};
    }
    return out;
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {};
    sizeDelta = {};
}

// The pivot is kept, so position places whichever pivot the element already has.
void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 sizeValue) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = sizeValue;
}

Vec3 RectTransform::LocalPositionFromAnchors() const {
    Vec2 parentSize, parentPivot;
    if (!ParentRect(parentSize, parentPivot)) return {anchoredPosition.x, anchoredPosition.y, localZ};
    // The anchors' reference point, measured from the parent's pivot. In a parent 400 wide with
    // pivot 0.5, both anchors at 1 give 400 - 200 = 200, the right edge.
    Vec2 reference = parentSize * (anchorMin + (anchorMax - anchorMin) * pivot) - parentSize * parentPivot;
    return {reference.x + anchoredPosition.x, reference.y + anchoredPosition.y, localZ};
}

void RectTransform::SetFromLocalPosition(Vec3 local) {
    // Taking the element's own offset away leaves the reference point alone: with a reference of
    // 200, a local x of 250 becomes an anchoredPosition of 50.
    Vec3 atZero = LocalPositionFromAnchors() - Vec3{anchoredPosition.x, anchoredPosition.y, localZ};
    anchoredPosition = {local.x - atZero.x, local.y - atZero.y};
    localZ = local.z;
}

}  // namespace engine

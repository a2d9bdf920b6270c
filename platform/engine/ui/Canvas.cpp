/*
 * Converts between screen pixels and centred canvas units, and lists the root canvases for
 * drawing. The size and both conversions derive from scaleFactor, recomputed from the current
 * screen on each call, so results kept across a resize no longer match.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::OnAttached() {
    // A RectTransform already on the object is kept with its values.
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

float Canvas::scaleFactor() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const float logW = std::log2(w / referenceResolution.x);
    const float logH = std::log2(h / referenceResolution.y);
    const float blend = Lerp(logW, logH, matchWidthOrHeight);
    // On a 2560x720 screen with the defaults the logs are 1 and 0 and the blend 0.5, a scale of
    // 1.41 that would leave only 509 units of height; the minimum takes 0, so the scale is 1 and
    // the size 2560x720.
    return std::exp2(fitReference ? std::min({blend, logW, logH}) : blend);
}

Vec2 Canvas::size() const {
    const float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    const float s = scaleFactor();
    return {(screen.x - Screen::width() * 0.5f) / s, (Screen::height() * 0.5f - screen.y) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const {
    const float s = scaleFactor();
    return {canvas.x * s + Screen::width() * 0.5f, Screen::height() * 0.5f - canvas.y * s};
}

bool Canvas::isRoot() const {
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        if (t->gameObject().GetComponent<Canvas>()) return false;
    }
    return true;
}

namespace {

// Where an object stands in the loaded scenes' hierarchy order: its scene (the active one first),
// its root's place among the roots, then the sibling index at each level down to it.
std::vector<std::uint64_t> HierarchyPlace(const GameObject& object) {
    std::vector<std::uint64_t> place;
    const Transform* t = &object.transform();
    for (; t->parent(); t = t->parent()) place.push_back(static_cast<std::uint64_t>(t->GetSiblingIndex()));
    place.push_back(t->gameObject().arrival());
    // Scenes other than the active one share the value 1, so between them the root's arrival
    // decides.
    place.push_back(&object.scene() == &World::Current().activeScene() ? 0 : 1);
    // Gathered from the object upwards; reversed so that the vector comparison weighs the scene
    // first and the deepest sibling index last.
    std::reverse(place.begin(), place.end());
    return place;
}

}  // namespace

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    struct Entry {
        Canvas* canvas;
        std::vector<std::uint64_t> place;
    };
    std::vector<Entry> entries;
    for (Canvas* canvas : World::Current().Running<Canvas>()) {
        // The place is worked out once per canvas here, sparing the sort a walk up the hierarchy
        // at each comparison.
        if (canvas->isRoot()) entries.push_back({canvas, HierarchyPlace(canvas->gameObject())});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.place < b.place;
    });
    std::vector<Canvas*> canvases;
    canvases.reserve(entries.size());
    for (const Entry& e : entries) canvases.push_back(e.canvas);
    return canvases;
}

}  // namespace engine

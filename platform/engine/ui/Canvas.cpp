/*
 * Works out how many screen pixels one canvas unit covers and builds the size and both conversions
 * on that. The scale is computed anew on each call, so a changed screen size takes effect at once.
 * Root canvases are found by climbing the parents.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::OnAttached() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

float Canvas::scaleFactor() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const float logW = std::log2(w / referenceResolution.x);
    const float logH = std::log2(h / referenceResolution.y);
    const float blend = Lerp(logW, logH, matchWidthOrHeight);
    // Taking the smallest exponent makes both directions fit. On a 1024 x 768 screen the width
    // ratio is 0.8 and the height ratio about 1.07; the blend would give about 0.92, but the
    // result is 0.8 and size() becomes 1280 x 960.
    return std::exp2(fitReference ? std::min({blend, logW, logH}) : blend);
}

Vec2 Canvas::size() const {
    const float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    const float s = scaleFactor();
    // At scale 1 on 1280 x 720, the top-left pixel (0, 0) becomes (-640, 360).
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

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : GameObject::FindObjectsOfType<Canvas>()) {
        if (canvas->isActiveAndEnabled() && canvas->isRoot()) canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

}  // namespace engine

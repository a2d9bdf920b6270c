#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct PointerState {
    Handle<GameObject> pressed;   // receiver of the down event
    Handle<GameObject> clickTarget;
    Handle<GameObject> dragTarget;
    Handle<GameObject> hovered;
    Vec2 lastPosition{-1, -1};
};
// One engine, so one event system, runs at a time; each new one starts the pointer afresh.
PointerState g_pointer;

template <typename I>
bool HasHandler(GameObject& go) {
    for (const auto& c : go.components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    }
    return false;
}

template <typename I>
GameObject* FindHandler(GameObject& start) {
    for (Transform* t = &start.transform(); t; t = t->parent()) {
        if (HasHandler<I>(t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

template <typename I, typename Fn>
GameObject* Execute(GameObject& start, Fn&& call) {
    GameObject* target = FindHandler<I>(start);
    if (!target) return nullptr;
    Handle<GameObject> keep = target;
    for (std::size_t i = 0; i < target->components().size() && keep; ++i) {
        Component* c = target->components()[i].get();
        if (auto* handler = dynamic_cast<I*>(c); handler && c->isActiveAndEnabled()) call(*handler);
    }
    return target;
}

void CollectGraphics(GameObject& go, const Canvas& canvas, Vec2 point, std::vector<GameObject*>& hits) {
    if (!go.activeSelf()) return;
    for (const auto& c : go.components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (!graphic || !graphic->isActiveAndEnabled() || !graphic->raycastTarget) continue;
        auto* rect = go.GetComponent<RectTransform>();
        if (rect && rect->canvasRect().Contains(point)) {
            hits.push_back(&go);
            break;
        }
    }
    for (Transform* child : go.transform().children()) CollectGraphics(child->gameObject(), canvas, point, hits);
}

Vec2 CentreOnScreen(GameObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    if (!rect || !canvas) return {};
    return canvas->CanvasToScreen(rect->canvasRect().center());
}

}  // namespace

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<GameObject*> hits;  // in draw order: later draws on top
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        CollectGraphics(canvas->gameObject(), *canvas, canvas->ScreenToCanvas(screenPoint), hits);
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* EventSystem::Raycast(Vec2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

GameObject* EventSystem::PointerDown(GameObject& start, PointerEventData& data) {
    GameObject* target =
        Execute<IPointerDownHandler>(start, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    data.pointerPress = target;
    return target;
}

GameObject* EventSystem::PointerUp(GameObject& start, const PointerEventData& data) {
    return Execute<IPointerUpHandler>(start, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
}

GameObject* EventSystem::PointerClick(GameObject& start, const PointerEventData& data) {
    return Execute<IPointerClickHandler>(start, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

GameObject* EventSystem::Drag(GameObject& start, const PointerEventData& data) {
    return Execute<IDragHandler>(start, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Press(GameObject& object) {
    PointerEventData data;
    data.position = CentreOnScreen(object);
    Handle<GameObject> keep = &object;
    PointerDown(object, data);
    if (keep) PointerUp(object, data);
    if (keep) PointerClick(object, data);
}

EventSystem::EventSystem() { g_pointer = {}; }

void EventSystem::FrameStart() {
    const Vec2 position = Input::mousePosition();
    PointerEventData data;
    data.position = position;

    const bool moved = position != g_pointer.lastPosition;
    if (moved || Input::GetMouseButtonDown(0)) {
        g_pointer.lastPosition = position;
        GameObject* hit = Raycast(position);
        GameObject* enter = hit ? FindHandler<IPointerEnterHandler>(*hit) : nullptr;
        if (enter != g_pointer.hovered.get()) {
            if (GameObject* old = g_pointer.hovered.get()) {
                Execute<IPointerExitHandler>(*old, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
            }
            g_pointer.hovered = enter;
            if (enter) Execute<IPointerEnterHandler>(*enter, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
    if (Input::GetMouseButtonDown(0)) {
        if (GameObject* hit = Raycast(position)) {
            g_pointer.pressed = PointerDown(*hit, data);
            g_pointer.clickTarget = FindHandler<IPointerClickHandler>(*hit);
            g_pointer.dragTarget = FindHandler<IDragHandler>(*hit);
            if (!g_pointer.pressed) g_pointer.pressed = hit;
        }
    }
    if (moved && Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0)) {
        if (GameObject* dragged = g_pointer.dragTarget.get()) {
            data.pointerPress = g_pointer.pressed.get();
            Drag(*dragged, data);
        }
    }
    if (Input::GetMouseButtonUp(0)) {
        g_pointer.dragTarget = nullptr;
        GameObject* pressed = g_pointer.pressed.get();
        GameObject* clickTarget = g_pointer.clickTarget.get();
        g_pointer.pressed = nullptr;
        g_pointer.clickTarget = nullptr;
        if (pressed) {
            data.pointerPress = pressed;
            PointerUp(*pressed, data);
        }
        // A click needs the release over the same element that took the press.
        GameObject* hit = Raycast(position);
        if (clickTarget && hit && FindHandler<IPointerClickHandler>(*hit) == clickTarget) {
            PointerClick(*clickTarget, data);
        }
    }
}

}  // namespace engine

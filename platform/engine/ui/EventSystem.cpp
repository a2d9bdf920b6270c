/*
 * Turns the frame's mouse and touch input into handler calls on UI objects. FrameStart serves the
 * mouse first, then the fingers; both go through PressAt, DragTo and Release, which keep what a
 * press hit in a PointerState. Raycast finds the topmost graphic, and FindHandler climbs from it
 * to the first object with an enabled handler, on which Execute makes the call. The pointer states
 * live at file level, outside any EventSystem object, so the constructor has to reset them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// What one pointer holds between frames. The press, click and drag targets are chosen once, at the
// press, and kept as handles because objects can be destroyed while the pointer is down.
struct PointerState {
    Handle<GameObject> pressed;   // receiver of the down event
    Handle<GameObject> clickTarget;
    Handle<GameObject> dragTarget;
    Handle<GameObject> hovered;   // the mouse only: a finger does not hover
    Vec2 lastPosition{-1, -1};
};
// One engine, so one event system, runs at a time; each new one starts the pointers afresh.
PointerState g_mouse;
std::map<int, PointerState> g_touches;  // by touch id, while the finger is down

template <typename I>
bool HasHandler(GameObject& go) {
    for (const auto& c : go.components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    }
    return false;
}

// The search begins at the start object itself. Disabled components do not count, so an event
// passes by a disabled button to an ancestor that can take it.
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
    // Children are tested even when the parent's rect misses the point, so one that sticks out of
    // its parent can still be hit.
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
    // Canvases come lowest sortingOrder first and parents before children, so one reversal puts
    // the topmost in front: panel, label becomes label, panel.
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
    // The pointer id stays 0, so a Button records this press as the mouse's and drops it again on
    // the up.
    PointerEventData data;
    data.position = CentreOnScreen(object);
    // A down or up handler may destroy the object; the remaining steps are then skipped.
    Handle<GameObject> keep = &object;
    PointerDown(object, data);
    if (keep) PointerUp(object, data);
    if (keep) PointerClick(object, data);
}

EventSystem::EventSystem() {
    g_mouse = {};
    g_touches.clear();
}

namespace {

void PressAt(PointerState& pointer, PointerEventData& data) {
    GameObject* hit = EventSystem::Raycast(data.position);
    if (!hit) return;
    pointer.pressed = EventSystem::PointerDown(*hit, data);
    pointer.clickTarget = FindHandler<IPointerClickHandler>(*hit);
    pointer.dragTarget = FindHandler<IDragHandler>(*hit);
    // With no down handler, the hit graphic itself stands as pressed, so that the release still
    // has a place from which to look for an up handler.
    if (!pointer.pressed) pointer.pressed = hit;
}

void DragTo(PointerState& pointer, PointerEventData& data) {
    if (GameObject* dragged = pointer.dragTarget.get()) {
        data.pointerPress = pointer.pressed.get();
        EventSystem::Drag(*dragged, data);
    }
}

// `over` says whether the pointer lifted where it is; a finger that vanished without lifting
// lets go of what it pressed but clicks nothing.
void Release(PointerState& pointer, PointerEventData& data, bool over) {
    // Cleared before any handler runs and before the early return, so the pointer no longer holds
    // these targets while the up and click are delivered.
    pointer.dragTarget = nullptr;
    GameObject* pressed = pointer.pressed.get();
    GameObject* clickTarget = pointer.clickTarget.get();
    pointer.pressed = nullptr;
    pointer.clickTarget = nullptr;
    if (pressed) {
        data.pointerPress = pressed;
        EventSystem::PointerUp(*pressed, data);
    }
    if (!over) return;
    // A click needs the release over the same element that took the press.
    GameObject* hit = EventSystem::Raycast(data.position);
    // Handler objects are compared, not graphics: pressing a button's label and releasing on its
    // background still clicks the button.
    if (clickTarget && hit && FindHandler<IPointerClickHandler>(*hit) == clickTarget) {
        EventSystem::PointerClick(*clickTarget, data);
    }
}

void DeliverMouse() {
    const Vec2 position = Input::mousePosition();
    PointerEventData data;
    data.position = position;

    const bool moved = position != g_mouse.lastPosition;
    // A press tests again even when the mouse stands still, because the UI may have changed
    // beneath it.
    if (moved || Input::GetMouseButtonDown(0)) {
        g_mouse.lastPosition = position;
        GameObject* hit = EventSystem::Raycast(position);
        GameObject* enter = hit ? FindHandler<IPointerEnterHandler>(*hit) : nullptr;
        // Moving between two graphics under the same enter handler sends nothing. On a change, the
        // old object gets its exit before the new one gets its enter.
        if (enter != g_mouse.hovered.get()) {
            if (GameObject* old = g_mouse.hovered.get()) {
                Execute<IPointerExitHandler>(*old, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
            }
            g_mouse.hovered = enter;
            if (enter) Execute<IPointerEnterHandler>(*enter, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
    if (Input::GetMouseButtonDown(0)) PressAt(g_mouse, data);
    if (moved && Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0)) DragTo(g_mouse, data);
    if (Input::GetMouseButtonUp(0)) Release(g_mouse, data, true);
}

void DeliverTouch(const InputState::Touch& touch) {
    PointerEventData data;
    data.pointerId = touch.id;
    data.position = touch.position;
    if (touch.phase & InputState::kDown) {
        PointerState& pointer = g_touches[touch.id];
        pointer = {};
        pointer.lastPosition = touch.position;
        PressAt(pointer, data);
        return;
    }
    auto found = g_touches.find(touch.id);
    // A finger whose down was not recorded, such as one held since before the constructor cleared
    // the map, is ignored.
    if (found == g_touches.end()) return;
    PointerState& pointer = found->second;
    if (touch.position != pointer.lastPosition) {
        pointer.lastPosition = touch.position;
        DragTo(pointer, data);
    }
    if (touch.phase & InputState::kUp) {
        Release(pointer, data, true);
        g_touches.erase(touch.id);
    }
}

}  // namespace

void EventSystem::FrameStart() {
    DeliverMouse();
    // A copy: a handler may change the input state while its events are delivered.
    const std::vector<InputState::Touch> touches = Input::touches();
    for (const InputState::Touch& touch : touches) DeliverTouch(touch);
    // A finger missing from this frame's list went without an up. It is released at its last known
    // position, so its button does not stay pressed.
    for (auto it = g_touches.begin(); it != g_touches.end();) {
        const bool listed = std::any_of(touches.begin(), touches.end(), [&](const InputState::Touch& t) { return t.id == it->first; });
        if (listed) {
            ++it;
            continue;
        }
        PointerEventData data;
        data.pointerId = it->first;
        data.position = it->second.lastPosition;
        // Copied out and erased before handlers run, so the loop already stands on the next entry
        // when they are called.
        PointerState gone = it->second;
        it = g_touches.erase(it);
        Release(gone, data, false);
    }
}

}  // namespace engine

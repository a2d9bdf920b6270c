// Pointer events for the UI: the element under a pointer (topmost first, raycast targets
// only) receives down, up and click; an event goes to the first object up the hierarchy from
// the hit graphic that has a handler for it. While a pointer is held, each frame it moves
// goes as a drag to the drag handler found from the element it pressed, wherever it is.
// Every pointer is followed on its own: the mouse (pointer 0) and each finger on a touch
// screen (1 and up) have their own pressed element and drag target, so one finger can hold a
// pedal while another turns a wheel, and a click needs the down and the up of one pointer.
#pragma once

#include <vector>

#include "engine/EngineSystem.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vec2 position;                 // screen pixels, origin top-left
    int pointerId = 0;             // 0 the mouse, 1 and up a finger
    int button = 0;
    GameObject* pointerPress = nullptr;  // the object that received the down event
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

// The engine runs one as a system at the start of each frame.
class EventSystem : public EngineSystem {
public:
    EventSystem();

    // Graphics under a screen point, topmost first.
    static std::vector<GameObject*> RaycastAll(Vec2 screenPoint);
    static GameObject* Raycast(Vec2 screenPoint);

    // Delivers to the first object from `start` upwards that handles the event; returns it.
    static GameObject* PointerDown(GameObject& start, PointerEventData& data);
    static GameObject* PointerUp(GameObject& start, const PointerEventData& data);
    static GameObject* PointerClick(GameObject& start, const PointerEventData& data);
    static GameObject* Drag(GameObject& start, const PointerEventData& data);

    // A full press on an object: down, up and click, as a tap at its centre would deliver.
    static void Press(GameObject& object);

    // Reads the mouse and the touches from the input state and delivers this frame's events.
    void FrameStart() override;
};

}  // namespace engine

/*
 * Tracks which pointers hold the button and turns a click into calls on its bindings, then its
 * listeners; hover and press state is dropped when it is disabled.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Button::OnAttached() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Button::OnPointerDown(const PointerEventData& eventData) {
    // Each pointer id is stored once, however many downs arrive.
    if (interactable && std::find(pressedBy_.begin(), pressedBy_.end(), eventData.pointerId) == pressedBy_.end()) {
        pressedBy_.push_back(eventData.pointerId);
    }
}

void Button::OnPointerExit(const PointerEventData& eventData) {
    hovered_ = false;
    std::erase(pressedBy_, eventData.pointerId);
}

void Button::OnDisable() {
    hovered_ = false;
    pressedBy_.clear();
}

void Button::Bind(Component& target, std::string method, Arg arg) {
    onClick.push_back({&target, std::move(method), std::move(arg)});
}

void Button::Click() {
    // The event system checks only that the component is enabled, so interactable has to be tested
    // here.
    if (!interactable || !isActiveAndEnabled()) return;
    // Copies: a handler may change the bindings or load another scene.
    auto bindings = onClick;
    auto listeners = listeners_;
    for (const Binding& b : bindings) {
        // A binding whose target handle gives null is skipped.
        if (Component* target = b.target.get()) CallMethod(*target, b.method, b.arg);
    }
    for (const auto& listener : listeners) listener();
}

}  // namespace engine

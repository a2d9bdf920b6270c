// A pressable UI element. A click calls each binding: a method by name on a component, with
// no argument, a string or an integer (the way pages bind OnButtonClickEvent("PlayBtn")),
// or a function added in code.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Arg.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    struct Binding {
        Handle<Component> target;
        std::string method;
        Arg arg;
    };

    bool interactable = true;
    bool focusFirst = false;  // where keyboard or controller focus starts on its page
    std::vector<Binding> onClick;

    void Bind(Component& target, std::string method, Arg arg = {});
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    // Runs the bindings when the button is interactable, active and enabled.
    void Click();

    bool hovered() const { return hovered_; }
    bool pressed() const { return !pressedBy_.empty(); }  // by any pointer, mouse or finger

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override { std::erase(pressedBy_, eventData.pointerId); }
    void OnPointerClick(const PointerEventData&) override { Click(); }
    void OnPointerEnter(const PointerEventData&) override { hovered_ = true; }
    // The mouse leaving lets go of its own press only: a finger on the button still holds it.
    void OnPointerExit(const PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void OnAttached() override;

private:
    std::vector<std::function<void()>> listeners_;
    bool hovered_ = false;
    std::vector<int> pressedBy_;  // ids of the pointers holding it down
};

}  // namespace engine

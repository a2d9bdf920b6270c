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
    bool pressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData&) override { pressed_ = interactable; }
    void OnPointerUp(const PointerEventData&) override { pressed_ = false; }
    void OnPointerClick(const PointerEventData&) override { Click(); }
    void OnPointerEnter(const PointerEventData&) override { hovered_ = true; }
    void OnPointerExit(const PointerEventData&) override { hovered_ = false; pressed_ = false; }

protected:
    void OnDisable() override { hovered_ = pressed_ = false; }
    void OnAttached() override;

private:
    std::vector<std::function<void()>> listeners_;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace engine

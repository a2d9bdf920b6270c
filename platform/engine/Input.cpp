#include "engine/Input.h"

#include "engine/Engine.h"

namespace engine {
namespace {
void Set(unsigned char& slot, bool pressed) {
    const bool held = slot & InputState::kHeld;
    if (pressed && !held) slot = InputState::kDown | InputState::kHeld;
    if (!pressed && held) slot = InputState::kUp;
}
unsigned char KeySlot(Key key) {
    auto i = static_cast<std::size_t>(key);
    auto& keys = Engine::Get().input().keys;
    return i < keys.size() ? keys[i] : 0;
}
unsigned char ButtonSlot(int button) {
    auto& buttons = Engine::Get().input().pointerButtons;
    return button >= 0 && button < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(button)] : 0;
}
}  // namespace

void InputState::BeginFrame() {
    for (auto& k : keys) k &= kHeld;
    for (auto& b : pointerButtons) b &= kHeld;
}

void InputState::SetKey(Key key, bool pressed) {
    auto i = static_cast<std::size_t>(key);
    if (i < keys.size()) Set(keys[i], pressed);
}

void InputState::SetPointerButton(int button, bool pressed) {
    if (button >= 0 && button < static_cast<int>(pointerButtons.size())) {
        Set(pointerButtons[static_cast<std::size_t>(button)], pressed);
    }
}

bool Input::GetKey(Key key) { return KeySlot(key) & InputState::kHeld; }
bool Input::GetKeyDown(Key key) { return KeySlot(key) & InputState::kDown; }
bool Input::GetKeyUp(Key key) { return KeySlot(key) & InputState::kUp; }
bool Input::GetMouseButton(int b) { return ButtonSlot(b) & InputState::kHeld; }
bool Input::GetMouseButtonDown(int b) { return ButtonSlot(b) & InputState::kDown; }
bool Input::GetMouseButtonUp(int b) { return ButtonSlot(b) & InputState::kUp; }
Vec2 Input::mousePosition() { return Engine::Get().input().pointerPosition; }
Vec3 Input::acceleration() { return Engine::Get().input().acceleration; }
bool Input::hasAccelerometer() { return Engine::Get().input().hasAccelerometer; }
float Input::steerAxis() { return Engine::Get().input().steerAxis; }
float Input::gasAxis() { return Engine::Get().input().gasAxis; }
float Input::brakeAxis() { return Engine::Get().input().brakeAxis; }

}  // namespace engine

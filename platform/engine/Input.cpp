/*
 * Turns the raw presses the app feeds in into per-frame down, held and up bits, which the static
 * Input calls read from the engine's InputState. BeginFrame has to run before the frame's Set
 * calls: it strips the old edges, and they add the new ones. Touches also carry a delayed release,
 * so their list outlasts the finger by a frame.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {
namespace {
// Repeating the present state changes nothing, so key repeat raises no second down edge.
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
    // The range is checked before the cast because -1 would turn into a huge index; an unknown
    // button reads as 0, not pressed.
    return button >= 0 && button < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(button)] : 0;
}
}  // namespace

void InputState::BeginFrame() {
    keyNamePressed.clear();
    buttonNamePressed.clear();
    for (auto& k : keys) k &= kHeld;
    for (auto& b : pointerButtons) b &= kHeld;
    // Drops touches that already showed kUp for a frame. This must precede the loop, or a touch
    // turned to kUp there would vanish before the game read it.
    std::erase_if(touches, [](const Touch& t) { return !(t.phase & kHeld); });
    for (Touch& t : touches) {
        // A quick tap reads 3 (down and held) in its first frame, 4 (up) in the next, and is gone
        // in the one after.
        t.phase = t.releasing ? kUp : t.phase & kHeld;
        t.releasing = false;
    }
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

void InputState::SetTouch(int id, Vec2 position, bool pressed) {
    auto touch = std::find_if(touches.begin(), touches.end(), [id](const Touch& t) { return t.id == id; });
    if (touch == touches.end()) {
        if (pressed) touches.push_back({id, position, kDown | kHeld});
        return;
    }
    touch->position = position;
    // Going through Set here would replace the unread down edge with kUp, so the lift is only
    // noted and BeginFrame applies it.
    if (!pressed && (touch->phase & kDown)) {
        touch->releasing = true;
        return;
    }
    // A further press before the next frame cancels the noted lift.
    touch->releasing = false;
    Set(touch->phase, pressed);
}

int InputState::FreeTouchId() const {
    // With ids 1 and 3 listed the result is 2. A lifted finger keeps its id while it is still
    // listed.
    int id = 1;
    while (std::any_of(touches.begin(), touches.end(), [id](const Touch& t) { return t.id == id; })) ++id;
    return id;
}

bool Input::GetKey(Key key) { return KeySlot(key) & InputState::kHeld; }
bool Input::GetKeyDown(Key key) { return KeySlot(key) & InputState::kDown; }
bool Input::GetKeyUp(Key key) { return KeySlot(key) & InputState::kUp; }
bool Input::GetMouseButton(int b) { return ButtonSlot(b) & InputState::kHeld; }
bool Input::GetMouseButtonDown(int b) { return ButtonSlot(b) & InputState::kDown; }
bool Input::GetMouseButtonUp(int b) { return ButtonSlot(b) & InputState::kUp; }
Vec2 Input::mousePosition() { return Engine::Get().input().pointerPosition; }
// This is the live list, which BeginFrame and SetTouch alter, so don't keep iterators into it
// across frames.
const std::vector<InputState::Touch>& Input::touches() { return Engine::Get().input().touches; }
Vec3 Input::acceleration() { return Engine::Get().input().acceleration; }
bool Input::hasAccelerometer() { return Engine::Get().input().hasAccelerometer; }
float Input::steerAxis() { return Engine::Get().input().steerAxis; }
float Input::gasAxis() { return Engine::Get().input().gasAxis; }
float Input::brakeAxis() { return Engine::Get().input().brakeAxis; }
bool Input::focused() { return Engine::Get().input().focused; }

}  // namespace engine

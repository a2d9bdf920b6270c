/*
 * Turns keys, controller axes and the on-screen stick into a ground direction for the character on
 * the same object. Update takes the summed devices from Push, turns them into the view's frame and
 * overwrites the character's move with the result. Jumps are passed straight on, from Space or by
 * name through the method table.
 */
#include "character/CharacterInput.h"

#include <algorithm>
#include <cmath>

#include "character/Joystick.h"
#include "character/ThirdPersonCharacter.h"
#include "engine/Input.h"

namespace character {
namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;
using engine::Vec3;

float KeyAxis(Key negative, Key negativeAlt, Key positive, Key positiveAlt) {
    // Two keys for one side count once, and opposite sides cancel to 0.
    const bool minus = Input::GetKey(negative) || Input::GetKey(negativeAlt);
    const bool plus = Input::GetKey(positive) || Input::GetKey(positiveAlt);
    return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f);
}

}  // namespace

const engine::MethodTable& CharacterInput::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("Jump", &CharacterInput::Jump),
    }};
    return table;
}

ThirdPersonCharacter* CharacterInput::Character() const { return gameObject().GetComponent<ThirdPersonCharacter>(); }

Vec2 CharacterInput::Push() const {
    Vec2 push{KeyAxis(Key::A, Key::LeftArrow, Key::D, Key::RightArrow),
              KeyAxis(Key::S, Key::DownArrow, Key::W, Key::UpArrow)};
    push = push + Vec2{Input::steerAxis(), Input::gasAxis() - Input::brakeAxis()};
    if (const Joystick* stick = joystick.get()) push = push + stick->Direction();
    // Devices add up, so W with D gives (1, 1), scaled back to about (0.71, 0.71); shorter pushes
    // keep their length for a slower walk. A sum that is not finite counts as no push.
    const float length = push.Length();
    if (!std::isfinite(length)) return {};
    return length > 1 ? push * (1.0f / length) : push;
}

void CharacterInput::Jump() {
    // A bound button can call this while the component is disabled.
    if (!isActiveAndEnabled()) return;
    if (ThirdPersonCharacter* character = Character()) character->Jump();
}

void CharacterInput::Update() {
    ThirdPersonCharacter* character = Character();
    if (!character) return;
    const Vec2 push = Push();
    Vec3 forward{0, 0, 1};
    if (const engine::GameObject* eye = view.get()) {
        const Vec3 look = eye->transform().forward();
        // A camera looking straight down has no forward on the ground; up then stays +z.
        if (Vec3{look.x, 0, look.z}.Length() > 1e-3f) forward = Vec3{look.x, 0, look.z}.Normalized();
    }
    // Forward turned a quarter about y: (0, 0, 1) gives (1, 0, 0).
    const Vec3 right{forward.z, 0, -forward.x};
    const Vec3 way = right * push.x + forward * push.y;
    character->move = {way.x, way.z};
    if (Input::GetKeyDown(Key::Space)) character->Jump();
}

void CharacterInput::OnDisable() {
    // Update no longer writes move once disabled, so the last push is cleared here.
    if (ThirdPersonCharacter* character = Character()) character->move = {};
}

}  // namespace character

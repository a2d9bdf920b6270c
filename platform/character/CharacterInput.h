// The player's hands on a ThirdPersonCharacter on the same object: the on-screen joystick,
// WASD or the arrow keys, and a game controller (its stick turns the walk left and right, the
// right trigger walks forward and the left one back). Directions are taken from `view`, the
// camera's object, so pushing up walks away from the camera; without a view, up is +z.
// Space jumps, as does anything bound to the method "Jump" (an on-screen jump button).
//
//     auto& input = rider.AddComponent<character::CharacterInput>();
//     input.joystick = &stickObject.GetComponent<character::Joystick>();
//     input.view = &cameraObject;
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace character {

class Joystick;
class ThirdPersonCharacter;

class CharacterInput : public engine::Component {
public:
    engine::Handle<Joystick> joystick;
    engine::Handle<engine::GameObject> view;

    // The push this frame in the view's frame: x right, y away from the view; length 0 to 1.
    engine::Vec2 Push() const;
    void Jump();

    const engine::MethodTable& Methods() const override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    ThirdPersonCharacter* Character() const;
};

}  // namespace character

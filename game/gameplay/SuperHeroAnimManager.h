// An animated superhero: when the scene starts it sets its object's Animator parameter "anim"
// to animCount, which picks the clip it plays.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/scene3d/Animator.h"

namespace game {

class SuperHeroAnimManager : public engine::Component {
public:
    engine::Handle<engine::Animator> superheroAnimController;  // found on the object at the start
    std::int32_t animCount = 0;

    void SetSuperHeroAnim();

    const engine::MethodTable& Methods() const override;

protected:
    void Start() override;
};

}  // namespace game

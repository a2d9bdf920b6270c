/*
 * Pushes animCount into the Animator's integer parameter "anim" at start; SetSuperHeroAnim can be
 * called again after the count changes, and with no Animator found it does nothing.
 */
#include "gameplay/SuperHeroAnimManager.h"

#include "engine/GameObject.h"

namespace game {

const engine::MethodTable& SuperHeroAnimManager::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("SetSuperHeroAnim", &SuperHeroAnimManager::SetSuperHeroAnim),
    }};
    return table;
}

void SuperHeroAnimManager::Start() {
    superheroAnimController = GetComponent<engine::Animator>();
    SetSuperHeroAnim();
}

void SuperHeroAnimManager::SetSuperHeroAnim() {
    if (engine::Animator* animator = superheroAnimController.get()) animator->SetInteger("anim", animCount);
}

}  // namespace game

// An object that gives points to the player's vehicle: a prop scores on its first hit only, a
// scoring volume on every entry. A walking character that is run into stops walking and
// animating, gives its points and is gone 2 s later (levels and free roam).
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class ObjectTrigger : public engine::Component {
public:
    int scoreForThisObj = 10;
    bool isCharacter = false;
    bool isFirstTimeHit = false;
    // A character's solid body and what walks it; the scene sets them on characters.
    engine::Handle<engine::Component> characterCollider;
    engine::Handle<engine::Component> navigationAgent;

    void OnCollisionEnter(const physics::Collision& collision) override;
    void OnTriggerEnter(physics::Collider& other) override;

private:
    void Score();
    void KnockDown(bool stopWalking);
};

}  // namespace game

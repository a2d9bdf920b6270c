/*
 * Turns contacts with the player's vehicle into points. Collisions and trigger entries both end in
 * Score, but the collision path latches isFirstTimeHit while the trigger path neither reads nor
 * sets it. Characters are knocked down on the trigger path alone, before the points are given, and
 * how they are knocked down depends on the run mode.
 */
#include "gameplay/ObjectTrigger.h"

#include "engine/GameObject.h"
#include "engine/scene3d/Animator.h"
#include "gameplay/InGameManager.h"
#include "gameplay/PlayerTag.h"
#include "gameplay/RideFeedback.h"
#include "physics/Collision.h"
#include "progress/RunChoice.h"

namespace game {

void ObjectTrigger::OnCollisionEnter(const physics::Collision& collision) {
    if (!collision.collider || !IsPlayer(*collision.collider) || isFirstTimeHit) return;
    Score();
    isFirstTimeHit = true;
}

void ObjectTrigger::OnTriggerEnter(physics::Collider& other) {
    if (!IsPlayer(other)) return;
    if (isCharacter) {
        switch (RunChoice::mode) {
            case ModeType::Levels:
                KnockDown(false);
                break;
            case ModeType::freeRoam:
                KnockDown(true);
                break;
            // Other modes leave the character standing, yet the entry still scores below.
            default:
                break;
        }
    }
    Score();
}

void ObjectTrigger::KnockDown(bool stopWalking) {
    if (characterCollider) characterCollider->SetEnabled(false);
    // The agent is switched off in free roam alone; in Levels it stays enabled until the object is
    // destroyed.
    if (stopWalking && navigationAgent) navigationAgent->SetEnabled(false);
    if (auto* animator = gameObject().GetComponentInChildren<engine::Animator>(true)) animator->SetEnabled(false);
    engine::GameObject::Destroy(&gameObject(), 2);
}

void ObjectTrigger::Score() {
    // Without a manager the chime and sparkle are skipped along with the points.
    if (!InGameManager::instance) return;
    InGameManager::instance->IncrementScore(scoreForThisObj);
    InGameManager::instance->EnablePointsText();
    if (RideFeedback* feedback = RideFeedback::instance.get()) feedback->Pickup(transform().position());
}

}  // namespace game

/*
 * Logs digests by two routes: a listener that prints when a taped run ends, and a direct read from
 * the tagged player's vehicle, which the caller has to ask for.
 */
#include "RunDigest.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "gameplay/RunTape.h"
#include "vehicle/PathDigest.h"

namespace app {

void PrintRunDigest(const std::string& hex) { engine::Log::Info("run digest: ", hex); }

void PrintDigestAtEveryRunEnd(std::function<void()> beforeDigest) {
    game::RunTape::AddRunEndedListener([beforeDigest = std::move(beforeDigest)](const game::RunOutcome& outcome) {
        // Calling an empty function would throw, so none may be given.
        if (beforeDigest) beforeDigest();
        PrintRunDigest(outcome.digest);
    });
}

void PrintProvingGroundDigest() {
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    auto* digest = player ? player->GetComponent<vehicle::PathDigest>() : nullptr;
    if (digest) PrintRunDigest(digest->Hex());
}

}  // namespace app

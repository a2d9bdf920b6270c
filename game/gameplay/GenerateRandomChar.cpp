/*
 * Activates one random entry of the list, leaving the others as they are; an empty list or handle
 * does nothing.
 */
#include "gameplay/GenerateRandomChar.h"

#include "engine/Random.h"

namespace game {

void GenerateRandomChar::Start() {
    if (characters.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(characters.size()));
    if (engine::GameObject* character = characters[static_cast<std::size_t>(pick)].get()) character->SetActive(true);
}

}  // namespace game

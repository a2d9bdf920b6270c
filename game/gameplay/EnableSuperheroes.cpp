/*
 * Shows or hides the model of the rider chosen in RunChoice, the showing three seconds after the
 * scene starts.
 */
#include "gameplay/EnableSuperheroes.h"

#include "progress/RunChoice.h"

namespace game {

const engine::MethodTable& EnableSuperheroes::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("EnableCharacter", &EnableSuperheroes::EnableCharacter),
        engine::Method("DisableCharacter", &EnableSuperheroes::DisableCharacter),
    }};
    return table;
}

void EnableSuperheroes::Awake() { instance = this; }

void EnableSuperheroes::Start() { Invoke("EnableCharacter", 3); }

engine::GameObject* EnableSuperheroes::BrowsedModel() const {
    // Read afresh on each call, so hiding acts on the rider chosen at that moment. An index
    // outside the list gives null, and both callers then do nothing.
    const int index = RunChoice::rider;
    if (index < 0 || index >= static_cast<int>(superheroes.size())) return nullptr;
    return superheroes[static_cast<std::size_t>(index)].get();
}

void EnableSuperheroes::EnableCharacter() {
    if (engine::GameObject* model = BrowsedModel()) model->SetActive(true);
}

void EnableSuperheroes::DisableCharacter() {
    if (engine::GameObject* model = BrowsedModel()) model->SetActive(false);
}

}  // namespace game

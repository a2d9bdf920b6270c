// The rider models of a gameplay scene, one per rider index: the browsed rider
// (CharacterManager::characterIndex) is shown 3 s into the scene, and the rider button of the
// gameplay screen hides and shows it again through `instance`.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

class EnableSuperheroes : public engine::Component {
public:
    static inline engine::Handle<EnableSuperheroes> instance;

    std::vector<engine::Handle<engine::GameObject>> superheroes;

    // Activate / deactivate the model of the browsed rider; an index without a model does nothing.
    void EnableCharacter();
    void DisableCharacter();

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::GameObject* BrowsedModel() const;
};

}  // namespace game

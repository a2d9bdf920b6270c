// A crowd member picked at random: when the scene starts one of `characters`, chosen
// uniformly, is activated.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

class GenerateRandomChar : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> characters;

protected:
    void Start() override;
};

}  // namespace game

// Stands in for a gameplay scene whose layout files could not be read: it sends the player back
// to the menu as the scene starts, before anything of a run has begun or been stored.
#pragma once

#include "engine/Component.h"

namespace game {

class ReturnToMenu : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game

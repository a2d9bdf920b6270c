// The one-time welcome bonus: an offer panel whose take button turns it into the claimed
// panel, whose OK button pays Gameconfigs' WelcomeBonus coins once, stores that it was paid,
// and opens the game's first page.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

class WelcomeBonus : public engine::Component {
public:
    engine::Handle<engine::GameObject> oldPopup;      // the offer panel
    engine::Handle<engine::GameObject> ClaimedPopup;  // the claimed panel

    void TakeBounusBtn();
    // Pays at most once per installation: a second press, or one after the bonus was paid
    // in an earlier run, only leaves for the next scene.
    void OkayBtn();

    const engine::MethodTable& Methods() const override;
};

}  // namespace game

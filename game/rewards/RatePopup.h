// The rate popup, opened by the level-complete page actions after the configured levels: the
// rate button opens the game's store page and closes the popup 2 s later.
#pragma once

#include "engine/Component.h"

namespace game {

class RatePopup : public engine::Component {
public:
    void RateBtnClicked();
    void Rate_CloseBtnClicked();

    const engine::MethodTable& Methods() const override;
};

}  // namespace game

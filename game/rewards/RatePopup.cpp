/*
 * Handles the rate popup's buttons; one method serves both a direct close and the delayed one.
 */
#include "rewards/RatePopup.h"

#include "remoteconfig/Gameconfigs.h"

namespace game {

const engine::MethodTable& RatePopup::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("RateBtnClicked", &RatePopup::RateBtnClicked),
        engine::Method("Rate_CloseBtnClicked", &RatePopup::Rate_CloseBtnClicked),
    }};
    return table;
}

void RatePopup::RateBtnClicked() {
    if (Gameconfigs::instance) Gameconfigs::instance->RateOurGame();
    // Runs even when there is no Gameconfigs, so the popup closes although no page was opened.
    Invoke("Rate_CloseBtnClicked", 2.0f);
}

void RatePopup::Rate_CloseBtnClicked() { gameObject().SetActive(false); }

}  // namespace game

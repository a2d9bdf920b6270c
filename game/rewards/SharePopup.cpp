/*
 * Hands the share button's tap to Gameconfigs and hides the popup afterwards.
 */
#include "rewards/SharePopup.h"

#include "engine/Log.h"
#include "remoteconfig/Gameconfigs.h"

namespace game {

const engine::MethodTable& SharePopup::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("ShareBtnClicked", &SharePopup::ShareBtnClicked),
        engine::Method("Close_ShareBtnClicked", &SharePopup::Close_ShareBtnClicked),
    }};
    return table;
}

void SharePopup::ShareBtnClicked() {
    engine::Log::Info("Share btn Clicked");
    if (Gameconfigs::instance) Gameconfigs::instance->ShareOurGame();
    // Scheduled even without a Gameconfigs, so the popup closes either way. The name must match
    // the table above.
    Invoke("Close_ShareBtnClicked", 2.0f);
}

void SharePopup::Close_ShareBtnClicked() { gameObject().SetActive(false); }

}  // namespace game

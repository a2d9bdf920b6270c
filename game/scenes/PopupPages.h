// The popups the remote configuration opens over any page: the user agreement and the welcome
// bonus of the first runs, the rate and share popups of the level-complete page, and the
// language popup of the menu and its settings panel. They sit
// under `canvas` (the Gameconfigs canvas, which survives scene loads), above what it already
// holds, each hidden until it is opened.
#pragma once

#include <cstdint>

#include "engine/GameObject.h"

namespace game::scenes {

struct PopupPages {
    engine::GameObject* welcomeBonusPopup = nullptr;
    engine::GameObject* userAgreementPage = nullptr;  // drawn above the welcome bonus
    engine::GameObject* ratePopup = nullptr;
    engine::GameObject* sharePopup = nullptr;
    engine::GameObject* languagesPopup = nullptr;
};

// `welcomeCoins` is the amount the welcome bonus shows.
PopupPages MakePopupPages(engine::GameObject& canvas, std::int32_t welcomeCoins);

}  // namespace game::scenes

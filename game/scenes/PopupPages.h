// The popups the remote configuration opens over any page: the user agreement and the welcome
// bonus of the first runs, and the rate and share popups of the level-complete page. They sit
// on a canvas of their own under `owner` (the Gameconfigs object, which survives scene loads),
// above the pages and below the ads and toasts, each hidden until it is opened.
#pragma once

#include <cstdint>

#include "engine/GameObject.h"

namespace game::scenes {

struct PopupPages {
    engine::GameObject* welcomeBonusPopup = nullptr;
    engine::GameObject* userAgreementPage = nullptr;  // drawn above the welcome bonus
    engine::GameObject* ratePopup = nullptr;
    engine::GameObject* sharePopup = nullptr;
};

inline constexpr int kPopupSortingOrder = 900;

// `welcomeCoins` is the amount the welcome bonus shows.
PopupPages MakePopupPages(engine::GameObject& owner, std::int32_t welcomeCoins);

}  // namespace game::scenes

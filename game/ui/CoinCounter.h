// Keeps a text showing the stored coin balance. Coins change from many places (rewards, videos,
// purchases, the result pages, popups over any page), and none of them knows which counters a
// page has; so each counter looks at the balance itself after the frame's updates and redraws
// only when it differs from what it shows.
//
//   text.gameObject().AddComponent<game::CoinCounter>();
#pragma once

#include "engine/Component.h"

namespace game {

class CoinCounter : public engine::Component {
protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Show();

    int shown_ = 0;
    bool showing_ = false;
};

}  // namespace game

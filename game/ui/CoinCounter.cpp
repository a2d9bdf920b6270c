#include "ui/CoinCounter.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "progress/GameEnumsManager.h"

namespace game {

void CoinCounter::OnEnable() {
    showing_ = false;
    Show();
}

void CoinCounter::LateUpdate() { Show(); }

void CoinCounter::Show() {
    auto* text = gameObject().GetComponent<engine::Text>();
    if (!text) return;
    const int balance = GameEnumsManager::TotalCoins();
    // A page may have written its own figure into the text; the stored balance wins.
    const std::string wanted = std::to_string(balance);
    if (showing_ && balance == shown_ && text->text == wanted) return;
    text->text = wanted;
    shown_ = balance;
    showing_ = true;
}

}  // namespace game

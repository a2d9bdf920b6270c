#include "pages/SettingsManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "pages/MenuManager.h"
#include "ui/SoundManager.h"
#include "progress/GameEnumsManager.h"
#include "remoteconfig/Gameconfigs.h"
#include "remoteconfig/OrchidMoreGames.h"

namespace game {

const engine::MethodTable& SettingsManager::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("OnButtonClickEvent", &SettingsManager::OnButtonClickEvent),
        engine::Method("UpdateCoinsText", &SettingsManager::UpdateCoinsText),
    }};
    return table;
}

void SettingsManager::Awake() { instance = this; }

void SettingsManager::Start() {
    if (auto* text = totalCoinsText.get()) text->text = std::to_string(GameEnumsManager::TotalCoins());
}

void SettingsManager::OnButtonClickEvent(const std::string& BtnName) {
    SoundManager::Click();
    if (BtnName == "CloseBtn") {
        if (OrchidMoreGames::instance) OrchidMoreGames::instance->EnableRandomMGIcon();
        if (MenuManager* menu = MenuManager::instance.get()) {
            if (auto* page = menu->menuPage.get()) page->SetActive(true);
        }
        gameObject().SetActive(false);
    }
    if (BtnName == "MoreGamesBtn") {
        engine::Log::Info("MoreGames Btn Clicked");
        if (Gameconfigs::instance) Gameconfigs::instance->ShowMoreGames();
    }
    if (BtnName == "LanguageBtn") {
        engine::Log::Info("Language Btn Clicked");
        if (Gameconfigs::instance) Gameconfigs::instance->OpenLocalizePopup();
    }
}

void SettingsManager::UpdateCoinsText(int coins) {
    const int balance = GameEnumsManager::AddCoins(coins);
    if (auto* text = totalCoinsText.get()) text->text = std::to_string(balance);
}

}  // namespace game

/*
 * Runs the main menu: shows the menu page and the balance at start, then sends each button press,
 * by the button's name, to a scene change, the settings panel or the remote configuration.
 * UpdateCoinsText changes the balance and refreshes the same label that Start fills.
 */
#include "pages/MenuManager.h"

#include "engine/MethodTable.h"
#include "progress/SceneChange.h"
#include "ui/SoundManager.h"
#include "progress/GameEnumsManager.h"
#include "progress/SceneNames.h"
#include "remoteconfig/Gameconfigs.h"
#include "remoteconfig/OrchidMoreGames.h"

namespace game {

const engine::MethodTable& MenuManager::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("OpenSettingsPage", &MenuManager::OpenSettingsPage),
        engine::Method("UpdateCoinsText", &MenuManager::UpdateCoinsText),
        engine::Method("OnButtonClickEvent", &MenuManager::OnButtonClickEvent),
    }};
    return table;
}

void MenuManager::Awake() { instance = this; }

void MenuManager::Start() {
    if (auto* page = menuPage.get()) page->SetActive(true);
    if (auto* text = totalCoinsText.get()) text->text = std::to_string(GameEnumsManager::TotalCoins());
    if (Gameconfigs::instance) Gameconfigs::instance->RunActions(Pagetype::menu, 1, 0);
}

void MenuManager::OpenSettingsPage() {
    if (auto* page = menuPage.get()) page->SetActive(false);
    if (auto* page = settingsPage.get()) page->SetActive(true);
}

void MenuManager::UpdateCoinsText(int coins) {
    // AddCoins hands back the balance after the change, so the label needs no second read.
    const int balance = GameEnumsManager::AddCoins(coins);
    if (auto* text = totalCoinsText.get()) text->text = std::to_string(balance);
}

// The tests are separate ifs on exact names: an unknown name still clicks and hides the icon, then
// does nothing more.
void MenuManager::OnButtonClickEvent(const std::string& BtnName) {
    SoundManager::Click();
    if (OrchidMoreGames::instance) OrchidMoreGames::instance->DisableRandomMGIcon();
    if (BtnName == "PlayBtn") SceneChange::Load(scenes::kLevelSelection);
    if (BtnName == "ModesBtn") SceneChange::Load(scenes::kModeSelection);
    // The string has to stay the same as the name registered in Methods().
    if (BtnName == "SettingsBtn") Invoke("OpenSettingsPage", 0.35f);
    Gameconfigs* config = Gameconfigs::instance.get();
    // Everything below needs the remote configuration; play, modes and settings are handled above
    // so that they work without it.
    if (!config) return;
    if (BtnName == "MoreGames") config->ShowMoreGames();
    if (BtnName == "AchievementBtn") config->ShowAchievement();
    if (BtnName == "LeaderboardBtn") config->ShowLeaderboard();
    if (BtnName == "LanguageBtn") config->OpenLocalizePopup();
    if (BtnName == "RateUsBtn") config->RateOurGame();
    if (BtnName == "FreeGiftBtn") config->ShowSocialRewardsPopup();
}

}  // namespace game

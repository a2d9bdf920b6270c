/*
 * Handles the settings panel: each press arrives by name in OnButtonClickEvent, which changes a
 * setting, swaps the panel for another page or calls the remote configuration. ShowSwitches copies
 * the settings in force onto the labels, both when the panel is enabled and after each press, so
 * the panel keeps no copy of them. The coin label is filled in Start and again by UpdateCoinsText.
 */
#include "pages/SettingsManager.h"

#include "engine/DisplaySettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "pages/MenuManager.h"
#include "ui/SoundManager.h"
#include "progress/GameEnumsManager.h"
#include "remoteconfig/Gameconfigs.h"
#include "remoteconfig/OrchidMoreGames.h"
#include "vehicle/VehicleSettings.h"
#include "i18n/Translate.h"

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

// Refreshing on each enable picks up a setting that changed while the panel was hidden.
void SettingsManager::OnEnable() { ShowSwitches(); }

void SettingsManager::ShowSwitches() {
    using vehicle::ControlType;
    const bool onScreen = vehicle::VehicleSettings::controlType() == ControlType::OnScreen;
    if (auto* text = controlTypeLabel.get()) text->text = onScreen ? i18n::Tr("CONTROLS: ON SCREEN") : i18n::Tr("CONTROLS: KEYS & PAD");
    if (auto* text = fullscreenLabel.get()) text->text = engine::DisplaySettings::fullscreen() ? i18n::Tr("FULLSCREEN: ON") : i18n::Tr("FULLSCREEN: OFF");
    if (auto* text = vsyncLabel.get()) text->text = engine::DisplaySettings::vsync() ? i18n::Tr("VSYNC: ON") : i18n::Tr("VSYNC: OFF");
}

void SettingsManager::OnButtonClickEvent(const std::string& BtnName) {
    SoundManager::Click();
    if (BtnName == "CloseBtn") {
        if (OrchidMoreGames::instance) OrchidMoreGames::instance->EnableRandomMGIcon();
        // The menu page comes back only if a MenuManager is present; the panel hides in either
        // case.
        if (MenuManager* menu = MenuManager::instance.get()) {
            if (auto* page = menu->menuPage.get()) page->SetActive(true);
        }
        gameObject().SetActive(false);
    }
    if (BtnName == "ControlTypeBtn") {
        using vehicle::ControlType;
        const bool onScreen = vehicle::VehicleSettings::controlType() == ControlType::OnScreen;
        // Any type other than OnScreen leads to OnScreen, so repeated presses alternate between
        // the two types named here.
        vehicle::VehicleSettings::SetControlType(onScreen ? ControlType::KeyboardGamepad : ControlType::OnScreen);
    }
    if (BtnName == "FullscreenBtn") engine::DisplaySettings::SetFullscreen(!engine::DisplaySettings::fullscreen());
    if (BtnName == "VsyncBtn") engine::DisplaySettings::SetVsync(!engine::DisplaySettings::vsync());
    // Without a controls page the panel stays open; hiding it anyway would leave neither of the
    // two on view.
    if (BtnName == "KeysBtn" && controlsPage) {
        controlsPage->SetActive(true);
        gameObject().SetActive(false);
    }
    // Has to follow the flips above: called earlier, it would put the old settings on the labels.
    ShowSwitches();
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

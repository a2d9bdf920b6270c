/*
 * Handles the buttons of the two exit popups: quitting, hiding a popup, and opening web pages for
 * rating or for promoted games. Methods() maps names to the handlers, so a handler missing from
 * that table cannot be found by name through it. The handlers keep no state between calls; the
 * popups, the store address and the Gameconfigs instance supply what they need.
 */
#include "pages/ExitPage.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "ui/SoundManager.h"
#include "remoteconfig/Gameconfigs.h"

namespace game {

const engine::MethodTable& ExitPage::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("Yes", &ExitPage::Yes),
        engine::Method("ExitWithInternet_NoBtnClicked", &ExitPage::ExitWithInternet_NoBtnClicked),
        engine::Method("CloseExitWithInternet", &ExitPage::CloseExitWithInternet),
        engine::Method("ExitWithoutInternet_NoBtnClicked", &ExitPage::ExitWithoutInternet_NoBtnClicked),
        engine::Method("CloseExitWithoutInternet", &ExitPage::CloseExitWithoutInternet),
        engine::Method("RateOurGameBtnClicked", &ExitPage::RateOurGameBtnClicked),
        engine::Method("Game1Clicked", &ExitPage::Game1Clicked),
        engine::Method("Game2Clicked", &ExitPage::Game2Clicked),
        engine::Method("Game3Clicked", &ExitPage::Game3Clicked),
        engine::Method("Game4Clicked", &ExitPage::Game4Clicked),
    }};
    return table;
}

void ExitPage::Start() { _instance = this; }

void ExitPage::OnEnable() { engine::Log::Info("time scale::", engine::Time::timeScale()); }
void ExitPage::OnDisable() { engine::Log::Info("time scale::", engine::Time::timeScale()); }

void ExitPage::Yes() {
    SoundManager::Click();
    engine::Application::Quit();
}

void ExitPage::ExitWithInternet_NoBtnClicked() {
    SoundManager::Click();
    CloseExitWithInternet();
}

// Deactivates only the popup object, not the object this component sits on; a handle with no
// object behind it is passed over.
void ExitPage::CloseExitWithInternet() {
    SoundManager::Click();
    if (auto* popup = exitWithInternetPopup.get()) popup->SetActive(false);
}

void ExitPage::ExitWithoutInternet_NoBtnClicked() {
    SoundManager::Click();
    CloseExitWithoutInternet();
}

void ExitPage::CloseExitWithoutInternet() {
    SoundManager::Click();
    if (auto* popup = exitwithoutInternetPopup.get()) popup->SetActive(false);
}

std::string ExitPage::StorePageUrl() const {
    // The parts are joined as they are, so storeAddress has to end with a slash, and the
    // application identifier selects the game's page.
    return storeAddress + "store/apps/details?id=" + engine::Application::identifier();
}

void ExitPage::RateOurGameBtnClicked() {
    SoundManager::Click();
    engine::Application::OpenURL(StorePageUrl());
}

namespace {

// A link the menu-ad document never filled is empty and opens nothing.
void OpenExitAdLink(int game) {
    // The click sounds before the checks, so a button without a link is still heard.
    SoundManager::Click();
    // Without a Gameconfigs instance there is no link to read, and the press ends here.
    if (!Gameconfigs::instance) return;
    const std::string& link = Gameconfigs::instance->ExitAdImgLink(game);
    if (!link.empty()) engine::Application::OpenURL(link);
}

}  // namespace

// Links are numbered from 1, matching ExitAdImgLink's argument, not from 0.
void ExitPage::Game1Clicked() { OpenExitAdLink(1); }
void ExitPage::Game2Clicked() { OpenExitAdLink(2); }
void ExitPage::Game3Clicked() { OpenExitAdLink(3); }
void ExitPage::Game4Clicked() { OpenExitAdLink(4); }

}  // namespace game

#include "pages/ExitPage.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "pages/SoundManager.h"

namespace game {

const engine::MethodTable& ExitPage::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("Yes", &ExitPage::Yes),
        engine::Method("ExitWithInternet_NoBtnClicked", &ExitPage::ExitWithInternet_NoBtnClicked),
        engine::Method("CloseExitWithInternet", &ExitPage::CloseExitWithInternet),
        engine::Method("ExitWithoutInternet_NoBtnClicked", &ExitPage::ExitWithoutInternet_NoBtnClicked),
        engine::Method("CloseExitWithoutInternet", &ExitPage::CloseExitWithoutInternet),
        engine::Method("RateOurGameBtnClicked", &ExitPage::RateOurGameBtnClicked),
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
    return storeAddress + "store/apps/details?id=" + engine::Application::identifier();
}

void ExitPage::RateOurGameBtnClicked() {
    SoundManager::Click();
    engine::Application::OpenURL(StorePageUrl());
}

}  // namespace game

#include "pages/ExitPage.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"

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

void ExitPage::Yes() { engine::Application::Quit(); }

void ExitPage::ExitWithInternet_NoBtnClicked() { CloseExitWithInternet(); }

void ExitPage::CloseExitWithInternet() {
    if (auto* popup = exitWithInternetPopup.get()) popup->SetActive(false);
}

void ExitPage::ExitWithoutInternet_NoBtnClicked() { CloseExitWithoutInternet(); }

void ExitPage::CloseExitWithoutInternet() {
    if (auto* popup = exitwithoutInternetPopup.get()) popup->SetActive(false);
}

std::string ExitPage::StorePageUrl() const {
    return storeAddress + "store/apps/details?id=" + engine::Application::identifier();
}

void ExitPage::RateOurGameBtnClicked() { engine::Application::OpenURL(StorePageUrl()); }

}  // namespace game

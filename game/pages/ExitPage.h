// The two exit pages the device's back key opens: one for when the game is online, one for
// when it is not. Both offer quitting, staying, and rating the game in the app store.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

class ExitPage : public engine::Component {
public:
    static inline engine::Handle<ExitPage> _instance;

    engine::Handle<engine::GameObject> exitWithInternetPopup;
    engine::Handle<engine::GameObject> exitwithoutInternetPopup;
    // The app store's address; the rate button opens this game's page there.
    std::string storeAddress = "https://play.google.com/";

    void Yes();  // quits the game
    void ExitWithInternet_NoBtnClicked();
    void CloseExitWithInternet();
    void ExitWithoutInternet_NoBtnClicked();
    void CloseExitWithoutInternet();
    void RateOurGameBtnClicked();
    // Open the promoted games' links of the menu-ad document (Gameconfigs' ExitAdImgLink1 to 4).
    void Game1Clicked();
    void Game2Clicked();
    void Game3Clicked();
    void Game4Clicked();
    // The address of this game's page in the app store.
    std::string StorePageUrl() const;

    const engine::MethodTable& Methods() const override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game

// A Gameconfigs and an OrchidMoreGames on plain objects in a harness scene, their popups and
// icons as named inactive objects, the ad mediator's interstitial counted through its hook.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Harness.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Graphic.h"
#include "remoteconfig/Gameconfigs.h"
#include "remoteconfig/OrchidMoreGames.h"
#include "remoteconfig/PageActionHooks.h"

namespace remoteconfigtest {

// Builds both components with everything they point at, so a test can call page actions straight
// away. The config and more pointers are null until SetUp has run and refer to components owned by
// the engine's objects, so the fixture frees neither.
struct RemoteConfigFixture : ::testing::Test {
    harness::Harness h;
    game::Gameconfigs* config = nullptr;
    game::OrchidMoreGames* more = nullptr;
    int interstitials = 0;
    std::int32_t loadingTime = 1000;  // keeps the first-run steps out of the way

    // Children of the two components' objects, which survive scene loads as in the game.
    static engine::GameObject& Popup(const std::string& name, engine::Component& owner) {
        engine::GameObject& go = engine::GameObject::Create(name, &owner.gameObject());
        go.SetActive(false);
        return go;
    }
    static engine::Image& ImageObject(const std::string& name, engine::Component& owner) {
        engine::GameObject& go = engine::GameObject::Create(name, &owner.gameObject());
        auto& image = go.AddComponent<engine::Image>();
        // Gives each picture a recognisable starting value, for example scene_Dot1 for the object
        // Dot1.
        image.sprite = "scene_" + name;
        return image;
    }

    void SetUp() override {
        // Installed before the components exist, so a request made in their very first frame is
        // counted as well. It captures this fixture and is valid just as long as the fixture
        // lives.
        game::PageActionHooks::Get().showInterstitialAd = [this] { ++interstitials; };
        // No document arrives: the tests set the fields a read would.
        auto& go = engine::GameObject::Create("Gameconfigs");
        config = &go.AddComponent<game::Gameconfigs>();
        config->xmlLink = "";
        config->loadingTime = loadingTime;
        config->NextSceneName = "MenuScene";
        // Unlike the popups this object starts active, because the menu action is expected to hide
        // it.
        config->loadingPage = &engine::GameObject::Create("LoadingCover", &go);
        config->welcomeBonusPopup = &Popup("WelcomeBonus", *config);
        config->UserAgreementPage = &Popup("UserAgreement", *config);
        config->ExitPageObj = &Popup("ExitPage", *config);
        config->ExitWithInternetObj = &Popup("ExitWithInternet", *config);
        config->RatePopup = &Popup("RatePopup", *config);
        config->SharePopup = &Popup("SharePopup", *config);
        config->RewardsPopup = &Popup("RewardsPopup", *config);
        config->LanguagesPopup = &Popup("LanguagesPopup", *config);
        config->menuAdPopup = &Popup("MenuAdPopup", *config);
        engine::Image& close = ImageObject("MenuAdCloseBtn", *config);
        // Starts at zero scale and hidden, so a test can tell that the button was both switched on
        // and grown to full size.
        close.gameObject().transform().SetLocalScale({0, 0, 1});
        close.gameObject().SetActive(false);
        config->menuAd_CloseBtn = &close;

        auto& moreObject = engine::GameObject::Create("OrchidMoreGames");
        more = &moreObject.AddComponent<game::OrchidMoreGames>();
        for (int i = 0; i < 4; ++i) {
            engine::Image& icon = ImageObject("Icon" + std::to_string(i + 1), *more);
            icon.gameObject().SetActive(false);
            more->moreGamesIcon[static_cast<std::size_t>(i)] = &icon.gameObject();
            more->dotObj[static_cast<std::size_t>(i)] = &ImageObject("Dot" + std::to_string(i + 1), *more).gameObject();
            // The four values run 0, -1000, -2000, -3000.
            more->val[static_cast<std::size_t>(i)] = -1000 * i;
        }
        more->lcAdObj = &Popup("LcAd", *more);
        more->moreGamesObj = &Popup("MoreGamesPanel", *more);
        more->allMoreGames = &engine::GameObject::Create("AllMoreGames", &moreObject);
        // The first frame runs after all the fields above are set. Stepping earlier would let the
        // components begin with null popups and the default loading time.
        h.Step();
    }

    int ActiveIcons() {
        int active = 0;
        for (const auto& icon : more->moreGamesIcon) active += icon->activeSelf() ? 1 : 0;
        return active;
    }

    // Holds the key for one frame and releases it for another. Without the second step, a
    // following call would find the key still down and no new press to react to.
    void PressBackKey() {
        h.engine().input().SetKey(engine::Key::Escape, true);
        h.Step();
        h.engine().input().SetKey(engine::Key::Escape, false);
        h.Step();
    }
};

}  // namespace remoteconfigtest

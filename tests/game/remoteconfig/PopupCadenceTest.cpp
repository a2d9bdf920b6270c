// How often the page actions interrupt the player: a rate or share popup never comes on top of
// an interstitial of the same page visit, and the menu ad comes up once a run, only over the
// menu page it was scheduled for.
#include <gtest/gtest.h>

#include "RemoteConfigFixture.h"
#include "adsdk/AdScreen.h"
#include "engine/SceneManager.h"

namespace {

using game::Pagetype;
using remoteconfigtest::RemoteConfigFixture;

// Sends page visits through RunActions and checks which popups are active once their delays have
// passed. SetUp replaces the page-action hooks with lambdas that read the fixture's own fields, so
// a test changes the ad network's answer or the menu's state by setting a field between visits.
// The rows of a test share one harness and one configuration, so each row has to clear what the
// one before it left open.
struct PopupCadence : RemoteConfigFixture {
    bool networkFills = true;  // whether an interstitial request puts an ad on screen
    bool menuPageUp = true;

    void SetUp() override {
        RemoteConfigFixture::SetUp();
        game::PageActionHooks::Get().showInterstitialAd = [this] {
            ++interstitials;
            if (!networkFills) return;
            adsdk::AdPresentation ad;
            ad.closeDelaySeconds = 0;
            adsdk::AdScreen::Get().Present(std::move(ad));
        };
        game::PageActionHooks::Get().menuPageShown = [this] { return menuPageUp; };
        engine::SceneTable::Register("Elsewhere", [](engine::SceneBuild&) {});
        config->showAds = 1;
        // Matches the 3 passed to RunActions below, so both popups are due in every row and only
        // the ad or the scene change can hold them back.
        config->RateData = {3};
        config->ShareData = {3};
    }
};

TEST_F(PopupCadence, ARateOrSharePopupNeverOpensInTheVisitOfAnInterstitial) {
    struct Case {
        const char* what;
        float levelCompleteSwitch;
        bool fills;
        bool leaveAfterHalfASecond;
        bool popupsOpen;
    };
    const Case cases[] = {
        {"an interstitial came up", 1, true, false, false},
        {"one was asked for but nothing showed", 1, false, false, true},
        {"the page asks for none", 0, true, false, true},
        {"the player left the page first", 0, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        config->adsInPageType = {0, 0, 0, c.levelCompleteSwitch, 0, 0};
        networkFills = c.fills;
        config->RatePopup->SetActive(false);
        config->SharePopup->SetActive(false);
        config->RunActions(Pagetype::levelcomplete, 3, 0);
        // The switch is 0 in the row that leaves, so no interstitial can explain the closed
        // popups: the scene change has to cancel them by itself.
        if (c.leaveAfterHalfASecond) {
            h.RunFor(0.5);
            h.LoadScene("Elsewhere");
        }
        h.RunFor(1.5);
        EXPECT_EQ(config->RatePopup->activeSelf(), c.popupsOpen);
        EXPECT_EQ(config->SharePopup->activeSelf(), c.popupsOpen);
        if (adsdk::AdScreen::Get().showing()) {
            ASSERT_TRUE(h.Press(adsdk::AdScreen::kCloseButtonName));
        }
        h.Step();
    }
}

TEST_F(PopupCadence, TheMenuAdOpensOnceARunAndOnlyOverTheMenuThatAskedForIt) {
    struct Visit {
        const char* what;
        bool goesToSettings;
        bool leavesTheScene;
        bool adOpens;
    };
    // In this order, in one run.
    const Visit visits[] = {
        {"the player opened the settings before the ad was due", true, false, false},
        {"the player went on to another scene", false, true, false},
        {"the player stayed on the menu", false, false, true},
        {"a later menu visit of the same run", false, false, false},
    };
    config->showMenuAd = 1;
    config->menuAdDelay = 1;
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.what);
        // The first visit leaves this false. In the second it stays true, so the scene change
        // alone must stop the ad.
        menuPageUp = true;
        config->RunActions(Pagetype::menu, 1, 0);
        h.RunFor(0.5);
        if (v.goesToSettings) menuPageUp = false;
        if (v.leavesTheScene) h.LoadScene("Elsewhere");
        // Together with the 0.5 s above this passes the 1 s menuAdDelay, so an ad that was not
        // cancelled would be open by now.
        h.RunFor(1);
        EXPECT_EQ(config->menuAdPopup->activeSelf(), v.adOpens);
        // Without this the ad opened by the third visit would still be active when the fourth is
        // checked.
        config->Close_MenuAd();
    }
}

}  // namespace

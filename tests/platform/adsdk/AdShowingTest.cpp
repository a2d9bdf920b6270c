// Showing: the full-screen page (close after its countdown, a rewarded video that pays only at
// its end, install through the link opener), what it blocks, and callbacks that stay safe.
#include "AdsWorld.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace {

using adstest::AdsWorld;
using adsdk::AdScreen;

// Both networks loaded with every kind of ad.
struct Loaded : AdsWorld {
    // The settings go in before the networks start, and the mediation's interstitial is asked for
    // explicitly. Running for the load delay lets the answers arrive, and clearing the journal
    // afterwards means a test reads just what its own steps caused.
    explicit Loaded(adsdk::NetworkSettings settings = {}) {
        Configure(settings);
        Start();
        mediation.LoadInterstitial();
        RunFor(settings.loadDelaySeconds);
        journal.clear();
    }
    // The vendor network's list of house ads, each loaded and closable at once.
    void UseHouseAds(const std::vector<adsdk::HouseAd>& games) {
        // Only the vendor network changes: the mediation keeps its own cards and the delays given
        // to the constructor, so a test can compare the two.
        vendor.SetHouseAds(games);
        adsdk::NetworkSettings quick;
        quick.closeDelaySeconds = 0;
        quick.loadDelaySeconds = 0;
        vendor.Configure(quick);
    }
};

// Both networks show through the same screen, so one script of steps runs for each, and the cases
// differ in the call that shows the ad and in what the listener is told.
TEST(AdShowing, AnInterstitialOffersItsCloseButtonAfterTheCountdownAndClosesThroughIt) {
    struct Case {
        const char* name;
        std::function<void(AdsWorld&)> show;
        std::vector<std::string> onShow;
        std::string onClose;
    };
    const Case cases[] = {
        {"mediation", [](AdsWorld& w) { w.mediation.ShowInterstitial(); },
         {"interstitial opened", "interstitial show succeeded"}, "interstitial closed"},
        {"vendor", [](AdsWorld& w) { w.vendor.Show(adstest::kVideo); }, {"vendor start video"},
         "vendor finish video Finished"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loaded w;  // closes after 3 s
        c.show(w);
        // The opening is told on a frame after the call, so the journal is read once a frame has
        // passed.
        w.Step();
        EXPECT_EQ(w.journal, c.onShow);
        EXPECT_TRUE(w.h.IsActive(AdScreen::kPageName));
        EXPECT_FALSE(w.h.IsActive(AdScreen::kCloseButtonName));
        EXPECT_EQ(w.h.TextOf("AdCountdownLabel"), "Close in 3");
        // About 0.9 s of the 3 are left here and the label says 1, so it rounds up and does not
        // show 0 while the button is still hidden.
        w.RunFor(2.1f);
        EXPECT_EQ(w.h.TextOf("AdCountdownLabel"), "Close in 1");
        EXPECT_FALSE(w.h.IsActive(AdScreen::kCloseButtonName));
        // Brings the total to just over 3.1 s, past the delay with some frames to spare.
        w.RunFor(1);
        ASSERT_TRUE(w.h.IsActive(AdScreen::kCloseButtonName));
        EXPECT_FALSE(w.h.IsActive("AdCountdown"));

        w.journal.clear();
        // The pointer is driven by hand instead of through Press, so that the frame of the tap and
        // the frame of the answer can be looked at one by one.
        engine::InputState& input = w.h.engine().input();
        input.pointerPosition = w.CentreOf(AdScreen::kCloseButtonName);
        input.SetPointerButton(0, true);
        w.Step();
        input.SetPointerButton(0, false);
        w.Step();  // the tap lands in this frame; the page goes at its end
        EXPECT_TRUE(w.journal.empty()) << "the close is told on a later frame than the tap";
        // The screen is already free although the listener has not heard of it yet, so the two
        // have to be checked apart.
        EXPECT_FALSE(w.screen.showing());
        w.Step();
        EXPECT_EQ(w.journal, std::vector<std::string>{c.onClose});
        // FindAny sees inactive objects too, so null means the page is gone and not merely hidden.
        EXPECT_EQ(w.h.FindAny(AdScreen::kPageName), nullptr);
    }
}

TEST(AdShowing, ARewardedVideoPaysOnceAndOnlyWhenWatchedToItsEnd) {
    struct Case {
        const char* name;
        std::function<void(AdsWorld&)> show;
        float closeAfter;  // seconds into the 4 s video
        std::vector<std::string> heard;
    };
    // Availability goes false before the opening is told, because showing uses up the loaded
    // video.
    const std::vector<std::string> mediationOpening{"availability false", "rewarded opened", "rewarded started"};
    auto mediation = [](AdsWorld& w) { w.mediation.ShowRewardedVideo(); };
    auto vendor = [](AdsWorld& w) { w.vendor.Show(adstest::kRewardedVideo); };
    // `lines` is taken by value, so each case extends its own copy and the shared opening stays as
    // it is.
    auto with = [](std::vector<std::string> lines, std::vector<std::string> more) {
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    };
    const Case cases[] = {
        {"mediation, closed early", mediation, 2, with(mediationOpening, {"rewarded closed"})},
        {"mediation, closed a frame before the end", mediation, 4 - 1.5f / 60,
         with(mediationOpening, {"rewarded closed"})},
        {"mediation, watched", mediation, 6,
         with(mediationOpening, {"rewarded ended", "rewarded 5 Coins", "rewarded closed"})},
        {"vendor, closed early", vendor, 2, {"vendor start rewardedVideo", "vendor finish rewardedVideo Skipped"}},
        {"vendor, watched", vendor, 6, {"vendor start rewardedVideo", "vendor finish rewardedVideo Finished"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adsdk::NetworkSettings settings;
        // The page can be closed from its first frame, which the early cases need: with the
        // default delay a press at 2 s would find no button.
        settings.closeDelaySeconds = 0;
        settings.videoSeconds = 4;
        Loaded w(settings);
        w.mediation.SetRewardPlacement({"LevelEnd", "Coins", 5});
        // The game pauses itself during the video; the video plays on.
        engine::Time::SetTimeScale(0);
        c.show(w);
        w.RunFor(c.closeAfter);
        w.h.Press(AdScreen::kCloseButtonName);
        // The close is told on a later frame than the press, so the journal is complete only after
        // these steps.
        w.Step(2);
        // The whole journal is compared, so a second payment, or one on an early close, would show
        // as an extra line. For the watched case it also fixes the order: ended, paid, closed.
        EXPECT_EQ(w.journal, c.heard);
        // The ad must leave the game's pause alone, neither resuming time to play its video nor
        // resetting it on close.
        EXPECT_EQ(engine::Time::timeScale(), 0);
    }
}

TEST(AdShowing, TheRewardedPageShowsTheVideosProgressAndTheEarnedReward) {
    adsdk::NetworkSettings settings;
    settings.videoSeconds = 10;
    Loaded w(settings);
    w.mediation.ShowRewardedVideo();
    w.RunFor(5);
    auto* bar = w.h.Find("AdProgress")->GetComponent<engine::Image>();
    // Half of the 10 s video has passed. The tolerance of 0.01 stands for 0.1 s, or six frames.
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.01f);
    EXPECT_EQ(w.h.TextOf("AdProgressLabel"), "Reward in 5 s");
    w.RunFor(5);
    // Compared exactly: the run may overshoot 10 s by a frame, so the fill has to stop at 1. The
    // pointer from above is used again, so the page must keep the same bar for the whole video.
    EXPECT_EQ(bar->fillAmount, 1.0f);
    EXPECT_EQ(w.h.TextOf("AdProgressLabel"), "Reward earned \u2713");
    EXPECT_TRUE(w.screen.showing()) << "the page waits for the player to close it";
}

// A video plays only while the player can see it: a window without the focus holds it.
TEST(AdShowing, AVideoWaitsWhileTheWindowHasLostTheFocus) {
    adsdk::NetworkSettings settings;
    settings.videoSeconds = 10;
    Loaded w(settings);
    w.mediation.ShowRewardedVideo();
    w.RunFor(3);
    auto* bar = w.h.Find("AdProgress")->GetComponent<engine::Image>();
    const float played = bar->fillAmount;
    w.h.engine().input().focused = false;
    // Twice the length of the video, so if it ran at all without the focus it would have reached
    // its end.
    w.RunFor(20);
    // Exact equality, as not even one frame may be counted while the focus is away.
    EXPECT_EQ(bar->fillAmount, played);
    EXPECT_NE(w.h.TextOf("AdProgressLabel"), "Reward earned \u2713");
    w.h.engine().input().focused = true;
    // With the 3 s already played this makes 10.1 s, so the end is reached only if those first
    // seconds were kept.
    w.RunFor(7.1);
    EXPECT_EQ(w.h.TextOf("AdProgressLabel"), "Reward earned \u2713") << "and goes on once the player is back";
}

TEST(AdShowing, WhileAnAdShowsTapsBelowItReachNothingAndAfterwardsTheyReachThePage) {
    Loaded w;
    // The mediation needs a house ad here because its own card has no install button to tap.
    w.mediation.SetHouseAds({{"Canyon Hop", "Jump the gorge", "", "https://example.org/canyon", {}}});
    // A game page whose button covers the whole screen.
    engine::GameObject& page = engine::GameObject::Create("GamePage");
    page.AddComponent<engine::Canvas>().sortingOrder = 5000;
    auto& below = engine::GameObject::Create("GameBtn", &page);
    below.AddComponent<engine::Image>();
    // The button fills the screen, so a tap that gets past the ad is counted wherever it lands.
    below.GetComponent<engine::RectTransform>()->Stretch();
    int clicks = 0;
    below.AddComponent<engine::Button>().AddListener([&] { ++clicks; });
    w.screen.SetLook([] {
        adsdk::AdLook look;
        // The page sorts at 5000, so without this look the order of the two canvases would not be
        // fixed by the test.
        look.sortingOrder = 6000;  // above that page
        return look;
    }());

    w.mediation.ShowInterstitial();
    w.Step();
    // Points in the middle and far out, so the ad has to block the screen beyond its visible card
    // as well.
    for (engine::Vec2 point : {engine::Vec2{640, 360}, engine::Vec2{5, 5}, engine::Vec2{1275, 715}}) {
        w.Tap(point);
    }
    w.TapOn(adsdk::AdScreen::kInstallButtonName);
    EXPECT_EQ(clicks, 0);

    w.RunFor(3);
    w.TapOn(AdScreen::kCloseButtonName);
    w.Tap({640, 360});
    // One click for two taps: the tap that closes the ad must not fall through to the page, while
    // the next one must reach it.
    EXPECT_EQ(clicks, 1);

    // A banner leaves the rest of the screen to the page.
    w.mediation.LoadBanner(adsdk::BannerPosition::Top);
    w.RunFor(0.5f);
    ASSERT_TRUE(w.screen.bannerShown(adsdk::BannerPosition::Top));
    // Away from the banner, which takes taps on its own area alone.
    w.Tap({640, 600});
    EXPECT_EQ(clicks, 2);
}

TEST(AdShowing, TheAdTakesTheBackKeyAndClosesOnItOnceItMayClose) {
    Loaded w;
    struct BackReader : engine::Component {
        int presses = 0;
        // GetKeyDown is true in the frame the key goes down, so each press adds 1 and holding the
        // key adds nothing.
        void Update() override { presses += engine::Input::GetKeyDown(engine::Key::Escape); }
    };
    auto& page = engine::GameObject::Create("GamePage").AddComponent<BackReader>();
    engine::InputState& input = w.h.engine().input();
    // Press and release get a frame each, as a key set and cleared within one frame might not be
    // seen.
    auto pressBack = [&] {
        input.SetKey(engine::Key::Escape, true);
        w.Step();
        input.SetKey(engine::Key::Escape, false);
        w.Step();
    };
    w.mediation.ShowInterstitial();
    w.Step();
    pressBack();
    EXPECT_TRUE(w.screen.showing()) << "not before the close button shows";
    w.RunFor(3);
    // Pressed without a release, to see what happens to the rest of a press after it has closed
    // the ad.
    input.SetKey(engine::Key::Escape, true);
    w.Step();
    EXPECT_FALSE(w.screen.showing());
    w.Step(3);  // still held: no second press reaches the page
    input.SetKey(engine::Key::Escape, false);
    w.Step();
    // Covers both presses so far: the early one that closed nothing and the one that closed the
    // ad. The ad keeps the key from the page in either case.
    EXPECT_EQ(page.presses, 0);
    EXPECT_TRUE(w.Has("interstitial closed"));
    pressBack();
    EXPECT_EQ(page.presses, 1);
}

TEST(AdShowing, HouseAdsShowInTurnAndInstallOpensTheGamesLink) {
    Loaded w;
    const std::vector<adsdk::HouseAd> games{
        {"Canyon Hop", "Jump the gorge", "", "https://example.org/canyon", {0.6f, 0.3f, 0.2f, 1}},
        {"Harbour Dash", "Race the tide", "water", "https://example.org/harbour", {}},
    };
    w.UseHouseAds(games);

    std::vector<std::string> titles;
    // Three shows for two ads, so the third proves that the turn wraps round to the first.
    for (int show = 0; show < 3; ++show) {
        w.vendor.Show(adstest::kVideo);
        w.Step();
        titles.push_back(w.h.TextOf("AdTitle"));
        // Checked on the second ad since it is the one with an image. Tapping Install in just one
        // round shows below that the link opened belongs to the ad on screen.
        if (show == 1) {
            EXPECT_EQ(w.h.Find("AdArtwork")->GetComponent<engine::Image>()->sprite, "water");
            w.TapOn(AdScreen::kInstallButtonName);
        }
        w.h.Press(AdScreen::kCloseButtonName);
        // Gives the close time to be told and the next ad, which has no load delay, time to be
        // ready for the next round.
        w.Step(2);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Canyon Hop", "Harbour Dash", "Canyon Hop"}));
    EXPECT_EQ(w.h.openedUrls(), std::vector<std::string>{"https://example.org/harbour"});

    // With no list the network shows its own card, which has nothing to install.
    w.mediation.ShowInterstitial();
    w.Step();
    EXPECT_EQ(w.h.TextOf("AdTitle"), "More games");
    EXPECT_EQ(w.h.Find(AdScreen::kInstallButtonName), nullptr);
}

TEST(AdShowing, AnImageThatIsNotAPlainTextureNameShowsTheAdsColourInstead) {
    Loaded w;
    // In place before the list is handed over, so a warning is caught whether it is written then
    // or when the ad is shown.
    engine::LogCapture log;
    std::vector<adsdk::HouseAd> games;
    // A path that climbs, an absolute path, a name with a folder and a name starting with a dot
    // are all turned down; the plain last name shows that others still get through.
    for (const char* image : {"../../etc/passwd", "/home/player/secret.png", "textures/road", ".hidden", "road"}) {
        games.push_back({image, "", image, "https://example.org/game", {}});
    }
    w.UseHouseAds(games);
    std::vector<std::string> sprites;
    // Ads come in list order, so one show for each lines the sprites up with the images above.
    for (std::size_t show = 0; show < games.size(); ++show) {
        w.vendor.Show(adstest::kVideo);
        w.Step();
        sprites.push_back(w.h.Find("AdArtwork")->GetComponent<engine::Image>()->sprite);
        w.h.Press(AdScreen::kCloseButtonName);
        w.Step(2);
    }
    EXPECT_EQ(sprites, (std::vector<std::string>{"", "", "", "", "road"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "../../etc/passwd"));
}

TEST(AdShowing, InstallAndBannerTapsAreToldAsClicks) {
    const std::vector<adsdk::HouseAd> game{{"Canyon Hop", "Jump the gorge", "", "https://example.org/canyon", {}}};
    Loaded w;
    // Set after the ads have loaded, so the card has to be picked when an ad is shown and not when
    // it loads.
    w.mediation.SetHouseAds(game);
    w.mediation.ShowRewardedVideo();
    w.Step();
    w.TapOn(AdScreen::kInstallButtonName);
    // The click, like the close, is told on a later frame than the tap.
    w.Step();
    EXPECT_TRUE(w.Has("rewarded clicked"));
    w.RunFor(3);
    w.h.Press(AdScreen::kCloseButtonName);
    w.mediation.ShowInterstitial();
    w.Step();
    w.TapOn(AdScreen::kInstallButtonName);
    w.Step();
    EXPECT_TRUE(w.Has("interstitial clicked"));
    w.RunFor(3);
    w.h.Press(AdScreen::kCloseButtonName);

    w.mediation.LoadBanner(adsdk::BannerPosition::Bottom);
    w.RunFor(0.5f);
    w.TapOn(AdScreen::BannerName(adsdk::BannerPosition::Bottom));
    w.Step();
    EXPECT_TRUE(w.Has("banner clicked"));
    EXPECT_TRUE(w.Has("banner left application"));
    // One link for each of the three taps, so neither showing an ad nor closing it opens anything.
    EXPECT_EQ(w.h.openedUrls().size(), 3u);
    w.mediation.HideBanner();
    w.Step();
    EXPECT_FALSE(w.screen.bannerShown(adsdk::BannerPosition::Bottom));
}

TEST(AdShowing, AnAdStaysUpAcrossASceneLoad) {
    Loaded w;
    // An empty scene is enough: what matters is that the active scene changes while the page is
    // up.
    engine::SceneTable::Register("Elsewhere", [](engine::SceneBuild&) {});
    w.mediation.ShowInterstitial();
    w.Step();
    engine::SceneManager::LoadScene("Elsewhere");
    // A requested scene becomes active with a frame step, so the load is done before the name is
    // checked.
    w.Step(2);
    ASSERT_EQ(w.h.ActiveSceneName(), "Elsewhere");
    EXPECT_TRUE(w.h.IsActive(AdScreen::kPageName));
    // The countdown has to go on in the new scene for the close button to appear.
    w.RunFor(3);
    w.TapOn(AdScreen::kCloseButtonName);
    EXPECT_FALSE(w.screen.showing());
}

TEST(AdCallbacks, AListenerDestroyedBeforeItsAnswerIsSkipped) {
    // The plain world is used, not the loaded one, because the answers must still be on their way
    // when the listener goes.
    AdsWorld w;
    w.Start();
    w.mediation.LoadInterstitial();
    engine::GameObject::Destroy(&w.listener->gameObject());
    w.Step();  // destroyed at the end of this frame, long before the answers
    w.RunFor(1);
    EXPECT_TRUE(w.journal.empty());
    // Loading does not depend on anyone listening: both networks end up ready although nobody was
    // told.
    EXPECT_TRUE(w.mediation.IsInterstitialReady());
    EXPECT_TRUE(w.vendor.IsReady(adstest::kVideo));
}

TEST(AdCallbacks, AHandlerMayShowAnAdFromTheAnswerItIsGiven) {
    AdsWorld w;
    // Subscribed before Init so that the first answer finds the handler, which then calls back
    // into the network while the event is still being delivered.
    w.mediation.events.interstitialReady.Subscribe(*w.listener, [&] { w.mediation.ShowInterstitial(); });
    w.mediation.Init("app-key");
    w.mediation.LoadInterstitial();
    w.RunFor(0.5f);
    EXPECT_TRUE(w.screen.showing());
    w.Step();
    EXPECT_TRUE(w.Has("interstitial opened"));
    w.RunFor(3);
    w.h.Press(AdScreen::kCloseButtonName);
    // The mediation's ad has to be closed before the vendor's part starts, since both share one
    // screen.
    w.Step();

    struct Replay : engine::Component, adsdk::VendorAdListener {
        // Asks to show every placement that becomes ready, so the second request comes while the
        // first ad is already up.
        void OnAdReady(const std::string& id) override { adsdk::VendorAdNetwork::Get().Show(id); }
        void OnAdError(const std::string&) override {}
        void OnAdStart(const std::string&) override {}
        void OnAdFinish(const std::string&, adsdk::ShowResult) override {}
    };
    w.vendor.AddListener(engine::GameObject::Create("Replay").AddComponent<Replay>());
    w.vendor.Initialize("game-id", false);
    w.RunFor(0.5f);
    EXPECT_TRUE(w.screen.showing()) << "the first placement ready is shown, the second finds it showing";
    w.Step();
    EXPECT_TRUE(w.Has("vendor start rewardedVideo"));
    // The refused show is answered through the same finish callback with Failed, and the ad
    // already on screen stays.
    EXPECT_TRUE(w.Has("vendor finish video Failed"));
}

}  // namespace

// The ads the simulated networks show are the maker's other games from the configuration
// document's more-games list, never this game.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Harness.h"
#include "adsdk/AdScreen.h"
#include "adsdk/MediationNetwork.h"
#include "engine/Prefs.h"
#include "remoteconfig/OrchidMoreGames.h"
#include "remoteconfig/PromotedHouseAds.h"

namespace {

// Follows the promoted games from the configuration's parallel lists of card addresses and store
// links to the ad on screen. The first test calls the two conversion functions directly with
// made-up fields. The second starts the game from Splash, waits for the cards to be downloaded,
// then loads and shows interstitials through the mediation network and reads title, artwork and
// opened link back from the scene.
TEST(PromotedHouseAds, NamesComeFromTheCardsAndThisGameIsLeftOut) {
    struct Name {
        const char* address;
        const char* name;
    };
    // Only the last part of the path counts, without its query and extension; a run of dashes or
    // underscores becomes one space and each word gets a capital. So "cliff__hopper.png" gives
    // "Cliff Hopper", and an address that ends in a slash gives an empty name.
    for (const Name& n : {Name{"images/rivet_racer.png", "Rivet Racer"},
                          Name{"https://cards.example.org/a/tugboat-tycoon.jpg?v=2", "Tugboat Tycoon"},
                          Name{"cliff__hopper.png", "Cliff Hopper"}, Name{"https://example.org/", ""}}) {
        EXPECT_EQ(game::GameNameFromCardAddress(n.address), n.name) << n.address;
    }

    game::MoreGamesDocumentFields fields;
    // Entry i of this list, link i + 1 and entry i of the card files belong to the same game. Slot
    // 2 links to the game's own id and slot 3 has no link, so slots 1 and 4 remain, in that order.
    fields.moreGamesUrl = {"images/rivet_racer.png", "images/own.png", "", "images/signal_line.png"};
    fields.MoreGamesImgLink1 = "https://store.example/details?id=com.example.rivet";
    fields.MoreGamesImgLink2 = "https://store.example/details?id=com.rampline.game";
    fields.MoreGamesImgLink4 = "https://store.example/details?id=com.example.signal";
    const auto ads = game::PromotedHouseAds(fields, {"/data/card1.png", "", "", ""}, "com.rampline.game");
    ASSERT_EQ(ads.size(), 2u) << "this game's own link and a game without a link are left out";
    EXPECT_EQ(ads[0].name, "Rivet Racer");
    EXPECT_EQ(ads[0].imageFile, "/data/card1.png");
    EXPECT_EQ(ads[0].link, fields.MoreGamesImgLink1);
    EXPECT_EQ(ads[1].name, "Signal Line");
    EXPECT_EQ(ads[1].imageFile, "") << "its card has not arrived: the ad shows its colour";
}

// The game as it starts, on the bundled configuration host.
TEST(PromotedHouseAds, InterstitialsShowTheConfiguredGamesWithTheirCardsAndInstallOpensTheirLinks) {
    harness::Harness h;
    engine::Prefs::SetString("useragreement", "true");
    engine::Prefs::SetString("welcomeBonus", "true");
    h.LoadScene("Splash");
    ASSERT_TRUE(h.RunUntilScene("MenuScene", 2));
    h.RunFor(1.5);  // the more-games read
    ASSERT_TRUE(game::OrchidMoreGames::instance);
    game::OrchidMoreGames& more = *game::OrchidMoreGames::instance;
    // The cards arrive from a worker thread, on real time.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Stepping alone could run through simulated time before the worker has finished, hence the
    // short real sleeps. If the deadline passes, the loop just ends and the artwork checks below
    // report the failure.
    while (more.MoreGamesImg4->sprite.find("remoteimages") == std::string::npos &&
           std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        h.Step();
    }

    // With both delays at zero, a few steps are enough for an ad to load and for its close button
    // to work.
    adsdk::NetworkSettings quick;
    quick.closeDelaySeconds = 0;
    quick.loadDelaySeconds = 0;
    auto& network = adsdk::MediationNetwork::Get();
    network.Configure(quick);
    std::vector<std::string> titles;
    for (int show = 0; show < 4; ++show) {
        network.LoadInterstitial();
        h.Step(2);
        network.ShowInterstitial();
        h.Step();
        ASSERT_TRUE(adsdk::AdScreen::Get().showing()) << "show " << show;
        titles.push_back(h.TextOf("AdTitle"));
        const std::string art = h.FindAny("AdArtwork")->GetComponent<engine::Image>()->sprite;
        EXPECT_NE(art.find("remoteimages"), std::string::npos) << "the game's own card: " << art;
        // Pressed in the first round only, so the first opened address must belong to the first
        // game in the list.
        if (show == 0) {
            ASSERT_TRUE(h.Press(adsdk::AdScreen::kInstallButtonName));
        }
        ASSERT_TRUE(h.Press(adsdk::AdScreen::kCloseButtonName));
        h.Step(2);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Rivet Racer", "Cliff Hopper", "Alley Sprint", "Tugboat Tycoon"}));
    ASSERT_FALSE(h.openedUrls().empty());
    EXPECT_EQ(h.openedUrls().front(), more.MoreGamesImgLink1);
}

}  // namespace

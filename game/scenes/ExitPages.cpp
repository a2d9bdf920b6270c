/*
 * Builds the two pages that ask whether the player really wants to quit, one for online play with
 * four promoted games and one for offline play. Both come from the same popup builder and share a
 * single ExitPage component on their common root, which receives the clicks. Both start hidden.
 * ExitPage gets pointers to the two pages, and the caller gets the same pointers along with the
 * game images.
 */
#include "scenes/ExitPages.h"

#include <string>

#include "pages/ExitPage.h"
#include "remoteconfig/RemoteSettings.h"
#include "ui/PageLayout.h"

namespace game::scenes {

using namespace ui;

namespace {

using engine::Color;
using engine::GameObject;

// One exit page: the question, and quitting, staying or rating the game, on a card of `size`
// (the larger one has room for the promoted games). Returns the card; the page is its parent.
GameObject& BuildExitPopup(GameObject& root, ExitPage& exit, const std::string& name, const std::string& note,
                           const std::string& noMethod, engine::Vec2 size) {
    GameObject& popup = MakePageRoot(root, name);
    MakeDimCover(popup);
    engine::Image& card = MakePanel(popup, name + "Card", kCentre, {0, 0}, size, palette::kSheet, 28);
    GameObject& body = card.gameObject();
    MakeText(body, name + "Title", "Leaving already?", kTop, {0, -60}, {560, 64}, 44, palette::kAccent).bold = true;
    MakeText(body, name + "Note", note, kTop, {0, -124}, {800, 50}, 26, palette::kMuted);
    MakeBoundButton(body, name + "RateBtn", "RATE US", kBottom, {0, 164}, {300, 70}, exit, "RateOurGameBtnClicked", {},
                    28, palette::kCoin);
    MakeBoundButton(body, name + "YesBtn", "QUIT", kBottom, {-140, 70}, {240, 74}, exit, "Yes", {}, 30,
                    Color{0.85f, 0.28f, 0.25f}, palette::kText);
    // The method for staying is the one binding that differs between the two pages; quitting and
    // rating call the same methods from both.
    engine::Button& stay =
        MakeBoundButton(body, name + "NoBtn", "KEEP RIDING", kBottom, {140, 70}, {240, 74}, exit, noMethod, {}, 26,
                        palette::kGo, palette::kText);
    stay.focusFirst = true;
    popup.SetActive(false);
    // The card is returned and not the page, because the online page adds its game images to it.
    return body;
}

// Goes from the card back to its page. This holds as long as the card is a direct child of the
// page, as BuildExitPopup makes it.
GameObject& PageOf(GameObject& card) { return card.transform().parent()->gameObject(); }

}  // namespace

ExitPages BuildExitPages(GameObject& canvas) {
    GameObject& root = MakePageRoot(canvas, "ExitPages");
    auto& exit = root.AddComponent<ExitPage>();
    exit.storeAddress = RemoteSettings::Current().storeAddress;
    ExitPages pages;
    GameObject& card = BuildExitPopup(root, exit, "ExitWithInternet", "Before you go, try one of our other games:",
                                      "ExitWithInternet_NoBtnClicked", {1040, 600});
    pages.withInternet = &PageOf(card);
    // Slots 0 to 3 are centred at x -360, -120, 120 and 360. At 224 wide they leave gaps of 16,
    // and the row ends at 472, inside the card's half width of 520. Object and method names count
    // from 1, so slot 0 calls "Game1Clicked".
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        engine::Image& game = MakeImage(card, "ExitAdImg" + n, kCentre, {-360.0f + 240.0f * static_cast<float>(i), 40},
                                        {224, 126}, engine::Color::White());
        // All four slots start with the same picture; the pointers stored in pages.games let the
        // caller change each one.
        game.sprite = "house_card";
        game.cornerRadius = 10;
        game.gameObject().AddComponent<engine::Button>().Bind(exit, "Game" + n + "Clicked");
        pages.games[static_cast<std::size_t>(i)] = &game;
    }
    pages.withoutInternet = &PageOf(BuildExitPopup(root, exit, "ExitWithoutInternet",
                                                   "You are offline; your progress is kept on this device.",
                                                   "ExitWithoutInternet_NoBtnClicked", {640, 400}));
    // Set after both pages are built, since the component is created before them.
    exit.exitWithInternetPopup = pages.withInternet;
    exit.exitwithoutInternetPopup = pages.withoutInternet;
    return pages;
}

}  // namespace game::scenes

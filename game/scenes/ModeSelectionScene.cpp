// Scene "ModeSelection": four mode cards (free roam, career, multiplayer, special event), the
// coin balance and the way back to the menu. The special event opens once its countdown is over.
#include <string>
#include <string_view>

#include "engine/ui/RectTransform.h"
#include "pages/ModeSelectManager.h"
#include "progress/LevelCatalog.h"
#include "replay/ReplayFiles.h"
#include "rewards/SpecialEvent.h"
#include "scenes/LayoutPictureFiles.h"
#include "ui/PageLayout.h"
#include "scenes/SceneBuilders.h"
#include "ui/ShopKit.h"
#include "uianim/PageEntrances.h"
#include "i18n/Translate.h"

namespace game::scenes {

using namespace ui;

namespace {

using engine::Color;
using engine::GameObject;

constexpr const char* kSpecialEventTimerKey = "specialEventTimer";

// One row of the card table. `button` is more than a name: it prefixes the names of the card's
// children, and BuildModeSelection compares it to pick out the special event and multiplayer
// cards, so a rename has to be made there too.
struct ModeCard {
    const char* button;
    const char* title;
    // Empty means the text is worked out when the page is built.
    const char* blurb;
    Color face;
    const char* picture;  // the layout the card shows
};
// Table order is screen order from left to right, and the second entry takes the first focus.
const ModeCard kCards[] = {
    {"SinglePlayerSelectBtn", i18n::N_("FREE ROAM"), i18n::N_("Ride a city, snow or desert theme and beat the target score."),
     Color{0.2f, 0.55f, 0.85f}, "city1"},
    {"CareerModeBtn", i18n::N_("CAREER"), "", palette::kGo, "level03"},  // the blurb counts the levels (CareerBlurb)
    {"MultiplayerSelectBtn", i18n::N_("MULTIPLAYER"), "", Color{0.6f, 0.36f, 0.85f}, "city2"},  // GhostRaceBlurb
    {"SpecialEventBtn", i18n::N_("SPECIAL EVENT"), i18n::N_("One of the five hardest levels, picked at random."),
     Color{0.9f, 0.42f, 0.2f}, "level15"},
};
constexpr engine::Vec2 kCardSize{270, 390};
constexpr engine::Vec2 kPictureSize{250, 117};

// Counts the catalogue's levels at build time, so the card stays right when levels are added. The
// count is passed twice: once to choose singular or plural, once to fill the braces.
std::string CareerBlurb() {
    const int count = LevelCatalog::Count();
    return i18n::Fill(i18n::TrN("{} level of ramps and gaps against the clock.",
                                "{} levels of ramps and gaps against the clock.", count),
                      count);
}

// The special-event entry waits out its countdown on every opening of the page. The countdown
// is the entry's first text: the button's own label, moved into the pill and drawn over it.
void AddSpecialEventCountdown(GameObject& entry) {
    engine::Text& label = *entry.GetComponentInChildren<engine::Text>(true);
    // The same anchor, offset and size as the special card's pill, so the countdown sits exactly
    // on it; change both together.
    label.GetComponent<engine::RectTransform>()->Place(kBottom, {0, 48}, {210, 48});
    label.fontSize = 24;
    label.color = palette::kText;
    label.transform().SetAsLastSibling();
    auto& event = entry.AddComponent<SpecialEvent>();
    event.myTimerPref = kSpecialEventTimerKey;
}

// The multiplayer card races friends' ghosts; without any it says how to get one.
std::string GhostRaceBlurb() {
    // Counts shared runs, not opponents: with 5 files the text still offers up to three ghosts and
    // then says "5 shared runs."
    const int shared = replay::SharedReplayCount();
    if (shared == 0) return i18n::Tr("Race a friend's ghost: put their shared replay in replays/shared in the data folder.");
    return i18n::Tr("Race up to three friends' ghosts.") + " " +
           i18n::Fill(i18n::TrN("{} shared run.", "{} shared runs.", shared), shared);
}

}  // namespace

void BuildModeSelection(engine::SceneBuild& build) {
    build.AddStep([](engine::Scene& scene) {
        GameObject& canvas = MakePageCanvas(scene);
        GameObject& page = MakePageRoot(canvas, "ModeSelectionPage");
        auto& manager = page.AddComponent<ModeSelectManager>();
        auto& entrance = page.AddComponent<ModeSelection_TweenUI>();

        entrance.MoveObj.emplace_back(&MakePageTitle(page, "CHOOSE A MODE").gameObject());
        engine::Button& back = MakeNamedButton(page, "BackBtn", "BACK", kTopLeft, {110, -62}, {170, 70}, manager, 28,
                                               palette::kPanel, palette::kText);
        entrance.MoveObj_FromLeft.emplace_back(&back.gameObject());
        engine::Text& coins = MakeCoinBalance(page, "Coins", kTopRight, {-150, -62}, "CoinsAmount");
        manager.totalCoinsText = &coins;
        // As the amount is only part of the balance, its parent is the object that slides in.
        entrance.MoveObj_FromRight.emplace_back(&coins.gameObject().transform().parent()->gameObject());

        for (std::size_t i = 0; i < std::size(kCards); ++i) {
            const ModeCard& card = kCards[i];
            // Gives centres at -450, -150, 150 and 450, symmetrical about the middle; cards 270
            // wide leave gaps of 30. A fifth card would land at 750 and need a new start and
            // spacing.
            const float x = -450.0f + 300.0f * static_cast<float>(i);
            engine::Button& button =
                MakeNamedButton(page, card.button, "", kCentre, {x, -30}, kCardSize, manager, 30, card.face);
            button.focusFirst = i == 1;
            GameObject& face = button.gameObject();
            // The position is the picture's centre, so half its height is added to the margin: -10
            // - 58.5 = -68.5 puts the top edge 10 below the card's.
            engine::Image& picture = MakePanel(face, std::string(card.button) + "Picture", kTop,
                                               {0, -10 - kPictureSize.y / 2}, kPictureSize, Color{0, 0, 0, 0.25f}, 14);
            // Without a picture file the dark translucent panel stays as a placeholder. With one,
            // the tint turns white so that the picture keeps its own colours.
            if (std::string file = LayoutPictureFile(card.picture); !file.empty()) {
                picture.sprite = file;
                picture.color = Color::White();
            }
            MakePanel(face, std::string(card.button) + "Rule", kTop, {0, -200}, {200, 3}, Color{1, 1, 1, 0.5f}, 0);
            const bool special = std::string_view(card.button) == "SpecialEventBtn";
            engine::Image& go = MakePanel(face, std::string(card.button) + "Go", kBottom, {0, 48},
                                          {special ? 210.0f : 170.0f, 48}, Color{1, 1, 1, 0.22f}, 24);
            if (special) {
                // Has to run after the pill and before the title and blurb are made. Moving the
                // label to the end then draws it over the pill, yet keeps it ahead of the later
                // texts, so it remains the entry's first text.
                AddSpecialEventCountdown(face);
            } else {
                MakeText(go.gameObject(), std::string(card.button) + "GoText", "RIDE", kCentre, {0, 0}, {170, 48}, 24,
                         palette::kText)
                    .bold = true;
            }
            MakeText(face, std::string(card.button) + "Title", card.title, kTop, {0, -166}, {250, 50}, 30,
                     palette::kText)
                .bold = true;
            const bool race = std::string_view(card.button) == "MultiplayerSelectBtn";
            // The multiplayer card is tested first because its table blurb is empty too; any other
            // empty blurb gets the career text, so a new card needs words of its own or a case
            // here. The font size below depends on size(), which counts bytes: more than 60 gives
            // 19, and accented or non-Latin letters reach that sooner.
            const std::string blurb = race ? GhostRaceBlurb() : *card.blurb ? std::string(card.blurb) : CareerBlurb();
            // The longer how-to line in a size that still fits the card.
            MakeText(face, std::string(card.button) + "Blurb", blurb, kCentre, {0, -62}, {236, 110},
                     blurb.size() > 60 ? 19 : 21, palette::kText);
            entrance.ScaleObj.emplace_back(&face);
        }
    });
}

}  // namespace game::scenes

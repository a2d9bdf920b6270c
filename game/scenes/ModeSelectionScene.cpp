// Scene "ModeSelection": four mode cards (free roam, career, multiplayer, special event), the
// coin balance and the way back to the menu. The special event opens once its countdown is over.
#include <string_view>

#include "engine/ui/RectTransform.h"
#include "pages/ModeSelectManager.h"
#include "rewards/SpecialEvent.h"
#include "scenes/PageLayout.h"
#include "scenes/SceneBuilders.h"
#include "uianim/ModeSelection_TweenUI.h"
#include "i18n/Translate.h"

namespace game::scenes {
namespace {

using engine::Color;
using engine::GameObject;

constexpr const char* kSpecialEventTimerKey = "specialEventTimer";

struct ModeCard {
    const char* button;
    const char* title;
    const char* blurb;
    Color face;
};
const ModeCard kCards[] = {
    {"SinglePlayerSelectBtn", i18n::N_("FREE ROAM"), i18n::N_("Ride a city, snow or desert theme and beat the target score."),
     Color{0.2f, 0.55f, 0.85f}},
    {"CareerModeBtn", i18n::N_("CAREER"), i18n::N_("Fifteen levels of ramps and gaps against the clock."), palette::kGo},
    {"MultiplayerSelectBtn", i18n::N_("MULTIPLAYER"), i18n::N_("Ride the same streets as other players."),
     Color{0.6f, 0.36f, 0.85f}},
    {"SpecialEventBtn", i18n::N_("SPECIAL EVENT"), i18n::N_("One of the five hardest levels, picked at random."), Color{0.9f, 0.42f, 0.2f}},
};

// The special-event entry waits out its countdown on every opening of the page. The countdown
// is the entry's first text: the button's own label, moved into the pill and drawn over it.
void AddSpecialEventCountdown(GameObject& entry) {
    engine::Text& label = *entry.GetComponentInChildren<engine::Text>(true);
    label.GetComponent<engine::RectTransform>()->Place(kBottom, {0, 48}, {210, 48});
    label.fontSize = 24;
    label.color = palette::kText;
    label.transform().SetAsLastSibling();
    auto& event = entry.AddComponent<SpecialEvent>();
    event.myTimerPref = kSpecialEventTimerKey;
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
        engine::Text& coins = MakeCoinBadge(page, "Coins", kTopRight, {-150, -62});
        manager.totalCoinsText = &coins;
        entrance.MoveObj_FromRight.emplace_back(&coins.gameObject().transform().parent()->gameObject());

        for (std::size_t i = 0; i < std::size(kCards); ++i) {
            const ModeCard& card = kCards[i];
            const float x = -450.0f + 300.0f * static_cast<float>(i);
            engine::Button& button =
                MakeNamedButton(page, card.button, "", kCentre, {x, -20}, {270, 330}, manager, 30, card.face);
            button.focusFirst = i == 1;
            GameObject& face = button.gameObject();
            MakePanel(face, std::string(card.button) + "Rule", kTop, {0, -118}, {200, 3}, Color{1, 1, 1, 0.5f}, 0);
            const bool special = std::string_view(card.button) == "SpecialEventBtn";
            engine::Image& go = MakePanel(face, std::string(card.button) + "Go", kBottom, {0, 48},
                                          {special ? 210.0f : 170.0f, 48}, Color{1, 1, 1, 0.22f}, 24);
            if (special) {
                AddSpecialEventCountdown(face);
            } else {
                MakeText(go.gameObject(), std::string(card.button) + "GoText", "RIDE", kCentre, {0, 0}, {170, 48}, 24,
                         palette::kText)
                    .bold = true;
            }
            MakeText(face, std::string(card.button) + "Title", card.title, kTop, {0, -76}, {250, 60}, 32,
                     palette::kText)
                .bold = true;
            MakeText(face, std::string(card.button) + "Blurb", card.blurb, kCentre, {0, -40}, {230, 140}, 24,
                     palette::kText);
            entrance.ScaleObj.emplace_back(&face);
        }
    });
}

}  // namespace game::scenes

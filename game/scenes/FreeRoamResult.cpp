// The free-roam result popup: a won card with the target score collected, or a lost card.
#include "engine/ui/RectTransform.h"
#include "gameplay/PreLC.h"
#include "scenes/DrivingHud.h"
#include "ui/PageButtons.h"
#include "ui/SceneKit.h"
#include "ui/ShopKit.h"
#include "i18n/Translate.h"

namespace game::scenes {

using namespace ui;

namespace {

// Plain pointers to objects that live in the scene, kept only long enough to hand them to PreLC.
struct Card {
    engine::GameObject* root;
    engine::Text* price;
};

// Builds either card, so both keep the same layout and differ only in texts, ribbon colour and
// handler. The handler is passed by name as text and must match PreLC's spelling letter for
// letter, as in "CollectBtnCicked".
Card MakeCard(engine::GameObject& popup, PreLC& result, const char* name, const char* title, engine::Color ribbonColor,
              const char* message, const char* buttonName, const char* buttonLabel, const char* method) {
    engine::Image& panel = MakeImage(popup, name, {0.5f, 0.5f}, {0, -10}, {560, 440}, palette::kPanel.WithAlpha(1));
    panel.cornerRadius = 30;
    panel.raycastTarget = false;
    engine::GameObject& card = panel.gameObject();
    engine::Image& ribbon = MakeImage(card, "Ribbon", {0.5f, 1}, {0, 0}, {460, 88}, ribbonColor);
    ribbon.cornerRadius = 44;
    ribbon.raycastTarget = false;
    MakeText(ribbon.gameObject(), "Title", title, {0.5f, 0.5f}, {0, 2}, {460, 88}, 42, palette::kNight).bold = true;
    MakeText(card, "Message", message, {0.5f, 0.5f}, {0, 96}, {500, 40}, 28, palette::kMuted);
    MakeCoinIcon(card, "Coin", {0.5f, 0.5f}, {-90, 10}, 66);
    engine::Text& price = MakeText(card, "PriceText", "0", {0.5f, 0.5f}, {70, 12}, {220, 86}, 70, palette::kCoin);
    price.bold = true;
    // Left alignment keeps the number beside the coin however many digits it has: the text box
    // starts at x = -40, and the coin ends at -57.
    price.alignment = engine::TextAnchor::MiddleLeft;
    engine::Button& button = MakeButton(card, buttonName, {0.5f, 0.5f}, {0, -128}, {320, 88},
                                        Look(palette::kAccent, 44, buttonLabel, 36, palette::kNight));
    button.Bind(result, method);
    // Both cards start hidden, so showing the popup alone brings up only the dimming; one card has
    // to be switched on as well.
    card.SetActive(false);
    return {&card, &price};
}

}  // namespace

engine::GameObject& MakeFreeRoamResult(engine::GameObject& canvas) {
    engine::GameObject& popup = canvas.scene().CreateObject("PreLevelComplete", &canvas);
    popup.AddComponent<engine::RectTransform>().Stretch();
    // The zero size is only a starting value, as Stretch makes the image fill the popup. It is
    // made before the cards so that it lies behind them.
    MakeImage(popup, "Dim", {0.5f, 0.5f}, {0, 0}, {0, 0}, engine::Color{0, 0, 0, 0.6f})
        .gameObject().GetComponent<engine::RectTransform>()->Stretch();
    // Must exist before the cards are made, because MakeCard binds their buttons to it.
    auto& result = popup.AddComponent<PreLC>();
    Card won = MakeCard(popup, result, "CongratsPopup", i18n::N_("TARGET REACHED!"), tone::kGo, i18n::N_("You collected the target score"),
                        "CollectBtn", i18n::N_("COLLECT"), "CollectBtnCicked");
    Card lost = MakeCard(popup, result, "LoosePopup", i18n::N_("TIME'S UP"), tone::kFail, i18n::N_("The target score was not reached"),
                         "OkayBtn", i18n::N_("OKAY"), "OkayBtnClicked");
    // From here PreLC can reach each card and its number, which reads "0" until it is written.
    result.congratsPopup = won.root;
    result.congratsPriceText = won.price;
    result.loosePopup = lost.root;
    result.loosePriceText = lost.price;
    popup.SetActive(false);
    return popup;
}

}  // namespace game::scenes

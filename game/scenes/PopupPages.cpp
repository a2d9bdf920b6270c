/*
 * Builds five popups under one stretched "Popups" object and hands back pointers to their roots.
 * Each popup is a dimmed backdrop carrying its behaviour component, with one or two cards on top
 * whose buttons call that component by method name or run a listener. A builder first makes the
 * objects, then gives the component pointers to the ones it drives, and hides the root last.
 * Whoever holds the returned pointers shows a popup by activating its root.
 */
#include "scenes/PopupPages.h"

#include <algorithm>
#include <string>

#include "engine/ui/RectTransform.h"
#include "i18n/Languages.h"
#include "pages/LangButtonCount.h"
#include "pages/LanguageChoice.h"
#include "ui/SoundManager.h"
#include "rewards/RatePopup.h"
#include "rewards/SharePopup.h"
#include "rewards/UserAgreement.h"
#include "rewards/WelcomeBonus.h"
#include "ui/PageButtons.h"
#include "ui/SceneKit.h"
#include "ui/ShopKit.h"
#include "uianim/PageEntrances.h"

namespace game::scenes {

using namespace ui;

namespace {

using engine::GameObject;
using engine::Vec2;

// Anchors are fractions of the parent, and offsets count from the anchor with y upwards. That is
// why rows hung from a card's top edge have negative y and buttons on its bottom edge have
// positive y.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Color kDim{0.02f, 0.03f, 0.06f, 0.72f};
constexpr engine::Color kCard{0.12f, 0.15f, 0.24f, 1.0f};
constexpr engine::Color kLink{0.45f, 0.75f, 1.0f};

// A full-screen dimmed backdrop that takes every tap, so the page below cannot be pressed.
GameObject& MakeBackdrop(GameObject& canvas, const std::string& name) {
    // The size given here is only a start; stretching ties the backdrop to its parent's edges
    // instead of a fixed 1280 by 720.
    engine::Image& dim = MakeImage(canvas, name, kCentre, {0, 0}, {1280, 720}, kDim);
    dim.gameObject().GetComponent<engine::RectTransform>()->Stretch();
    return dim.gameObject();
}

// The accent band is 56 narrower than the card, one corner radius of 28 on each side, so it ends
// where the rounding begins. On a card 780 wide it is 724. A changed radius needs the 56 changed
// with it.
GameObject& MakeCard(GameObject& parent, const std::string& name, Vec2 size) {
    engine::Image& card = MakeImage(parent, name, kCentre, {0, 0}, size, kCard);
    card.cornerRadius = 28;
    // A thin accent band along the top edge ties the card to the game's look.
    engine::Image& band = MakeImage(card.gameObject(), "Band", {0.5f, 1.0f}, {0, -6}, {size.x - 56, 6}, palette::kAccent);
    band.cornerRadius = 3;
    band.raycastTarget = false;
    return card.gameObject();
}

engine::Text& MakeTitle(GameObject& card, const std::string& text, float y) {
    engine::Text& title = MakeText(card, "Title", text, {0.5f, 1.0f}, {0, y}, {680, 60}, 42, palette::kAccent);
    title.bold = true;
    return title;
}

engine::Text& MakeBody(GameObject& card, const std::string& text, float y, float width = 620) {
    return MakeText(card, "Body", text, {0.5f, 1.0f}, {0, y}, {width, 90}, 26, palette::kMuted);
}

void Bind(engine::Button& button, engine::Component& target, const char* method) { button.Bind(target, method); }

// Counts the bytes that start a character: UTF-8 continuation bytes have 10 as their top two bits
// and are skipped. An accented letter stored in two bytes counts once, where size() would give 2.
std::size_t CodePoints(const std::string& utf8) {
    std::size_t count = 0;
    for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
    return count;
}

// A check box with its tick, and a link beside it; returns the tick.
GameObject& MakeCheckRow(GameObject& card, UserAgreement& page, float y, const char* box, const char* tick,
                  const char* boxMethod, const char* link, const std::string& linkText, const char* linkMethod) {
    // Across the card the row runs box from -276 to -224, prompt from -210 to -40, link from -30
    // to 210. Widening one part means moving its neighbours.
    engine::Button& boxButton = MakeButton(card, box, {0.5f, 1.0f}, {-250, y}, {52, 52}, Look(tone::kQuiet, 12));
    Bind(boxButton, page, boxMethod);
    engine::Image& mark = MakeImage(boxButton.gameObject(), tick, kCentre, {0, 0}, {40, 40}, tone::kGo);
    mark.cornerRadius = 9;
    // The tick lies over the box it belongs to, so it must let taps through or a ticked box could
    // not be cleared.
    mark.raycastTarget = false;
    engine::Text& check = MakeText(mark.gameObject(), std::string(tick) + "Mark", "\u2713", kCentre, {0, 1}, {40, 40}, 32);
    check.bold = true;
    engine::Text& prompt =
        MakeText(card, std::string(box) + "Label", "I accept the", {0.5f, 1.0f}, {-125, y}, {170, 44}, 26);
    prompt.alignment = engine::TextAnchor::MiddleLeft;
    constexpr float kLinkWidth = 240;
    // Clear of the prompt's box, which a longer language fills to its end.
    engine::Text& linkLabel = MakeText(card, link, linkText, {0.5f, 1.0f}, {90, y}, {kLinkWidth, 44}, 26, kLink);
    linkLabel.bold = true;
    linkLabel.wrap = false;  // one line, shrunk to fit, so the underline stays under it
    linkLabel.alignment = engine::TextAnchor::MiddleLeft;
    // The link is a text with a button component added, and the text itself has to be the tap
    // target.
    linkLabel.raycastTarget = true;
    Bind(linkLabel.gameObject().AddComponent<engine::Button>(), page, linkMethod);
    // About the width of the bold label, which has no measured width here.
    const float lineWidth = std::min(kLinkWidth, static_cast<float>(CodePoints(linkLabel.text)) * 12.5f);
    // "Privacy Policy" has 14 characters, giving a line of 175; from 20 characters on the label's
    // full 240 is used. The count is taken from the label's text, not from linkText. Placing the
    // centre at half the width starts the line at the label's left edge.
    engine::Image& underline =
        MakeImage(linkLabel.gameObject(), "Underline", {0.0f, 0.0f}, {lineWidth / 2, 8}, {lineWidth, 2}, kLink);
    underline.raycastTarget = false;
    return mark.gameObject();
}

// Each check row returns its tick object, which the page component keeps so that it can show or
// hide it. Both tick pointers are set while the page is being built, before anything can open it.
GameObject& MakeUserAgreementPage(GameObject& canvas) {
    GameObject& root = MakeBackdrop(canvas, "UserAgreementPage");
    auto& page = root.AddComponent<UserAgreement>();
    GameObject& card = MakeCard(root, "AgreementPanel", {780, 540});
    MakeTitle(card, "BEFORE YOU RIDE", -60);
    MakeBody(card,
             "Rampline keeps your coins, bikes and riders on this device. Please read our privacy policy and "
             "terms of use, then accept them to play.",
             -150);
    page.PPTick = &MakeCheckRow(card, page, -250, "PPCheckbox", "PPTick", "Checkbox_PP", "PPBtn", "Privacy Policy", "PPClicked");
    page.UATick = &MakeCheckRow(card, page, -325, "UACheckbox", "UATick", "Checkbox_UA", "AgreementBtn", "Terms of Use",
                 "AgreementClicked");
    Bind(MakeButton(card, "GuestBtn", {0.5f, 0.0f}, {0, 70}, {340, 76}, Look(tone::kGo, 38, "ACCEPT & PLAY", 32)),
         page, "GuestBtnClicked");
    auto& entrance = root.AddComponent<UserAgreement_TweenUI>();
    // The card alone is handed to the entrance, so the backdrop is not among the objects it
    // scales.
    entrance.ScaleObj = {&card};
    root.SetActive(false);
    return root;
}

// The coin and the amount side by side, centred together, with "COINS" under them.
void MakeAmount(GameObject& panel, const std::string& text, float y) {
    // Each character counts 38, a plus sign included. For "500" the text is 114 wide and coin, gap
    // and text together 216, so the group starts at -108.
    const float textWidth = static_cast<float>(text.size()) * 38;  // about the width of the bold digits
    const float gap = 18;
    const float left = -(84 + gap + textWidth) / 2;
    MakeCoinIcon(panel, "Coin", {0.5f, 1.0f}, {left + 42, y}, 84);
    // The text box is 300 wide and placed by its centre, hence the 150; its left edge falls just
    // after the gap, and left alignment puts the first digit there. For "500" that edge is at -6.
    engine::Text& amount = MakeText(panel, "Amount", text, {0.5f, 1.0f}, {left + 84 + gap + 150, y}, {300, 90}, 64,
                                    palette::kCoin);
    amount.bold = true;
    amount.alignment = engine::TextAnchor::MiddleLeft;
    MakeText(panel, "CoinsCaption", "COINS", {0.5f, 1.0f}, {0, y - 70}, {300, 36}, 24, palette::kMuted).bold = true;
}

// Two cards of the same size share the backdrop: the offer, visible from the start, and the
// claimed card, hidden until the bonus is taken. Both show the amount passed in, which is fixed as
// text when the popup is built.
GameObject& MakeWelcomeBonusPopup(GameObject& canvas, std::int32_t coins) {
    GameObject& root = MakeBackdrop(canvas, "WelcomeBonusPopup");
    auto& bonus = root.AddComponent<WelcomeBonus>();
    const std::string amount = std::to_string(coins);

    GameObject& offer = MakeCard(root, "OfferPanel", {700, 480});
    MakeTitle(offer, "WELCOME, RIDER!", -60);
    MakeBody(offer, "A welcome gift to start your first ride.", -120);
    MakeAmount(offer, amount, -220);
    // Handlers are named by strings the compiler does not check, so this spelling has to stay
    // equal to the name the component answers to.
    Bind(MakeButton(offer, "TakeBtn", {0.5f, 0.0f}, {0, 70}, {320, 76}, Look(tone::kGo, 38, "TAKE BONUS", 32)), bonus,
         "TakeBounusBtn");

    GameObject& claimed = MakeCard(root, "ClaimedPanel", {700, 480});
    MakeTitle(claimed, "BONUS CLAIMED", -60);
    MakeBody(claimed, "Spend your coins on new bikes and riders.", -120);
    MakeAmount(claimed, "+" + amount, -220);
    Bind(MakeButton(claimed, "OkayBtn", {0.5f, 0.0f}, {0, 70}, {240, 76}, Look(tone::kGo, 38, "OK", 34)), bonus,
         "OkayBtn");
    claimed.SetActive(false);

    // The component gets both cards so that it can swap one for the other; the entrance below is
    // given the offer only.
    bonus.oldPopup = &offer;
    bonus.ClaimedPopup = &claimed;
    auto& entrance = root.AddComponent<WelcomeBonus_TweenUI>();
    entrance.ScaleObj = {&offer};
    root.SetActive(false);
    return root;
}

GameObject& MakeRatePopup(GameObject& canvas) {
    GameObject& root = MakeBackdrop(canvas, "RatePopup");
    auto& popup = root.AddComponent<RatePopup>();
    GameObject& card = MakeCard(root, "RatePanel", {700, 440});
    MakeTitle(card, "ENJOYING RAMPLINE?", -60);
    for (int i = 0; i < 5; ++i) {
        // Subtracting 2 centres the five icons: their x positions are -152, -76, 0, 76 and 152.
        // They are coin icons, whatever their object names say.
        MakeCoinIcon(card, "Star" + std::to_string(i + 1), {0.5f, 1.0f}, {static_cast<float>(i - 2) * 76, -150}, 60);
    }
    MakeBody(card, "A rating helps us build more ramps. It takes a few seconds.", -220);
    Bind(MakeButton(card, "RateBtn", {0.5f, 0.0f}, {-130, 70}, {230, 72}, Look(tone::kGo, 36, "RATE US", 30)), popup,
         "RateBtnClicked");
    Bind(MakeButton(card, "RateCloseBtn", {0.5f, 0.0f}, {130, 70}, {230, 72}, Look(tone::kQuiet, 36, "LATER", 30)),
         popup, "Rate_CloseBtnClicked");
    auto& entrance = root.AddComponent<RatePopup_TweenUI>();
    entrance.ScaleObj = {&card};
    root.SetActive(false);
    return root;
}

// Built like the rate popup but without an entrance component, so its card appears at full size at
// once.
GameObject& MakeSharePopup(GameObject& canvas) {
    GameObject& root = MakeBackdrop(canvas, "SharePopup");
    auto& popup = root.AddComponent<SharePopup>();
    GameObject& card = MakeCard(root, "SharePanel", {700, 360});
    MakeTitle(card, "SHARE THE RIDE", -60);
    MakeBody(card, "Challenge your friends to beat your jumps on the mega ramp.", -130);
    Bind(MakeButton(card, "ShareBtn", {0.5f, 0.0f}, {-130, 70}, {230, 72}, Look(tone::kGo, 36, "SHARE", 30)), popup,
         "ShareBtnClicked");
    Bind(MakeButton(card, "ShareCloseBtn", {0.5f, 0.0f}, {130, 70}, {230, 72}, Look(tone::kQuiet, 36, "NOT NOW", 30)),
         popup, "Close_ShareBtnClicked");
    root.SetActive(false);
    return root;
}

// Every language the game ships, by its own name, the one being played marked; choosing one
// retranslates every page at once and keeps the popup open to show it.
GameObject& MakeLanguagesPopup(GameObject& canvas) {
    GameObject& root = MakeBackdrop(canvas, "LanguagesPopup");
    // Wider and taller than the settings panel, so none of the panel's edges show round it.
    GameObject& card = MakeCard(root, "LanguagesPanel", {700, 580});
    MakeTitle(card, "LANGUAGE", -74);
    auto& chooser = root.AddComponent<LanguageChooser>();
    chooser.chosenFace = tone::kGo;
    chooser.otherFace = tone::kQuiet;
    const auto& languages = i18n::ShippedLanguages();
    // Languages fill two columns row by row: entries 0 and 1 share the row at -160, entries 2 and
    // 3 the one at -240. Four rows end 433 below the card's top, and the close button starts at
    // 485, so eight languages fit; a ninth would overlap it.
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const i18n::Language& language = languages[i];
        const float x = i % 2 == 0 ? -160.0f : 160.0f;
        const float y = -160.0f - 80.0f * static_cast<float>(i / 2);
        // With an odd number of languages the final one has no partner and is centred. With seven,
        // that is index 6.
        const bool last = i + 1 == languages.size() && i % 2 == 0;
        engine::Button& button = MakeButton(card, "Language_" + language.code, {0.5f, 1.0f}, {last ? 0.0f : x, y},
                                            {300, 66}, Look(tone::kQuiet, 24));
        // The label starts empty; the chooser receives it together with the language's own name
        // and the button's image, which are what it needs to write the name and mark the choice.
        engine::Text& label = MakeText(button.gameObject(), "Label", "", {0.5f, 0.5f}, {0, 2}, {300, 66}, 28);
        label.bold = true;
        label.wrap = false;
        chooser.entries.push_back({language.code, language.ownName, &label, button.gameObject().GetComponent<engine::Image>()});
        button.focusFirst = i == 0;
        // The code is copied into the listener, which runs long after this loop and so does not
        // lean on the loop's reference.
        button.AddListener([code = language.code] {
            SoundManager::Click();
            ChooseLanguage(code);
        });
        auto& record = button.gameObject().AddComponent<LangButtonCount>();
        record.languageButtonCount = static_cast<std::int32_t>(languages.size());
        record.languageNumber = static_cast<std::int32_t>(i);
    }
    // The listener captures the backdrop object itself, which belongs to the scene and outlives
    // this function.
    MakeButton(card, "LanguagesCloseBtn", {0.5f, 0.0f}, {0, 60}, {260, 70}, Look(tone::kQuiet, 38, "CLOSE", 30))
        .AddListener([&root] {
            SoundManager::Click();
            root.SetActive(false);
        });
    root.SetActive(false);
    return root;
}

}  // namespace

PopupPages MakePopupPages(GameObject& parentCanvas, std::int32_t welcomeCoins) {
    GameObject& canvas = parentCanvas.scene().CreateObject("Popups", &parentCanvas);
    canvas.AddComponent<engine::RectTransform>().Stretch();
    PopupPages pages;
    // Later siblings draw over earlier ones, so this order is also the stacking order. The
    // agreement comes last to cover the welcome bonus when both are open.
    pages.ratePopup = &MakeRatePopup(canvas);
    pages.sharePopup = &MakeSharePopup(canvas);
    pages.languagesPopup = &MakeLanguagesPopup(canvas);
    pages.welcomeBonusPopup = &MakeWelcomeBonusPopup(canvas, welcomeCoins);
    pages.userAgreementPage = &MakeUserAgreementPage(canvas);
    return pages;
}

}  // namespace game::scenes

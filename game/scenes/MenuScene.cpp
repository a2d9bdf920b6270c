// Scene "MenuScene": the main menu (play, modes, settings, the rewards and the store links) and
// the settings panel over it. The exit pages the back key opens are on every page (ExitPages.cpp).
#include <functional>
#include <string>

#include "RamplineVersion.h"
#include "gameplay/GhostRider.h"
#include "gameplay/JumpCameraChoice.h"
#include "i18n/Translate.h"
#include "pages/MenuManager.h"
#include "pages/MenuPanel.h"
#include "pages/SettingSwitch.h"
#include "pages/SettingsManager.h"
#include "pages/SoundBtn.h"
#include "progress/Economy.h"
#include "progress/SceneNames.h"
#include "remoteconfig/Gameconfigs.h"
#include "rewards/RewardPrefabs.h"
#include "scenes/ControlsSection.h"
#include "scenes/MenuBackdrop.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SoundManagerObject.h"
#include "ui/PageButtons.h"
#include "ui/PageLayout.h"
#include "ui/ShopKit.h"
#include "ui/SoundManager.h"
#include "uianim/ButtonClickEffect.h"
#include "uianim/PageEntrances.h"
#include "uianim/Settings_TweenUI.h"

namespace game::scenes {

using namespace ui;

namespace {

using engine::Color;
using engine::GameObject;

// The side columns keep to the screen's edges, so a narrower screen does not cut them off.
constexpr engine::Vec2 kMidLeft{0, 0.5f};
// Offsets from these anchors run inwards, so x is positive on the left and negative on the right:
// a 240 wide button at 140 leaves a gap of 20 to the edge.
constexpr engine::Vec2 kMidRight{1, 0.5f};

// The title and the coins fly in; the buttons stand from the first frame, so a returning
// player can press play at once.
void BuildMenuPage(GameObject& canvas, MenuManager& manager) {
    GameObject& page = MakePageRoot(canvas, "MenuPage");
    auto& entrance = page.AddComponent<Menu_TweenUI>();
    page.AddComponent<MenuPanel>();
    // BuildMenuRewards and BuildMenuLinks dereference this pointer to find the page, so this
    // function has to run before them.
    manager.menuPage = &page;

    engine::Text& title = MakeText(page, "Title", "RAMPLINE", kTop, {0, -130}, {1000, 130}, 110, palette::kAccent);
    title.bold = true;
    AddTitleGlow(title);
    engine::Text& tagline =
        MakeText(page, "Tagline", "Stunt riding on the wildest ramps", kTop, {0, -215}, {900, 44}, 30, palette::kMuted);
    entrance.MoveObj = {&title.gameObject(), &tagline.gameObject()};

    engine::Text& coins = MakeCoinBalance(page, "Coins", kTopRight, {-150, -50}, "CoinsAmount");
    manager.totalCoinsText = &coins;
    // The returned text is only the amount; its parent is what flies in, so that the whole balance
    // moves and not just the number.
    entrance.MoveObj_FromRight.emplace_back(&coins.gameObject().transform().parent()->gameObject());

    engine::Button& play = MakeNamedButton(page, "PlayBtn", "PLAY", kCentre, {0, 10}, {380, 112}, manager, 52,
                                           palette::kGo, palette::kText);
    play.focusFirst = true;
    MakeNamedButton(page, "ModesBtn", "MODES", kCentre, {-150, -120}, {280, 82}, manager, 32);
    MakeNamedButton(page, "SettingsBtn", "SETTINGS", kCentre, {150, -120}, {280, 82},
                    manager, 32, palette::kSecondary, palette::kText);
}

// Finds a button's text through its child's name, the button's own name plus "Label", as in
// "VsyncBtnLabel". The child must exist, since the lookups are dereferenced unchecked. Buttons
// from MakeSettingSwitch do not fit: there "GhostsBtn" holds "GhostsLabel".
engine::Text& LabelOf(engine::Button& button) {
    return *button.transform().Find(button.gameObject().name() + "Label")->gameObject().GetComponent<engine::Text>();
}

// A switch of one stored choice, a button like the sound one: `name` + "Btn", its label `name` + "Label".
void MakeSettingSwitch(GameObject& body, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                       int fontSize, std::function<void()> flip, std::function<std::string()> shown) {
    // The look is given no text (nullopt), because the switch adds its own label below and hands
    // it to SettingSwitch.
    engine::Button& button = MakeButton(body, name + "Btn", kCentre, position, size,
                                        FlatLook(std::nullopt, fontSize, palette::kCard, palette::kText));
    button.gameObject().AddComponent<ButtonClickEffect>();
    auto& choice = button.gameObject().AddComponent<SettingSwitch>();
    choice.label = &MakeText(button.gameObject(), name + "Label", "", kCentre, {0, 0}, size, fontSize);
    choice.label->bold = true;
    // `flip` changes the stored choice and `shown` returns the words for its present value. Both
    // are moved into the component and outlive this call, so callers must not capture their own
    // locals by reference.
    choice.flip = std::move(flip);
    choice.shown = std::move(shown);
    button.Bind(choice, "Toggle");
}

void BuildSettingsPage(GameObject& canvas, MenuManager& manager) {
    GameObject& page = MakePageRoot(canvas, "SettingsPage");
    // Made before the card so that it lies behind it; later siblings are drawn over earlier ones.
    MakeDimCover(page);
    auto& settings = page.AddComponent<SettingsManager>();
    auto& entrance = page.AddComponent<Settings_TweenUI>();
    manager.settingsPage = &page;

    engine::Image& card = MakePanel(page, "SettingsCard", kCentre, {0, 0}, {700, 680}, palette::kSheet, 28);
    GameObject& body = card.gameObject();
    MakeText(body, "SettingsTitle", "SETTINGS", kTop, {0, -48}, {500, 60}, 44, palette::kAccent).bold = true;
    settings.totalCoinsText = &MakeCoinBalance(body, "SettingsCoins", kTop, {0, -116}, "SettingsCoinsAmount");
    engine::Button& sound = MakeButton(body, "SoundBtn", kCentre, {-165, 90}, {310, 60},
                                       FlatLook(std::nullopt, 28, palette::kCard, palette::kText));
    sound.gameObject().AddComponent<ButtonClickEffect>();
    engine::Text& soundLabel = MakeText(sound.gameObject(), "SoundLabel", "Sound On", kCentre, {0, 0}, {310, 60}, 28);
    soundLabel.bold = true;
    // Sound has its own component instead of a SettingSwitch, so its button object and label are
    // handed over by hand. The label's "Sound On" is only the starting text.
    auto& toggle = sound.gameObject().AddComponent<SoundBtn>();
    toggle.Btn_Sound = &sound.gameObject();
    toggle.Text_Sound = &soundLabel;
    sound.Bind(toggle, "SoundBtnAct");
    // The label is translated inside the callback, so each call uses the language and the camera
    // choice in force at that moment.
    MakeSettingSwitch(
        body, "JumpCamera", {0, 160}, {640, 60}, 24, [] { JumpCameraSetting::Toggle(); },
        [] { return i18n::Tr(JumpCameraSetting::Label(JumpCameraSetting::Get())); });
    // One cell of the settings grid. Columns at x -165 and 165 with 310 wide buttons span -320 to
    // -10 and 10 to 320, which lines up with the 640 wide camera switch above. Rows are 70 apart
    // and 60 high, leaving gaps of 10. The button is returned so that callers can take its label.
    auto row = [&](const char* name, const char* label, engine::Vec2 at, engine::Vec2 size = {310, 60}) -> engine::Button& {
        return MakeNamedButton(body, name, label, kCentre, at, size, settings, 24, palette::kCard, palette::kText);
    };
    row("LanguageBtn", i18n::N_("LANGUAGE"), {165, 90});
    // Control type, fullscreen and vsync pass their labels to the settings manager, because their
    // text depends on the current choice; the other rows keep fixed captions.
    settings.controlTypeLabel = &LabelOf(row("ControlTypeBtn", i18n::N_("CONTROLS"), {-165, 20}));
    row("KeysBtn", i18n::N_("KEYS & BUTTONS"), {165, 20});
    settings.fullscreenLabel = &LabelOf(row("FullscreenBtn", i18n::N_("FULLSCREEN"), {-165, -50}));
    settings.vsyncLabel = &LabelOf(row("VsyncBtn", i18n::N_("VSYNC"), {165, -50}));
    row("MoreGamesBtn", i18n::N_("MORE GAMES"), {165, -120});
    MakeSettingSwitch(
        body, "Ghosts", {-165, -120}, {310, 60}, 28, [] { GhostRider::SetShown(!GhostRider::Shown()); },
        [] { return GhostRider::Shown() ? i18n::Tr("Ghosts On") : i18n::Tr("Ghosts Off"); });
    MakeText(body, "SettingsHint", "Arrows or a controller's d-pad move between buttons;\nEnter or A presses.",
             kCentre, {0, -180}, {620, 44}, 19, palette::kMuted);
    engine::Button& close = MakeNamedButton(body, "CloseBtn", "CLOSE", kBottom, {0, 62}, {260, 74}, settings, 30);
    close.focusFirst = true;
    MakeText(body, "VersionText", "Rampline " RAMPLINE_VERSION, kBottom, {0, 17}, {500, 24}, 18, palette::kMuted);
    // Only the card is scaled in; scaling the page would shrink the dim cover with it and uncover
    // the menu at the edges.
    entrance.ScaleObj.emplace_back(&body);
    settings.controlsPage = &BuildControlsPage(canvas, page);
    // Hidden once everything is built and linked, so the scene opens on the menu page. The manager
    // keeps the pointer set above to reach it.
    page.SetActive(false);
}

// The rewards, a column beside the menu's buttons, and the daily bonus's popup over the page.
// The daily bonus and the social popup (one of Gameconfigs' objects, through the menu's
// handler) open through Gameconfigs.
void BuildMenuRewards(GameObject& canvas, MenuManager& manager) {
    GameObject& page = *manager.menuPage;
    rewards::BuildDailyBonusPopup(canvas);
    MakeButton(page, "DailyRewardsBtn", kMidLeft, {140, 40}, {240, 68}, FlatLook("DAILY REWARDS", 24)).AddListener([] {
        SoundManager::Click();
        // Without a Gameconfigs instance the button clicks and does nothing more.
        if (Gameconfigs::instance) Gameconfigs::instance->ShowDailyRewards();
    });
    MakeNamedButton(page, "FreeGiftBtn", "FREE GIFTS", kMidLeft, {140, -50}, {240, 68}, manager, 24,
                    Color{0.72f, 0.22f, 0.52f}, palette::kText);
    // Read once for the plural form, the label and the reward, so the button cannot promise one
    // amount and be set up with another. With 1 the English text is "+1 COIN", with 200 it is
    // "+200 COINS".
    const int videoCoins = Economy::Current().videoCoins;
    rewards::BuildRewardedVideoButton(page, "FreeCoinsBtn", i18n::Fill(i18n::TrN("+{} COIN", "+{} COINS", videoCoins), videoCoins),
                                      RewardType::coins, videoCoins,
                                      kMidLeft, {140, -140}, {240, 68});
}

// The store links, low on the other side (clear of the bike on the stage above them): the maker's
// other games and rating this one.
void BuildMenuLinks(MenuManager& manager) {
    // Needs manager.menuPage, which BuildMenuPage sets.
    GameObject& page = *manager.menuPage;
    MakeNamedButton(page, "MoreGames", "MORE GAMES", kMidRight, {-140, -170}, {240, 68}, manager, 24,
                    palette::kSecondary, palette::kText);
    MakeNamedButton(page, "RateUsBtn", "RATE US", kMidRight, {-140, -260}, {240, 68}, manager, 24,
                    palette::kSecondary, palette::kText);
}

}  // namespace

// Order matters within the step: the manager must exist before the pages that bind to it, and
// BuildMenuPage must come before the rewards and links, which add their buttons to the page it
// records in the manager.
void BuildMenuScene(engine::SceneBuild& build) {
    build.AddStep([](engine::Scene& scene) {
        MakeSoundManager(scene);
        BuildMenuBackdrop(scene);
        GameObject& canvas = MakeStageCanvas(scene);
        auto& manager = scene.CreateObject("MenuManager").AddComponent<MenuManager>();
        BuildMenuPage(canvas, manager);
        BuildSettingsPage(canvas, manager);
        BuildMenuRewards(canvas, manager);
        BuildMenuLinks(manager);
    });
}

}  // namespace game::scenes

// Scene "MenuScene": the main menu (play, modes, settings, the rewards and the store links) and
// the settings panel over it. The
// exit pages the back key opens are on every page (ExitPages.cpp).
#include "pages/MenuManager.h"
#include "pages/MenuPanel.h"
#include "pages/SettingsManager.h"
#include "pages/SoundBtn.h"
#include "pages/SoundManager.h"
#include "progress/SceneNames.h"
#include "remoteconfig/Gameconfigs.h"
#include "rewards/RewardPrefabs.h"
#include "scenes/MenuBackdrop.h"
#include "scenes/PageLayout.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SoundManagerObject.h"
#include "uianim/ButtonClickEffect.h"
#include "uianim/Menu_TweenUI.h"
#include "uianim/Settings_TweenUI.h"

namespace game::scenes {
namespace {

using engine::Color;
using engine::GameObject;

// The side columns keep to the screen's edges, so a narrower screen does not cut them off.
constexpr engine::Vec2 kMidLeft{0, 0.5f};
constexpr engine::Vec2 kMidRight{1, 0.5f};

// The title and the coins fly in; the buttons stand from the first frame, so a returning
// player can press play at once.
void BuildMenuPage(GameObject& canvas, MenuManager& manager) {
    GameObject& page = MakePageRoot(canvas, "MenuPage");
    auto& entrance = page.AddComponent<Menu_TweenUI>();
    page.AddComponent<MenuPanel>();
    manager.menuPage = &page;

    engine::Text& title = MakeText(page, "Title", "RAMPLINE", kTop, {0, -130}, {1000, 130}, 110, palette::kAccent);
    title.bold = true;
    AddTitleGlow(title);
    engine::Text& tagline =
        MakeText(page, "Tagline", "Stunt riding on the wildest ramps", kTop, {0, -215}, {900, 44}, 30, palette::kMuted);
    entrance.MoveObj = {&title.gameObject(), &tagline.gameObject()};

    engine::Text& coins = MakeCoinBadge(page, "Coins", kTopRight, {-150, -50});
    manager.totalCoinsText = &coins;
    entrance.MoveObj_FromRight.emplace_back(&coins.gameObject().transform().parent()->gameObject());

    engine::Button& play = MakeNamedButton(page, "PlayBtn", "PLAY", kCentre, {0, 10}, {380, 112}, manager, 52,
                                           palette::kGo, palette::kText);
    play.focusFirst = true;
    MakeNamedButton(page, "ModesBtn", "MODES", kCentre, {-150, -120}, {280, 82}, manager, 32);
    MakeNamedButton(page, "SettingsBtn", "SETTINGS", kCentre, {150, -120}, {280, 82},
                    manager, 32, palette::kSecondary, palette::kText);
}

void BuildSettingsPage(GameObject& canvas, MenuManager& manager) {
    GameObject& page = MakePageRoot(canvas, "SettingsPage");
    MakeDimCover(page);
    auto& settings = page.AddComponent<SettingsManager>();
    auto& entrance = page.AddComponent<Settings_TweenUI>();
    manager.settingsPage = &page;

    engine::Image& card = MakePanel(page, "SettingsCard", kCentre, {0, 0}, {640, 560}, palette::kSheet, 28);
    GameObject& body = card.gameObject();
    MakeText(body, "SettingsTitle", "SETTINGS", kTop, {0, -52}, {500, 64}, 46, palette::kAccent).bold = true;
    settings.totalCoinsText = &MakeCoinBadge(body, "SettingsCoins", kTop, {0, -130});
    engine::Button& sound = MakeLabelledButton(body, "SoundBtn", "", kCentre, {-150, 50}, {280, 76}, 30,
                                               palette::kCard, palette::kText);
    sound.gameObject().AddComponent<ButtonClickEffect>();
    engine::Text& soundLabel = MakeText(sound.gameObject(), "SoundLabel", "Sound On", kCentre, {0, 0}, {280, 76}, 30);
    soundLabel.bold = true;
    auto& toggle = sound.gameObject().AddComponent<SoundBtn>();
    toggle.Btn_Sound = &sound.gameObject();
    toggle.Text_Sound = &soundLabel;
    sound.Bind(toggle, "SoundBtnAct");
    MakeNamedButton(body, "LanguageBtn", "LANGUAGE", kCentre, {150, 50}, {280, 76}, settings, 30, palette::kCard,
                    palette::kText);
    MakeNamedButton(body, "MoreGamesBtn", "MORE GAMES", kCentre, {0, -40}, {580, 76}, settings, 30, palette::kCard,
                    palette::kText);
    MakeText(body, "SettingsHint", "Arrows or a controller's d-pad move between buttons;\nEnter or A presses.",
             kCentre, {0, -118}, {580, 56}, 20, palette::kMuted);
    engine::Button& close = MakeNamedButton(body, "CloseBtn", "CLOSE", kBottom, {0, 70}, {260, 78}, settings, 32);
    close.focusFirst = true;
    entrance.ScaleObj.emplace_back(&body);
    page.SetActive(false);
}

// The rewards, a column beside the menu's buttons, and the daily bonus's popup over the page.
// The daily bonus and the social popup (one of Gameconfigs' objects, through the menu's
// handler) open through Gameconfigs.
void BuildMenuRewards(GameObject& canvas, MenuManager& manager) {
    GameObject& page = *manager.menuPage;
    rewards::BuildDailyBonusPopup(canvas);
    MakeLabelledButton(page, "DailyRewardsBtn", "DAILY REWARDS", kMidLeft, {140, 40}, {240, 68}, 24)
        .AddListener([] {
            SoundManager::Click();
            if (Gameconfigs::instance) Gameconfigs::instance->ShowDailyRewards();
        });
    MakeNamedButton(page, "FreeGiftBtn", "FREE GIFTS", kMidLeft, {140, -50}, {240, 68}, manager, 24,
                    Color{0.72f, 0.22f, 0.52f}, palette::kText);
    rewards::BuildRewardedVideoButton(page, "FreeCoinsBtn", "+100 COINS", RewardType::coins, rewards::kVideoCoins,
                                      kMidLeft, {140, -140}, {240, 68});
}

// The store links, low on the other side (clear of the bike on the stage above them): the maker's
// other games and rating this one.
void BuildMenuLinks(MenuManager& manager) {
    GameObject& page = *manager.menuPage;
    MakeNamedButton(page, "MoreGames", "MORE GAMES", kMidRight, {-140, -170}, {240, 68}, manager, 24,
                    palette::kSecondary, palette::kText);
    MakeNamedButton(page, "RateUsBtn", "RATE US", kMidRight, {-140, -260}, {240, 68}, manager, 24,
                    palette::kSecondary, palette::kText);
}

}  // namespace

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

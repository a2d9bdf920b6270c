// Scene "LevelComplete": the earned coins, the balance, the double-coins video offer, and
// next, retry, home and vehicles; share, more games and rate beside the panel.
#include "engine/ui/RectTransform.h"
#include "gameplay/StartCountdown.h"
#include "pages/ModeSelectManager.h"
#include "pages/LevelComplete.h"
#include "progress/Economy.h"
#include "progress/LevelCatalog.h"
#include "rewards/RewardedAds.h"
#include "scenes/BestTimesParts.h"
#include "ui/PageButtons.h"
#include "scenes/ResultPageParts.h"
#include "scenes/SceneBuilders.h"
#include "ui/SceneKit.h"
#include "ui/ShopKit.h"
#include "uianim/PageEntrances.h"
#include "uianim/PingPongAnim.h"
#include "i18n/Translate.h"

namespace game::scenes {

using namespace ui;

namespace {

// The amounts keep the catalog's order, so the entry at index 0 belongs to the first level listed.
std::vector<int> CoinsPerLevel() {
    std::vector<int> coins;
    for (const LevelEntry& level : LevelCatalog::BuiltIn()) coins.push_back(level.coins);
    return coins;
}

// The object's name is also the argument passed to OnButtonClickEvent, so one handler serves all
// these buttons. Renaming a button therefore changes what the page receives, and the two must be
// changed together.
engine::Button& PageButton(engine::GameObject& parent, LevelComplete& page, const char* name, engine::Vec2 position,
                           engine::Vec2 size, const ButtonStyle& look) {
    engine::Button& button = MakeButton(parent, name, {0.5f, 0.5f}, position, size, look);
    button.Bind(page, "OnButtonClickEvent", std::string(name));
    return button;
}

// The run and, after a level ridden to its finish, the time the ride took: "LEVEL 3   TIME 00:42.7".
std::string FinishCaption() {
    // Free roam and the other modes get the plain run caption. So does a level or special event
    // whose lastFinishSeconds is negative, which stands for no finish time; zero or more is shown.
    const bool level = ModeSelectManager::modetype == ModeType::Levels || ModeSelectManager::modetype == ModeType::specialEvent;
    if (!level || StartCountdown::lastFinishSeconds < 0) return RunCaption();
    return RunCaption() + "   " + i18n::Fill(i18n::Tr("TIME {}"), StartCountdown::FinishTimeText(StartCountdown::lastFinishSeconds));
}

}  // namespace

// The first step makes the canvas, the page component and the amounts it pays; the second builds
// the visible panel. Nothing is passed between them directly: the second finds the objects by
// name, so the steps must stay in this order.
void BuildLevelComplete(engine::SceneBuild& build) {
    build.AddStep([](engine::Scene& scene) {
        engine::GameObject& canvas = MakeResultBackdrop(scene, palette::kAccent);
        auto& page = scene.CreateObject("LevelCompletePage").AddComponent<LevelComplete>();
        // The payouts and free roam amounts are copied into the component here, so they are in
        // place before the second step adds any button that can call it.
        page.scoreForLevels = CoinsPerLevel();
        page.randFreeRoamScore = Economy::Current().freeRoamConsolation;
        page.sessionBonus = Economy::Current().freeRoamSessionBonus;
        page.totalCoinsText = &MakeBalanceChip(canvas);
    });
    build.AddStep([](engine::Scene& scene) {
        engine::GameObject& canvas = *scene.FindObject("Canvas");
        // The lookup is dereferenced unchecked, so this name has to match the one given to
        // CreateObject in the first step.
        auto& page = *scene.FindObject("LevelCompletePage")->GetComponent<LevelComplete>();
        ResultPanel parts = MakeResultPanel(canvas, "LEVEL COMPLETE", palette::kAccent, FinishCaption());
        engine::GameObject& panel = *parts.panel;

        MakeText(panel, "EarnedLabel", "COINS EARNED", {0.5f, 0.5f}, {0, 150}, {500, 36}, 26, palette::kMuted);
        engine::GameObject& earned = scene.CreateObject("Earned", &panel);
        // Coin and amount are placed relative to this group, so they move as one when the entrance
        // slides it in. The coin covers -113 to -43 and the text starts at -18, which leaves a gap
        // of 25.
        earned.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 88}, {420, 90});
        // The coin and the amount sit as one group round the middle, a gap between them.
        MakeCoinIcon(earned, "Coin", {0.5f, 0.5f}, {-78, 0}, 70);
        engine::Text& score = MakeText(earned, "LevelScoreText", "0", {0.5f, 0.5f}, {107, 2}, {250, 90}, 76, palette::kCoin);
        score.bold = true;
        // Aligning to the left makes a longer amount grow away from the coin, so the gap stays the
        // same for two digits or five.
        score.alignment = engine::TextAnchor::MiddleLeft;
        page.levelScoreText = &score;

        // The video offer: a green pill that says what watching pays.
        engine::Button& video = MakeButton(panel, "FourTimesScoreBtn", {0.5f, 0.5f}, {0, -22}, {460, 104},
                                           Look(tone::kGo, 52));
        engine::GameObject& offer = video.gameObject();
        auto& ads = offer.AddComponent<RewardedAds>();
        ads.rewardtype = RewardType::lcFourTimesScore;
        // Unlike the buttons made by PageButton, this one is bound to the ad component on its own
        // object, so a press goes to ShowRewardedAds and not to the page's click handler.
        video.Bind(ads, "ShowRewardedAds");
        engine::Image& badge = MakeImage(offer, "VideoBadge", {0, 0.5f}, {62, 0}, {76, 56}, palette::kText);
        badge.cornerRadius = 12;
        // The badge lies on top of the button and would otherwise catch the taps meant for it.
        badge.raycastTarget = false;
        MakeText(badge.gameObject(), "Play", "\u25B6", {0.5f, 0.5f}, {2, 0}, {76, 56}, 30, tone::kGo).bold = true;
        MakeText(offer, "WatchLabel", "WATCH VIDEO  x2", {0.5f, 0.5f}, {44, 22}, {320, 34}, 24).bold = true;
        // The doubled amount with its coin, centred under the label.
        MakeCoinIcon(offer, "Coin", {0.5f, 0.5f}, {6, -18}, 34);
        // This text begins at 33 and the coin beside it ends at 23, a gap of 10; left alignment
        // keeps that gap whatever the amount.
        engine::Text& doubled = MakeText(offer, "FourTimesScoreText", "0", {0.5f, 0.5f}, {118, -16}, {170, 44}, 36);
        doubled.bold = true;
        doubled.alignment = engine::TextAnchor::MiddleLeft;
        page.fourtimesScorevideoBtn = &offer;
        page.fourTimesScoreText = &doubled;
        auto& pulse = offer.AddComponent<PingPongAnim>();
        pulse.AnimSpeed = 0.12f;
        pulse.ScaleVal = 1.05f;
        pulse.delay = 1.6f;

        PageButton(panel, page, "NextBtn", {0, -144}, {360, 92},
                   Look(palette::kAccent, 46, "NEXT  \u2192", 40, palette::kNight));
        // The three buttons of this row are 180 wide and 205 apart from centre to centre, which
        // leaves 25 between neighbours. A wider label or a fourth button means working out all
        // three positions again.
        PageButton(panel, page, "HomeBtn", {-205, -236}, {180, 64}, Look(tone::kQuiet, 32, "\u2302  HOME", 26));
        PageButton(panel, page, "RetryBtn", {0, -236}, {180, 64}, Look(tone::kQuiet, 32, "\u21BB  RETRY", 26));
        PageButton(panel, page, "CarsBtn", {205, -236}, {180, 64}, Look(tone::kQuiet, 32, "VEHICLES", 26));

        engine::GameObject& side = MakeSideButtons(*parts.page, page);
        MakeRunTimesCard(*parts.page);

        // The entrance comes last because its lists take pointers to objects made above. The
        // earned group and the offer are children of the panel, so they slide in from the sides
        // within a panel that is itself being scaled.
        auto& entrance = parts.page->AddComponent<LC_TweenUI>();
        entrance.ScaleObj = {parts.panel};
        entrance.MoveObj = {parts.ribbon};
        entrance.MoveObj_FromLeft = {&earned, &side};
        entrance.MoveObj_FromRight = {&offer};
    });
}

}  // namespace game::scenes

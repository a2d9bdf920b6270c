// Scene "RewardsLineup": the rewards on a page of their own, to look them over and to try them
// with scripted presses: the daily-rewards and free-gift buttons, the video unlock of vehicle 1,
// and the popups they open. A page pays its videos with the rewarded-video component it created
// last, so this one has a single video button.
#include "engine/ui/Button.h"
#include "garage/UpgradeManager.h"
#include "rewards/RewardPrefabs.h"
#include "scenes/SceneBuilders.h"
#include "ui/PageButtons.h"
#include "ui/SceneKit.h"

namespace game::scenes {

using namespace ui;

namespace {

engine::Button& MenuButton(engine::GameObject& canvas, const std::string& name, const std::string& label,
                           engine::Vec2 position, engine::Color face) {
    return MakeButton(canvas, name, {0.5f, 0.5f}, position, {300, 72},
                      FlatLook(label, 28, face, palette::kText).Radius(22));
}

}  // namespace

void BuildRewardsLineup(engine::SceneBuild& build) {
    build.AddStep([](engine::Scene& scene) {
        UpgradeManager::carIndex = 1;
        engine::GameObject& canvas = MakeCanvas(scene);
        MakeBackground(canvas, palette::kNight);
        MakeText(canvas, "Title", "REWARDS", {0.5f, 1}, {0, -70}, {1000, 80}, 56, palette::kAccent).bold = true;

        DailyBonusController& bonus = rewards::BuildDailyBonusPopup(canvas);
        RewardPopup& social = rewards::BuildSocialRewardsPopup(canvas);
        MenuButton(canvas, "DailyRewardsBtn", "DAILY REWARDS", {-380, 120}, palette::kAccent)
            .AddListener([handle = engine::Handle<DailyBonusController>(&bonus)] {
                if (auto* controller = handle.get()) controller->CheckDailyBonus();
            });
        MenuButton(canvas, "FreeGiftBtn", "FREE GIFTS", {-50, 120}, engine::Color{0.72f, 0.22f, 0.52f})
            .AddListener([handle = engine::Handle<engine::GameObject>(&social.gameObject())] {
                if (auto* popup = handle.get()) popup->SetActive(true);
            });
        rewards::BuildVideoUnlockButton(canvas, {0.5f, 0.5f}, {330, 120});
        // The popups draw over the buttons.
        bonus.transform().SetAsLastSibling();
        social.transform().SetAsLastSibling();
    });
}

}  // namespace game::scenes

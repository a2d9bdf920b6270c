// Scene "LevelFailSample": the sample set's level-fail page.
#include "pages/LFSample.h"
#include "ui/PageLayout.h"
#include "ui/SamplePages.h"
#include "scenes/SceneBuilders.h"

namespace game::scenes {

using namespace ui;

// LFSample is added first so that both buttons can bind to it and both amounts can be stored in
// it. It gets no table of level coins and no double-coins button, unlike the level-complete
// sample.
void BuildLevelFailSample(engine::SceneBuild& build) {
    build.AddStep([](engine::Scene& scene) {
        engine::GameObject& page = MakeSamplePage(scene, "LEVEL FAILED");
        auto& result = page.AddComponent<LFSample>();
        engine::GameObject& card = MakePanel(page, "ScoreCard", kCentre, {0, 50}, {560, 170}, palette::kPanel, 26).gameObject();
        MakeText(card, "LevelScoreCaption", "COINS EARNED", kTop, {-130, -40}, {260, 30}, 22, palette::kMuted);
        result.levelScoreText = &MakeText(card, "LevelScoreText", "0", kTop, {-130, -100}, {260, 80}, 60, palette::kCoin);
        MakeText(card, "TotalScoreCaption", "TOTAL", kTop, {130, -40}, {260, 30}, 22, palette::kMuted);
        result.totalScoreText = &MakeText(card, "TotalScoreText", "0", kTop, {130, -100}, {260, 80}, 60, palette::kText);
        // At -160 and 160 the two buttons, each 260 wide, leave 60 between them.
        MakeBoundButton(page, "HomeBtn", "HOME", kBottom, {-160, 110}, {260, 80}, result, "HomeBtnClicked", {}, 30,
                        palette::kPanel, palette::kText);
        // The object and its handler are called Next, but the player reads LEVELS. The handler is
        // bound by its text name, so changing the label alone leaves the behaviour as it is.
        MakeBoundButton(page, "NextBtn", "LEVELS", kBottom, {160, 110}, {260, 80}, result, "NextBtnClicked", {}, 30,
                        palette::kGo, palette::kText)
            .focusFirst = true;
    });
}

}  // namespace game::scenes

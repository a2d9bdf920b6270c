// Scene "LevelCompleteSample": the sample set's level-complete page, its coins and the
// double-coins offer.
#include "pages/LCSample.h"
#include "progress/LevelCatalog.h"
#include "ui/PageLayout.h"
#include "ui/SamplePages.h"
#include "scenes/SceneBuilders.h"

namespace game::scenes {

using namespace ui;

// The LCSample component is added before the texts and buttons, since the buttons bind to it and
// it is handed pointers to the texts as they are made.
void BuildLevelCompleteSample(engine::SceneBuild& build) {
    build.AddStep([](engine::Scene& scene) {
        engine::GameObject& page = MakeSamplePage(scene, "LEVEL COMPLETE");
        auto& result = page.AddComponent<LCSample>();
        // One amount is added for each built-in level in catalog order, so index 0 holds the coins
        // of the first level listed.
        for (const LevelEntry& level : LevelCatalog::BuiltIn()) result.levelScore.push_back(level.coins);
        engine::GameObject& card = MakePanel(page, "ScoreCard", kCentre, {0, 60}, {560, 170}, palette::kPanel, 26).gameObject();
        // Caption and amount share a column 260 wide. Centred at -130 and 130, the two columns
        // meet in the middle of the card without overlapping, and leave 20 free at either side of
        // its 560.
        MakeText(card, "LevelScoreCaption", "COINS EARNED", kTop, {-130, -40}, {260, 30}, 22, palette::kMuted);
        result.levelScoreText = &MakeText(card, "LevelScoreText", "0", kTop, {-130, -100}, {260, 80}, 60, palette::kCoin);
        MakeText(card, "TotalScoreCaption", "TOTAL", kTop, {130, -40}, {260, 30}, 22, palette::kMuted);
        result.totalScoreText = &MakeText(card, "TotalScoreText", "0", kTop, {130, -100}, {260, 80}, 60, palette::kText);
        result.doubleScoreBtn = &MakeBoundButton(page, "DoubleScoreBtn", "DOUBLE COINS", kCentre, {0, -130}, {340, 84},
                                                 result, "DoubleScoreSuccessEvent", {}, 30, palette::kCoin)
                                     .gameObject();
        MakeBoundButton(page, "HomeBtn", "HOME", kBottom, {-160, 90}, {260, 80}, result, "HomeBtnClicked", {}, 30,
                        palette::kPanel, palette::kText);
        // Of the three buttons on this page only NEXT sets focusFirst.
        MakeBoundButton(page, "NextBtn", "NEXT", kBottom, {160, 90}, {260, 80}, result, "NextBtnClicked", {}, 30,
                        palette::kGo, palette::kText)
            .focusFirst = true;
    });
}

}  // namespace game::scenes

/*
 * Runs the free-roam result from the manager's score and target to the card shown and the scene
 * that follows. Switching the result object on starts its half-second wait, after which it picks
 * the card and leaves the outcome in statics for the next page.
 */
#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/SceneManager.h"
#include "gameplay/InGameManager.h"
#include "gameplay/PreLC.h"
#include "pages/ModeSelectManager.h"
#include "scenes/DrivingHud.h"
#include "ui/SceneKit.h"

namespace {

TEST(FreeRoamResult, ShowsTheCardOfTheResultHalfASecondLaterAndHandsItOn) {
    struct Case {
        int score, target;
        bool won;
        const char* price;
        int finalScore;
    };
    // Reaching the target exactly wins, one point short loses. A win shows 500 whether the score
    // is 700 or 500, while the final score is the real one; a loss hands on 0 for both.
    const Case cases[] = {{700, 500, true, "500", 700}, {500, 500, true, "500", 500}, {499, 500, false, "0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        harness::Harness h;
        game::PreLC::freeRoamLoose = false;
        game::ModeSelectManager::modetype = game::ModeType::multiplayer;
        engine::SceneTable::Register("ResultTest", [](engine::SceneBuild& build) {
            build.AddStep([](engine::Scene& scene) {
                game::scenes::MakeFreeRoamResult(game::ui::MakeCanvas(scene));
                scene.CreateObject("GameManager").AddComponent<game::InGameManager>();
            });
        });
        h.LoadScene("ResultTest");
        h.Step(2);
        game::InGameManager::instance->score = c.score;
        game::InGameManager::instance->reachTargetScore = c.target;
        // The score and target have to be set before this, as activation sets the result going.
        h.FindAny("PreLevelComplete")->SetActive(true);
        h.RunFor(0.4);
        EXPECT_FALSE(h.IsActive("CongratsPopup") || h.IsActive("LoosePopup")) << "not before half a second";
        h.RunFor(0.2);
        const char* card = c.won ? "CongratsPopup" : "LoosePopup";
        ASSERT_TRUE(h.IsActive(card));
        auto* result = h.FindAny("PreLevelComplete")->GetComponent<game::PreLC>();
        EXPECT_EQ((c.won ? result->congratsPriceText : result->loosePriceText)->text, c.price);
        EXPECT_EQ(game::InGameManager::FinalScore, c.finalScore);
        EXPECT_EQ(game::PreLC::freeRoamLoose, !c.won);
        ASSERT_TRUE(h.Press(c.won ? "CollectBtn" : "OkayBtn"));
        EXPECT_TRUE(h.RunUntilScene("LevelComplete", 1));
    }
}

}  // namespace

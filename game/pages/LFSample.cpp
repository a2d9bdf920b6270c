/*
 * Reports the failed level at once and fills the labels a frame later: 0 for the run and the
 * balance as it stands. No step here adds coins, and the two buttons only load another scene.
 */
#include "pages/LFSample.h"

#include <string>

#include "engine/MethodTable.h"
#include "progress/SceneChange.h"
#include "progress/GameEnums.h"
#include "progress/SceneNames.h"
#include "remoteconfig/Gameconfigs.h"

namespace game {

const engine::MethodTable& LFSample::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("NextBtnClicked", &LFSample::NextBtnClicked),
        engine::Method("HomeBtnClicked", &LFSample::HomeBtnClicked),
    }};
    return table;
}

void LFSample::Awake() { instance = this; }

void LFSample::Start() {
    StartCoroutine(ScoreStep());
    if (Gameconfigs::instance) {
        Gameconfigs::instance->RunActions(Pagetype::levelfail, GameEnums::currentLevelNumber - 1, tempScore);
    }
}

engine::Routine LFSample::ScoreStep() {
    // Nothing here writes the labels before this wait ends, so for the first frame they keep the
    // text the scene gave them.
    co_await engine::NextFrame();
    tempScore = 0;
    if (auto* text = levelScoreText.get()) text->text = std::to_string(tempScore);
    if (auto* text = totalScoreText.get()) text->text = std::to_string(GameEnums::TotalCoins());
}

void LFSample::NextBtnClicked() { SceneChange::Load(scenes::kLevelSelectionSample); }

void LFSample::HomeBtnClicked() { SceneChange::Load(scenes::kMenuSample); }

}  // namespace game

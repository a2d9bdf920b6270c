/*
 * Settles a finished level in two steps. Start raises the open-level count if needed and reports
 * the page, then ScoreStep, one frame later, looks up the coins, adds them and fills both labels.
 * DoubleScoreSuccessEvent builds on the tempScore that ScoreStep leaves behind, so it has an
 * amount to pay only after that step has run.
 */
#include "pages/LCSample.h"

#include <string>

#include "engine/MethodTable.h"
#include "progress/SceneChange.h"
#include "progress/GameEnums.h"
#include "progress/LevelCatalog.h"
#include "progress/SceneNames.h"
#include "remoteconfig/Gameconfigs.h"

namespace game {

const engine::MethodTable& LCSample::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("DoubleScoreSuccessEvent", &LCSample::DoubleScoreSuccessEvent),
        engine::Method("NextBtnClicked", &LCSample::NextBtnClicked),
        engine::Method("HomeBtnClicked", &LCSample::HomeBtnClicked),
    }};
    return table;
}

void LCSample::Awake() { instance = this; }

void LCSample::Start() {
    const int level = GameEnums::currentLevelNumber;
    // With 3 levels open, a stored value of 3 raises the count to 4, while 2 leaves it at 3.
    if (level >= GameEnums::LevelsUnlocked() && level <= LevelCatalog::Count()) GameEnums::SetLevelsUnlocked(GameEnums::LevelsUnlocked() + 1);
    StartCoroutine(ScoreStep());
    if (Gameconfigs::instance) Gameconfigs::instance->RunActions(Pagetype::levelcomplete, level, tempScore);
}

engine::Routine LCSample::ScoreStep() {
    co_await engine::NextFrame();
    // The stored value indexes levelScore directly, without taking one off: 0 picks the first
    // entry.
    const int level = GameEnums::currentLevelNumber;
    // A level past the coin table pays nothing rather than reading beyond it.
    tempScore = level >= 0 && level < static_cast<int>(levelScore.size()) ? levelScore[static_cast<std::size_t>(level)] : 0;
    const int total = GameEnums::AddCoins(tempScore);
    if (auto* text = levelScoreText.get()) text->text = std::to_string(tempScore);
    if (auto* text = totalScoreText.get()) text->text = std::to_string(total);
}

void LCSample::DoubleScoreSuccessEvent() {
    // Two presses landing in one frame would otherwise pay the bonus twice.
    if (doubled_) return;
    doubled_ = true;
    // The label shows the doubled sum but only the second half is added: for 200 coins it reads
    // 400 and 200 more are paid, the first 200 being in the balance already.
    if (auto* text = levelScoreText.get()) text->text = std::to_string(2 * tempScore);
    const int total = GameEnums::AddCoins(tempScore);
    if (auto* text = totalScoreText.get()) text->text = std::to_string(total);
    if (auto* button = doubleScoreBtn.get()) button->SetActive(false);
}

void LCSample::NextBtnClicked() { SceneChange::Load(scenes::kLevelSelectionSample); }

void LCSample::HomeBtnClicked() { SceneChange::Load(scenes::kMenuSample); }

}  // namespace game

/*
 * Shows one level display at a time and steps through them with next and previous, while Awake
 * puts locks over the levels beyond the stored open count. The two step methods move index first
 * and then hand Show the new and the old position, so display and number change together. Picking
 * a level loads the upgrade scene.
 */
#include "pages/LevelSelectionSample.h"

#include <algorithm>
#include <string>

#include "engine/MethodTable.h"
#include "progress/SceneChange.h"
#include "progress/GameEnums.h"
#include "progress/LevelCatalog.h"
#include "progress/SceneNames.h"
#include "remoteconfig/Gameconfigs.h"
#include "i18n/Translate.h"

namespace game {

const engine::MethodTable& LevelSelectionSample::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("NextBtnclicked", &LevelSelectionSample::NextBtnclicked),
        engine::Method("PrevBtnClicked", &LevelSelectionSample::PrevBtnClicked),
        engine::Method("LevelIconClicked", &LevelSelectionSample::LevelIconClicked),
        engine::Method("BackBtnClicked", &LevelSelectionSample::BackBtnClicked),
    }};
    return table;
}

void LevelSelectionSample::Awake() {
    Instance = this;
    // An odd stored count still opens the first level and never more than there are.
    levelCount = std::clamp(GameEnums::LevelsUnlocked(), 1, std::max(1, LevelCatalog::Count()));
    // With levelCount 3, indexes 0 to 2 lose their lock and index 3 is the first to keep it (3 >
    // 2). The second bound covers a list with fewer locks than levels.
    for (int i = 0; i < TotalLevelNo && i < static_cast<int>(LockImages.size()); ++i) {
        if (auto* lock = LockImages[static_cast<std::size_t>(i)].get()) lock->SetActive(i > levelCount - 1);
    }
    if (Gameconfigs::instance) Gameconfigs::instance->RunActions(Pagetype::levelselection, 1, 0);
}

// Both arguments index levelsObj unchecked, so callers must test them against its size first. The
// text reads index, which therefore has to be updated before the call.
void LevelSelectionSample::Show(int shown, int hidden) {
    if (auto* level = levelsObj[static_cast<std::size_t>(shown)].get()) level->SetActive(true);
    if (auto* level = levelsObj[static_cast<std::size_t>(hidden)].get()) level->SetActive(false);
    if (auto* text = levelNumTxt.get()) text->text = i18n::Fill(i18n::Tr("Level {}"), index + 1);
}

void LevelSelectionSample::NextBtnclicked() {
    if (index + 1 >= static_cast<int>(levelsObj.size())) return;
    ++index;
    Show(index, index - 1);
}

void LevelSelectionSample::PrevBtnClicked() {
    if (index <= 0) return;
    --index;
    Show(index, index + 1);
}

void LevelSelectionSample::LevelIconClicked(int lvlNum) {
    // Tested before the store, so a press that cannot change the scene leaves the chosen level as
    // it was.
    if (!SceneChange::Available()) return;
    GameEnums::currentLevelNumber = lvlNum - 1;
    SceneChange::Load(scenes::kUpgradeSample);
}

void LevelSelectionSample::BackBtnClicked() { SceneChange::Load(scenes::kMenuSample); }

}  // namespace game

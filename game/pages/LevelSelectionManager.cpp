/*
 * Draws the level list from the stored open-level count and starts the level the player picks.
 * Awake sets locks, focus and marker, then scrolls the list; both steps go through OpenLevels, so
 * they agree on the count. A press leaves its choice in currentLevelNumber and
 * RunChoice::levelFile, which the following scenes read, and then asks for the scene. Both values
 * are set together, since an old file beside a new number would describe two different levels.
 */
#include "pages/LevelSelectionManager.h"

#include <algorithm>
#include <string>

#include "engine/MethodTable.h"
#include "engine/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "progress/SceneChange.h"
#include "progress/GameEnumsManager.h"
#include "progress/SceneNames.h"
#include "remoteconfig/Gameconfigs.h"
#include "tween/Tween.h"

namespace game {

const engine::MethodTable& LevelSelectionManager::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("LevelLockCheck", &LevelSelectionManager::LevelLockCheck),
        engine::Method("ShowLatestLevelUnlocked", &LevelSelectionManager::ShowLatestLevelUnlocked),
        engine::Method("LevelIconClicked", &LevelSelectionManager::LevelIconClicked),
        engine::Method("PlayerLevelClicked", &LevelSelectionManager::PlayerLevelClicked),
        engine::Method("UnlockBikeHintPanel_OkayBtnClicked", &LevelSelectionManager::UnlockBikeHintPanel_OkayBtnClicked),
        engine::Method("BackBtnClicked", &LevelSelectionManager::BackBtnClicked),
    }};
    return table;
}

// Keeps at least one level open and never more than the catalogue has: with 10 levels, a stored 0
// becomes 1 and 11 becomes 10. The inner max keeps the upper bound from dropping below 1 for an
// empty catalogue, which std::clamp does not allow.
int LevelSelectionManager::OpenLevels() { return std::clamp(GameEnumsManager::LevelsUnlocked(), 1, std::max(1, LevelCatalog::Count())); }

std::string LevelSelectionManager::BikeHintKey(int level) { return "bikehint" + std::to_string(level); }

void LevelSelectionManager::Awake() {
    Instance = this;
    LevelLockCheck();
    ShowLatestLevelUnlocked();
    if (auto* text = totalCoinsText.get()) text->text = std::to_string(GameEnumsManager::TotalCoins());
    for (int level = 2; level <= LevelCatalog::Count(); ++level) {
        const std::string key = BikeHintKey(level);
        // Only absent keys are written, so a hint value changed earlier survives every later
        // visit.
        if (!engine::Prefs::HasKey(key)) engine::Prefs::SetString(key, "true");
    }
    if (Gameconfigs::instance) Gameconfigs::instance->RunActions(Pagetype::levelselection, 1, 0);
}

void LevelSelectionManager::LevelLockCheck() {
    levelCount = OpenLevels();
    for (int i = 0; i < TotalLevelNo && i < static_cast<int>(LockImages.size()); ++i) {
        // Entry i belongs to level i + 1: with 3 open, locks 0 to 2 are hidden and 3 onwards are
        // shown.
        if (auto* lock = LockImages[static_cast<std::size_t>(i)].get()) lock->SetActive(i >= levelCount);
    }
    // OpenLevels gives at least 1, so the subtraction cannot wrap round to a huge index.
    const auto latest = static_cast<std::size_t>(levelCount - 1);
    for (std::size_t i = 0; i < levelButtons.size(); ++i) {
        if (auto* button = levelButtons[i].get()) button->focusFirst = i == latest;
    }
    // The count can exceed the buttons the scene has; then there is no latest button and the
    // marker stays where it is.
    engine::Button* latestButton = latest < levelButtons.size() ? levelButtons[latest].get() : nullptr;
    auto* marker = latestLevelMarker.get();
    auto* markerRect = marker ? marker->GetComponent<engine::RectTransform>() : nullptr;
    auto* entryRect = latestButton ? latestButton->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (markerRect && entryRect) markerRect->anchoredPosition = entryRect->anchoredPosition;
}

void LevelSelectionManager::ShowLatestLevelUnlocked() {
    engine::GameObject* content = scrollviewContent.get();
    if (!content) return;
    // Every move starts in this frame and the newest one drives the content, so it ends 50
    // units a level to the left of where it was, with one open level not moving at all.
    for (int i = 0; i < OpenLevels(); ++i) {
        // With 4 levels open the offsets are 0, -50, -100 and -150, and the last one decides.
        tween::MoveBy(*content, tween::Axes().X(-50.0f * static_cast<float>(i)),
                      tween::Args().Time(0.4f).Ease(tween::Ease::linear));
    }
}

void LevelSelectionManager::LevelIconClicked(int lvlNum) {
    if (!SceneChange::Available()) return;
    GameEnumsManager::currentLevelNumber = lvlNum;
    // A file left from a player's own level would make the level-complete page treat this run as
    // one and pay nothing.
    RunChoice::levelFile.clear();
    // A ghost race rides the bike last chosen against the level's shared ghosts.
    SceneChange::ViaLoading(RunChoice::mode == ModeType::multiplayer ? scenes::kIngameLevels : scenes::kCarselection);
}

void LevelSelectionManager::PlayerLevelClicked(int index) {
    if (index < 0 || index >= static_cast<int>(playerLevels.size())) return;
    const LevelEntry& level = playerLevels[static_cast<std::size_t>(index)];
    if (!level.good()) {
        // The folder is the player's own: the file's name says enough and keeps the line short.
        const std::string folder = level.file.string();
        std::string shown = level.fault;
        // Despite its name, folder holds the file's whole path. A fault such as "/levels/a.txt:
        // bad line" is shortened to "a.txt: bad line"; one that does not start with the path is
        // shown as it is.
        if (shown.starts_with(folder)) shown = level.file.filename().string() + shown.substr(folder.size());
        if (auto* text = faultText.get()) text->text = shown;
        return;
    }
    if (!SceneChange::Available()) return;
    // One past the catalogue, so the run cannot be taken for a shipped level: with 10 levels it is
    // 11, which opens nothing.
    GameEnumsManager::currentLevelNumber = LevelCatalog::Count() + 1;
    RunChoice::levelFile = level.file;
    SceneChange::ViaLoading(scenes::kCarselection);
}

void LevelSelectionManager::UnlockBikeHintPanel_OkayBtnClicked() { SceneChange::ViaLoading(scenes::kCharacterSelection); }

void LevelSelectionManager::BackBtnClicked() { SceneChange::ViaLoading(scenes::kMenu); }

}  // namespace game

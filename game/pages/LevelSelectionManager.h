// The page of scene "LevelSelection": the levels of the level catalog with a lock over each one not open
// yet, the coin balance, and the one-time bike hints of later levels. Pressing an open level
// records its number and goes on to the garage for that level.
//
// The number of open levels is read from the store and shown clamped to 1..the level count: an odd stored
// value (0, negative, beyond the last level) still opens level 1 and never more than exist.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "progress/LevelCatalog.h"

namespace game {

class LevelSelectionManager : public engine::Component {
public:
    static inline engine::Handle<LevelSelectionManager> Instance;

    int TotalLevelNo = LevelCatalog::Count();  // the built-in levels
    std::vector<engine::Handle<engine::GameObject>> LockImages;  // one per level entry
    int levelCount = 1;  // open levels, as the lock check found them
    engine::Handle<engine::Text> totalCoinsText;
    engine::Handle<engine::GameObject> scrollviewContent;  // the scrolling row of entries, if any
    // The entries' buttons and the highlight the lock check puts behind the latest open level,
    // where the keyboard focus starts too.
    std::vector<engine::Handle<engine::Button>> levelButtons;
    engine::Handle<engine::GameObject> latestLevelMarker;
    // The player's levels listed after the built-in ones, and where a faulty one's fault shows.
    std::vector<LevelEntry> playerLevels;
    engine::Handle<engine::Text> faultText;

    void LevelLockCheck();
    // Moves the entries towards the latest open level: 50 units a level, over 0.4 s.
    void ShowLatestLevelUnlocked();
    void LevelIconClicked(int lvlNum);  // 1-based
    // A good one goes on to the garage like a built-in level; a faulty one shows its fault and
    // the page stays.
    void PlayerLevelClicked(int index);  // 0-based in playerLevels
    void UnlockBikeHintPanel_OkayBtnClicked();
    void BackBtnClicked();

    // The stored open-level count brought into 1..the number of built-in levels.
    static int OpenLevels();
    // The key of the one-time hint for the bike of level `level` ("bikehint2" ... "bikehint15").
    static std::string BikeHintKey(int level);

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
};

}  // namespace game

// The level selection of the sample page set: one level shown at a time, browsed with next and
// previous, a lock over each level not open yet. The chosen level is stored in
// GameEnums::currentLevelNumber as the pressed number minus one.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "progress/LevelCatalog.h"

namespace game {

class LevelSelectionSample : public engine::Component {
public:
    static inline engine::Handle<LevelSelectionSample> Instance;

    std::vector<engine::Handle<engine::GameObject>> levelsObj;  // one display per level
    std::vector<engine::Handle<engine::GameObject>> LockImages;  // one lock per level
    engine::Handle<engine::Text> levelNumTxt;
    int levelCount = 1;
    int index = 0;  // the level shown
    int TotalLevelNo = LevelCatalog::Count();

    void NextBtnclicked();
    void PrevBtnClicked();
    void LevelIconClicked(int lvlNum);  // 1-based
    void BackBtnClicked();

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;

private:
    void Show(int shown, int hidden);
};

}  // namespace game

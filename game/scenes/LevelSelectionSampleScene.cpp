// Scenes "LevelSelectionSample" and "0_LevelSelection": the sample set's level selection, one
// level at a time, browsed with previous and next.
#include "pages/LevelSelectionSample.h"
#include "ui/PageLayout.h"
#include "ui/SamplePages.h"
#include "scenes/SceneBuilders.h"

namespace game::scenes {

using namespace ui;

// Every level gets an entry of its own at the same spot in the middle of the page, and only the
// first starts out active. The previous and next buttons are bound to the component that holds
// these entries.
void BuildLevelSelectionSample(engine::SceneBuild& build) {
    build.AddStep([](engine::Scene& scene) {
        engine::GameObject& page = MakeSamplePage(scene, "LEVELS");
        auto& levels = page.AddComponent<LevelSelectionSample>();
        MakeBoundButton(page, "BackBtn", "BACK", kTopLeft, {110, -62}, {170, 70}, levels, "BackBtnClicked", {}, 28,
                        palette::kPanel, palette::kText);
        // The count is read from the component just added, so it must already have its value once
        // that is constructed.
        for (int i = 0; i < levels.TotalLevelNo; ++i) {
            const std::string number = std::to_string(i + 1);
            engine::GameObject& entry = MakePageRoot(page, "LevelEntry" + number);
            engine::Button& card = MakeBoundButton(entry, "Level" + number, "", kCentre, {0, -10}, {300, 260}, levels,
                                                   "LevelIconClicked", i + 1, 30, palette::kCard, palette::kText);
            // Each card sets this because only one entry is active at the start, not because the
            // cards compete for focus.
            card.focusFirst = true;
            MakeText(card.gameObject(), "Level" + number + "Number", number, kCentre, {0, 20}, {260, 140}, 120,
                     palette::kText)
                .bold = true;
            MakeText(card.gameObject(), "Level" + number + "Play", "TAP TO RIDE", kBottom, {0, 36}, {260, 30}, 22,
                     palette::kAccent);
            // The lock has the card's place and size, so it covers it exactly. Locks and entries
            // are added once per pass, so index i in both lists means level i + 1.
            levels.LockImages.emplace_back(&MakeLock(entry, "Lock" + number, kCentre, {0, -10}, {300, 260}));
            levels.levelsObj.emplace_back(&entry);
            entry.SetActive(i == 0);
        }
        // The starting text names the entry left active by the loop.
        levels.levelNumTxt = &MakeText(page, "LevelNumText", "Level 1", kCentre, {0, -190}, {400, 50}, 36, palette::kText);
        MakeBoundButton(page, "PrevBtn", "<", kCentre, {-260, -10}, {100, 100}, levels, "PrevBtnClicked", {}, 52,
                        palette::kPanel, palette::kText);
        // Handlers are bound by text, so the small c in this name matters.
        MakeBoundButton(page, "NextBtn", ">", kCentre, {260, -10}, {100, 100}, levels, "NextBtnclicked", {}, 52,
                        palette::kPanel, palette::kText);
    });
}

}  // namespace game::scenes

// Elements that share the screen keep clear of each other: the menu's side columns and its
// middle buttons, the run's title card, the hint and clock above it and the start's count
// below it, the pause page's rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Harness.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "garage/UpgradeManagerold.h"
#include "pages/ModeSelectManager.h"

namespace {

using game::ModeType;

// The clear space between two rectangles along the axis that separates them; negative when
// they overlap.
float Gap(const engine::Rect& a, const engine::Rect& b) {
    const float x = std::max(a.min.x - b.max.x, b.min.x - a.max.x);
    const float y = std::max(a.min.y - b.max.y, b.min.y - a.max.y);
    return std::max(x, y);
}

TEST(PageSpacing, NeighbouringElementsLeaveClearSpaceBetweenThem) {
    struct Case {
        const char* scene;
        ModeType mode;
        const char* a;
        const char* b;
        float minGap;
    };
    const Case cases[] = {
        {"MenuScene", ModeType::Levels, "FreeCoinsBtn", "ModesBtn", 60},
        {"MenuScene", ModeType::Levels, "FreeGiftBtn", "ModesBtn", 60},
        {"MenuScene", ModeType::Levels, "RateUsBtn", "SettingsBtn", 60},
        {"MenuScene", ModeType::Levels, "DailyRewardsBtn", "PlayBtn", 60},
        {"Ingame_Levels", ModeType::Levels, "StartBanner", "TopSet", 8},
        {"Ingame_Levels", ModeType::Levels, "TopSet", "LevelTimerBg", 4},
        {"Ingame_Levels", ModeType::Levels, "StartBanner", "CountdownCard", 8},
        {"Ingame_Levels", ModeType::Levels, "MoreGamesBtn", "SoundBtn", 12},
        {"Ingame_FreeRoam", ModeType::freeRoam, "StartBanner", "TopSet", 8},
        {"Ingame_FreeRoam", ModeType::freeRoam, "TopSet", "TimerBg", 4},
    };
    harness::Harness h;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + ": " + c.a + " and " + c.b);
        game::ModeSelectManager::modetype = c.mode;
        game::UpgradeManagerold::carIndex = 0;
        h.LoadScene(c.scene);
        h.Step(2);
        engine::GameObject* a = h.FindAny(c.a);
        engine::GameObject* b = h.FindAny(c.b);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        const engine::Rect ra = a->GetComponent<engine::RectTransform>()->canvasRect();
        const engine::Rect rb = b->GetComponent<engine::RectTransform>()->canvasRect();
        EXPECT_GE(Gap(ra, rb), c.minGap);
    }
}

}  // namespace

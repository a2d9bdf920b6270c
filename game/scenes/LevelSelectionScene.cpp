// Scene "LevelSelection": the fifteen level cards with their idea and bike, a lock over each
// level not open yet, the highlight on the latest open one, the coin balance and the way back.
#include "pages/LevelSelectionManager.h"
#include "scenes/PageLayout.h"
#include "scenes/SceneBuilders.h"
#include "uianim/LevelSelection_TweenUI.h"
#include "i18n/Translate.h"

namespace game::scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

struct LevelCard {
    const char* idea;
    const char* bike;  // level N is built around vehicle N - 1
};
constexpr LevelCard kLevels[LevelSelectionManager::kLevels] = {
    {"First ride", "Dirt bike"},     {"Rhythm", "Trail bike"},          {"The first gap", "Street bike"},
    {"Curves", "Quad bike"},         {"Up and over", "Motocross bike"}, {"Narrow", "Scooter"},
    {"Long jump", "Cruiser"},        {"Stairs", "Supermoto"},           {"Chicane", "Sport bike"},
    {"Big air", "Chopper"},          {"Containers", "Trophy buggy"},    {"Spiral", "Enduro"},
    {"Double gap", "Rocket bike"},   {"Sky road", "Hover bike"},        {"Mega ramp", "Mega special"},
};
constexpr Vec2 kCardSize{204, 150};
constexpr float kColumnPitch = 226;
constexpr float kRowPitch = 168;

Vec2 CardPosition(int index) {
    const int column = index % 5, row = index / 5;
    return {kColumnPitch * static_cast<float>(column - 2), 150 - kRowPitch * static_cast<float>(row)};
}

LevelSelectionManager& ManagerOf(engine::Scene& scene) {
    return *scene.FindObject("LevelSelectionManager")->GetComponent<LevelSelectionManager>();
}

// Cards first to last - 1, each with its lock above it.
void BuildCards(engine::Scene& scene, int first, int last) {
    LevelSelectionManager& manager = ManagerOf(scene);
    GameObject& grid = *scene.FindObject("LevelGrid");
    for (int i = first; i < last; ++i) {
        const int level = i + 1;
        const std::string name = "Level" + std::to_string(level);
        engine::Button& card = MakeBoundButton(grid, name, "", kCentre, CardPosition(i), kCardSize, manager,
                                               "LevelIconClicked", level, 30, palette::kCard, palette::kText);
        GameObject& face = card.gameObject();
        MakeText(face, name + "Number", std::to_string(level), kTop, {0, -40}, {180, 64}, 54, palette::kText).bold = true;
        MakeText(face, name + "Idea", kLevels[i].idea, kCentre, {0, -16}, {190, 28}, 20, palette::kText);
        MakeText(face, name + "Bike", kLevels[i].bike, kBottom, {0, 22}, {190, 26}, 18, palette::kCoin);
        manager.levelButtons.emplace_back(&card);
        GameObject& lock = MakeLock(grid, "Lock" + std::to_string(level), kCentre, CardPosition(i), kCardSize);
        MakeText(lock, "Lock" + std::to_string(level) + "Number", i18n::Fill(i18n::Tr("LEVEL {}"), level), kBottom, {0, 22},
                 {190, 26}, 18, palette::kMuted);
        manager.LockImages.emplace_back(&lock);
    }
}

// The ring and tag the lock check puts round the latest open level, drawn over the cards.
void BuildLatestLevelMarker(engine::Scene& scene) {
    GameObject& grid = *scene.FindObject("LevelGrid");
    const Vec2 size = kCardSize + Vec2{16, 16};
    engine::Image& marker = MakeImage(grid, "LatestLevel", kCentre, CardPosition(0), size, engine::Color{0, 0, 0, 0});
    marker.raycastTarget = false;
    GameObject& ring = marker.gameObject();
    constexpr float kRim = 6;
    MakePanel(ring, "LatestLevelTop", kTop, {0, -kRim / 2}, {size.x, kRim}, palette::kAccent, 3);
    MakePanel(ring, "LatestLevelBottom", kBottom, {0, kRim / 2}, {size.x, kRim}, palette::kAccent, 3);
    MakePanel(ring, "LatestLevelLeft", {0, 0.5f}, {kRim / 2, 0}, {kRim, size.y}, palette::kAccent, 3);
    MakePanel(ring, "LatestLevelRight", {1, 0.5f}, {-kRim / 2, 0}, {kRim, size.y}, palette::kAccent, 3);
    engine::Image& tag = MakePanel(ring, "LatestLevelTag", kTop, {0, 0}, {104, 28}, palette::kAccent, 14);
    MakeText(tag.gameObject(), "LatestLevelTagText", "NEXT UP", kCentre, {0, 0}, {104, 28}, 17, palette::kNight).bold =
        true;
    ManagerOf(scene).latestLevelMarker = &ring;
}

}  // namespace

// Built over three steps, so the loading page's bar moves while it loads.
void BuildLevelSelection(engine::SceneBuild& build) {
    build.AddStep([](engine::Scene& scene) {
        GameObject& canvas = MakePageCanvas(scene);
        GameObject& page = MakePageRoot(canvas, "LevelSelectionPage");
        auto& entrance = page.AddComponent<LevelSelection_TweenUI>();
        auto& manager = scene.CreateObject("LevelSelectionManager").AddComponent<LevelSelectionManager>();
        manager.TotalLevelNo = LevelSelectionManager::kLevels;

        entrance.MoveObj.emplace_back(&MakePageTitle(page, "SELECT A LEVEL").gameObject());
        engine::Button& back = MakeBoundButton(page, "BackBtn", "BACK", kTopLeft, {110, -62}, {170, 70}, manager,
                                               "BackBtnClicked", {}, 28, palette::kPanel, palette::kText);
        entrance.MoveObj_FromLeft.emplace_back(&back.gameObject());
        engine::Text& coins = MakeCoinBadge(page, "Coins", kTopRight, {-150, -62});
        manager.totalCoinsText = &coins;
        entrance.MoveObj_FromRight.emplace_back(&coins.gameObject().transform().parent()->gameObject());

        GameObject& grid = MakePageRoot(page, "LevelGrid");
        entrance.MoveObj_FromDown.emplace_back(&grid);
    });
    build.AddStep([](engine::Scene& scene) { BuildCards(scene, 0, 8); });
    build.AddStep([](engine::Scene& scene) {
        BuildCards(scene, 8, LevelSelectionManager::kLevels);
        BuildLatestLevelMarker(scene);
    });
}

}  // namespace game::scenes

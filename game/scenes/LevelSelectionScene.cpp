// Scene "LevelSelection": the fifteen level cards, each with a picture of its level, its idea,
// clock and coins, a lock over each level not open yet saying what opens it, the highlight on
// the latest open one, the coin balance and the way back.
#include "layout/LayoutFiles.h"
#include "pages/LevelSelectionManager.h"
#include "scenes/LayoutPictureFiles.h"
#include "scenes/LevelPayouts.h"
#include "scenes/PageLayout.h"
#include "scenes/SceneBuilders.h"
#include "ui/ShopKit.h"
#include "uianim/LevelSelection_TweenUI.h"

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
// The picture fills the card's top; its top-right corner is left clear for a medal.
constexpr Vec2 kPictureSize{192, 90};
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
        const std::string layoutName = layout::LayoutFiles::LevelName(level);
        engine::Image& picture = MakeImage(face, name + "Picture", kTop, {0, -6 - kPictureSize.y / 2}, kPictureSize,
                                           palette::kPanel);
        picture.raycastTarget = false;
        picture.cornerRadius = 12;
        if (std::string file = LayoutPictureFile(layoutName); !file.empty()) {
            picture.sprite = file;
            picture.color = engine::Color::White();
        }
        engine::Image& badge = MakePanel(picture.gameObject(), name + "Badge", kTopLeft, {24, -22}, {40, 36},
                                         engine::Color{0.04f, 0.06f, 0.11f, 0.85f}, 12);
        MakeText(badge.gameObject(), name + "Number", std::to_string(level), kCentre, {0, 0}, {40, 36}, 24,
                 palette::kText)
            .bold = true;
        MakeText(face, name + "Idea", std::string(kLevels[i].idea) + " \u2022 " + kLevels[i].bike, kTop, {0, -110},
                 {200, 24}, 15, palette::kText)
            .wrap = false;
        const layout::LoadResult read = layout::LayoutFiles::Load(layoutName);
        const int seconds = read ? static_cast<int>(read.layout->levelTime) : 0;
        engine::Text& clock = MakeText(face, name + "Time", seconds > 0 ? std::to_string(seconds) + " s" : "", kBottomLeft,
                                       {50, 17}, {80, 24}, 18, palette::kMuted);
        clock.alignment = engine::TextAnchor::MiddleLeft;
        MakeCoinIcon(face, name + "Coin", kBottomRight, {-78, 17}, 18);
        engine::Text& coins = MakeText(face, name + "Coins", std::to_string(kCoinsForLevels[static_cast<std::size_t>(i)]),
                                       kBottomRight, {-38, 17}, {60, 24}, 18, palette::kCoin);
        coins.bold = true;
        coins.alignment = engine::TextAnchor::MiddleLeft;
        manager.levelButtons.emplace_back(&card);

        // The lock takes the card's taps but leaves its clock and coins readable: a light
        // shade over the whole card, the padlock over the picture, and what opens the level.
        const std::string lockName = "Lock" + std::to_string(level);
        engine::Image& lock = MakeImage(grid, lockName, kCentre, CardPosition(i), kCardSize,
                                        engine::Color{0.05f, 0.06f, 0.1f, 0.35f});
        lock.cornerRadius = 18;
        GameObject& padlock =
            MakeLock(lock.gameObject(), lockName + "Padlock", kTop, {0, -6 - kPictureSize.y / 2}, kPictureSize);
        padlock.GetComponent<engine::Image>()->color.a = 0.7f;
        padlock.GetComponent<engine::Image>()->raycastTarget = false;
        engine::Image& hint = MakePanel(padlock, lockName + "Hint", kBottom, {0, 14}, {150, 24},
                                        engine::Color{0.04f, 0.06f, 0.11f, 0.9f}, 12);
        MakeText(hint.gameObject(), lockName + "Number",
                 level > 1 ? "Finish level " + std::to_string(level - 1) : "Level 1", kCentre, {0, 0}, {150, 24}, 16,
                 palette::kText)
            .bold = true;
        manager.LockImages.emplace_back(&lock.gameObject());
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

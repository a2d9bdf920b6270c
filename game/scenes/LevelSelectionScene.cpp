// Scene "LevelSelection": a card per level of the level catalog with its title and bike, a lock
// over each level not open yet, the highlight on the latest open one, then the player's own
// levels (marked, always open, a faulty one saying so and showing its fault when pressed), the
// coin balance and the way back. Up to fifteen cards keep the five-by-three grid; more narrow
// the cards so every one stays on the page.
#include <algorithm>
#include <cmath>

#include "pages/LevelSelectionManager.h"
#include "progress/LevelCatalog.h"
#include "progress/RunChoice.h"
#include "replay/ReplayFiles.h"
#include "scenes/BestTimesParts.h"
#include "scenes/LevelFileCheck.h"
#include "scenes/LayoutPictureFiles.h"
#include "scenes/SceneBuilders.h"
#include "ui/PageLayout.h"
#include "ui/ShopKit.h"
#include "uianim/PageEntrances.h"
#include "vehicle/VehicleCatalog.h"
#include "i18n/Translate.h"

namespace game::scenes {

using namespace ui;

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Sizes and pitches here are those of the full five-by-three grid; Grid::scale shrinks them when
// there are more cards.
constexpr Vec2 kCardSize{204, 150};
// The picture fills the card's top; its top-right corner is left clear for a medal.
constexpr Vec2 kPictureSize{192, 90};
// Distances from centre to centre: with cards of 204 by 150 they leave 22 between columns and 18
// between rows.
constexpr float kColumnPitch = 226;
constexpr float kRowPitch = 168;
constexpr int kColumns = 5, kRows = 3, kMaxColumns = 8;
constexpr Color kPlayerCard{0.16f, 0.27f, 0.3f};
constexpr Color kFault{1.0f, 0.45f, 0.4f};

// How the cards share the grid: the same five by three up to fifteen, smaller beyond.
struct Grid {
    int columns = kColumns;
    int rows = kRows;
    float scale = 1;

    // Columns are added first, up to eight, and rows only after that; the scale is the tighter of
    // the two fits. 15 cards give 5 by 3 at scale 1. 20 cards give 7 columns and 3 rows at 5/7. 30
    // cards would want 10 columns, are held to 8, take 4 rows and are drawn at 0.625.
    explicit Grid(int cards) {
        columns = std::clamp((cards + kRows - 1) / kRows, kColumns, kMaxColumns);
        rows = std::max(kRows, (cards + columns - 1) / columns);
        scale = std::min(static_cast<float>(kColumns) / static_cast<float>(columns),
                         static_cast<float>(kRows) / static_cast<float>(rows));
    }
    // Cards fill row by row from the top left, centred across the page, with the whole block 18
    // below the middle. On the full-size grid index 0 lands at (-452, 150), and index 7, in column
    // 2 of row 1, at (0, -18).
    Vec2 Position(int index) const {
        const int column = index % columns, row = index / columns;
        return {kColumnPitch * scale * (static_cast<float>(column) - static_cast<float>(columns - 1) / 2),
                -18 + kRowPitch * scale * (static_cast<float>(rows - 1) / 2 - static_cast<float>(row))};
    }
    Vec2 CardSize() const { return kCardSize * scale; }
    // Text never goes below size 10, however small the cards get: 15 at scale 0.625 rounds to 9
    // and is raised to 10.
    int Font(int size) const { return std::max(10, static_cast<int>(std::lround(static_cast<float>(size) * scale))); }
};

// The build steps share the manager through the scene, by this name. It exists only once the first
// step has run, and the result is dereferenced unchecked.
LevelSelectionManager& ManagerOf(engine::Scene& scene) {
    return *scene.FindObject("LevelSelectionManager")->GetComponent<LevelSelectionManager>();
}

// Built-in and player levels are counted together, so each step works out the same grid for
// itself. The list of player levels must therefore be complete before the first card is placed and
// stay unchanged until the last.
Grid GridOf(const LevelSelectionManager& manager) {
    return Grid(LevelCatalog::Count() + static_cast<int>(manager.playerLevels.size()));
}

// Built-in cards first to last - 1, each with its lock above it.
void BuildCards(engine::Scene& scene, int first, int last) {
    LevelSelectionManager& manager = ManagerOf(scene);
    const Grid grid = GridOf(manager);
    GameObject& parent = *scene.FindObject("LevelGrid");
    const bool race = RunChoice::mode == ModeType::multiplayer;
    // The replay counts are gathered once per call, before the loop, and only for a race; in other
    // modes the cards show the best badge instead.
    const std::vector<int> ghosts = race ? replay::SharedReplayCountsByLevel() : std::vector<int>();
    // The index i counts from 0 for the grid, while level counts from 1 for the catalog, the names
    // and the click argument. The check against Count lets a caller ask for a fixed range, such as
    // 0 to 8, even when fewer levels exist.
    for (int i = first; i < last && i < LevelCatalog::Count(); ++i) {
        const int level = i + 1;
        const LevelEntry& entry = *LevelCatalog::Level(level);
        const std::string name = "Level" + std::to_string(level);
        const Vec2 at = grid.Position(i);
        engine::Button& card = MakeBoundButton(parent, name, "", kCentre, at, grid.CardSize(), manager,
                                               "LevelIconClicked", level, 30, palette::kCard, palette::kText);
        GameObject& face = card.gameObject();
        const float s = grid.scale;
        const std::string layoutName = LevelCatalog::FileName(level);
        const Vec2 pictureSize = kPictureSize * s;
        // The anchor is the card's top edge, so half the picture's height is added to the margin.
        // At full size the centre is at -51, which leaves 6 above the picture, the same as at its
        // sides.
        engine::Image& picture = MakeImage(face, name + "Picture", kTop, Vec2{0, -6 * s - pictureSize.y / 2}, pictureSize,
                                           palette::kPanel);
        // Taps on the picture have to reach the card below it.
        picture.raycastTarget = false;
        picture.cornerRadius = 12 * s;
        // A picture not on disk yet is drawn during this call, so a first visit takes longer. If
        // there is none, the plain panel colour stays; if there is one, the tint becomes white so
        // that it does not darken the picture.
        if (std::string file = LayoutPictureFile(layoutName); !file.empty()) {
            picture.sprite = file;
            picture.color = engine::Color::White();
        }
        engine::Image& badge = MakePanel(picture.gameObject(), name + "Badge", kTopLeft, Vec2{24, -22} * s,
                                         Vec2{40, 36} * s, engine::Color{0.04f, 0.06f, 0.11f, 0.85f}, 12 * s);
        MakeText(badge.gameObject(), name + "Number", std::to_string(level), kCentre, {0, 0}, Vec2{40, 36} * s,
                 grid.Font(24), palette::kText)
            .bold = true;
        MakeText(face, name + "Idea", i18n::Tr(entry.title) + " \u2022 " + i18n::Tr(vehicle::VehicleCatalog::Get(entry.bike).name), kTop,
                 Vec2{0, -110} * s, Vec2{200, 24} * s, grid.Font(15), palette::kText)
            .wrap = false;
        // The cast drops any fraction of a second, so 45.9 is shown as 45.
        engine::Text& clock = MakeText(face, name + "Time", i18n::Fill(i18n::Tr("{} s"), static_cast<int>(entry.time)),
                                       kBottomLeft, Vec2{50, 17} * s, Vec2{80, 24} * s, grid.Font(18), palette::kMuted);
        clock.alignment = engine::TextAnchor::MiddleLeft;
        MakeCoinIcon(face, name + "Coin", kBottomRight, Vec2{-78, 17} * s, 18 * s);
        engine::Text& coins = MakeText(face, name + "Coins", std::to_string(entry.coins), kBottomRight,
                                       Vec2{-38, 17} * s, Vec2{60, 24} * s, grid.Font(18), palette::kCoin);
        coins.bold = true;
        coins.alignment = engine::TextAnchor::MiddleLeft;
        if (race) {
            // The counts are indexed by level number, not by i, and the list may end before the
            // last level; a level beyond its end counts as having no replays.
            MakeGhostCountBadge(face, level, level < static_cast<int>(ghosts.size()) ? ghosts[static_cast<std::size_t>(level)] : 0);
        } else {
            MakeBestBadge(face, level);
        }
        // Buttons and locks are each added once per level, so index level - 1 means the same level
        // in both lists. That holds only while the ranges are built in rising order without gaps.
        manager.levelButtons.emplace_back(&card);

        // The lock takes the card's taps but leaves its clock and coins readable: a light
        // shade over the whole card, the padlock over the picture, and what opens the level.
        const std::string lockName = "Lock" + std::to_string(level);
        // The lock is a sibling of the card, not its child, with the same place and size, so the
        // two can be handled separately.
        engine::Image& lock = MakeImage(parent, lockName, kCentre, at, grid.CardSize(),
                                        engine::Color{0.05f, 0.06f, 0.1f, 0.35f});
        lock.cornerRadius = 18 * s;
        GameObject& padlock =
            MakeLock(lock.gameObject(), lockName + "Padlock", kTop, Vec2{0, -6 * s - pictureSize.y / 2}, pictureSize);
        // Less than full opacity lets the level's picture show through the padlock, and the outer
        // lock image is left to take the taps.
        padlock.GetComponent<engine::Image>()->color.a = 0.7f;
        padlock.GetComponent<engine::Image>()->raycastTarget = false;
        engine::Image& hint = MakePanel(padlock, lockName + "Hint", kBottom, Vec2{0, 14} * s, Vec2{150, 24} * s,
                                        engine::Color{0.04f, 0.06f, 0.11f, 0.9f}, 12 * s);
        // Level 1 has no level before it to finish, so its hint just names the level.
        MakeText(hint.gameObject(), lockName + "Number",
                 level > 1 ? i18n::Fill(i18n::Tr("Finish level {}"), level - 1) : i18n::Fill(i18n::Tr("LEVEL {}"), 1),
                 kCentre, {0, 0},
                 Vec2{150, 24} * s, grid.Font(16), palette::kText)
            .bold = true;
        // The outer image is the one stored; the padlock and the hint hang below it, so they are
        // shown and hidden with it.
        manager.LockImages.emplace_back(&lock.gameObject());
    }
}

// The player's cards after the built-in ones: never locked, marked as the player's own.
void BuildPlayerCards(engine::Scene& scene) {
    // No lock is made and nothing is added to levelButtons or LockImages here, which keeps those
    // two lists to built-in levels only.
    LevelSelectionManager& manager = ManagerOf(scene);
    const Grid grid = GridOf(manager);
    const float s = grid.scale;
    GameObject& parent = *scene.FindObject("LevelGrid");
    for (std::size_t i = 0; i < manager.playerLevels.size(); ++i) {
        const LevelEntry& entry = manager.playerLevels[i];
        const std::string name = "PlayerLevel" + std::to_string(i + 1);
        // The grid position continues after the built-in cards: with 15 of those, the first player
        // card takes index 15. The click argument is the index into playerLevels counted from 0,
        // unlike LevelIconClicked, which gets a level number counted from 1. Levels with a fault
        // get a button too, since pressing one shows the fault.
        engine::Button& card = MakeBoundButton(parent, name, "", kCentre,
                                               grid.Position(LevelCatalog::Count() + static_cast<int>(i)),
                                               grid.CardSize(), manager, "PlayerLevelClicked", static_cast<int>(i), 30,
                                               kPlayerCard, palette::kText);
        GameObject& face = card.gameObject();
        MakeText(face, name + "Tag", "YOUR LEVEL", kTop, Vec2{0, -28} * s, Vec2{190, 30} * s, grid.Font(22),
                 palette::kAccent)
            .bold = true;
        // The title is shown as the player wrote it, without the translation that built-in titles
        // go through.
        MakeText(face, name + "Title", entry.title, kCentre, Vec2{0, -6} * s, Vec2{190, 28} * s, grid.Font(20),
                 palette::kText);
        MakeText(face, name + "State", entry.good() ? i18n::N_("ALWAYS OPEN") : i18n::N_("CANNOT BE PLAYED"), kBottom, Vec2{0, 22} * s,
                 Vec2{190, 26} * s, grid.Font(16), entry.good() ? palette::kMuted : kFault);
    }
}

// The ring and tag the lock check puts round the latest open level, drawn over the cards.
void BuildLatestLevelMarker(engine::Scene& scene) {
    GameObject& grid = *scene.FindObject("LevelGrid");
    // The ring is 8 larger than the card on each side. Its rims are 6 thick and lie inside that
    // edge, so 2 stay clear between rim and card. The margin is not scaled with the grid.
    const Vec2 size = GridOf(ManagerOf(scene)).CardSize() + Vec2{16, 16};
    // The image is fully transparent and serves only as a holder for the four rims and the tag, so
    // moving this one object moves them all. It is made at the grid's centre, not yet on any
    // level's card.
    engine::Image& marker = MakeImage(grid, "LatestLevel", kCentre, Vec2{}, size, engine::Color{0, 0, 0, 0});
    // Without this the invisible area would catch the taps meant for the card inside the ring.
    marker.raycastTarget = false;
    GameObject& ring = marker.gameObject();
    constexpr float kRim = 6;
    MakePanel(ring, "LatestLevelTop", kTop, {0, -kRim / 2}, {size.x, kRim}, palette::kAccent, 3);
    MakePanel(ring, "LatestLevelBottom", kBottom, {0, kRim / 2}, {size.x, kRim}, palette::kAccent, 3);
    MakePanel(ring, "LatestLevelLeft", {0, 0.5f}, {kRim / 2, 0}, {kRim, size.y}, palette::kAccent, 3);
    MakePanel(ring, "LatestLevelRight", {1, 0.5f}, {-kRim / 2, 0}, {kRim, size.y}, palette::kAccent, 3);
    // Placed at height 0 from the top edge, the tag sits half above the ring and half over the
    // card's side of it.
    engine::Image& tag = MakePanel(ring, "LatestLevelTag", kTop, {0, 0}, {104, 28}, palette::kAccent, 14);
    MakeText(tag.gameObject(), "LatestLevelTagText", "NEXT UP", kCentre, {0, 0}, {104, 28}, 17, palette::kNight).bold =
        true;
    ManagerOf(scene).latestLevelMarker = &ring;
}

}  // namespace

// Built over three steps, so the loading page's bar moves while it loads.
void BuildLevelSelection(engine::SceneBuild& build) {
    // The first step makes what the later ones look up by name: the page, the manager and the
    // empty grid. The manager is created before the back button because that binds to it.
    build.AddStep([](engine::Scene& scene) {
        GameObject& canvas = MakePageCanvas(scene);
        GameObject& page = MakePageRoot(canvas, "LevelSelectionPage");
        auto& entrance = page.AddComponent<LevelSelection_TweenUI>();
        auto& manager = scene.CreateObject("LevelSelectionManager").AddComponent<LevelSelectionManager>();
        manager.TotalLevelNo = LevelCatalog::Count();
        // The player's files are read and checked here, ahead of all cards, because their number
        // decides the size and place of the built-in cards as well.
        manager.playerLevels = CheckedPlayerLevels();

        const bool race = RunChoice::mode == ModeType::multiplayer;
        entrance.MoveObj.emplace_back(&MakePageTitle(page, race ? i18n::N_("PICK A GHOST RACE") : i18n::N_("SELECT A LEVEL")).gameObject());
        engine::Button& back = MakeBoundButton(page, "BackBtn", "BACK", kTopLeft, {110, -62}, {170, 70}, manager,
                                               "BackBtnClicked", {}, 28, palette::kPanel, palette::kText);
        entrance.MoveObj_FromLeft.emplace_back(&back.gameObject());
        engine::Text& coins = MakeCoinBalance(page, "Coins", kTopRight, {-150, -62}, "CoinsAmount");
        manager.totalCoinsText = &coins;
        // What slides in is the text's parent, so the whole balance display moves and not just the
        // number.
        entrance.MoveObj_FromRight.emplace_back(&coins.gameObject().transform().parent()->gameObject());

        GameObject& grid = MakePageRoot(page, "LevelGrid");
        // The grid is still empty at this point. The cards are added later as its children, so
        // they come in with it and need no entries of their own.
        entrance.MoveObj_FromDown.emplace_back(&grid);
    });
    // The first eight cards get a step to themselves and the next step takes up at index 8; the
    // two numbers must match, or cards would be missing or made twice.
    build.AddStep([](engine::Scene& scene) { BuildCards(scene, 0, 8); });
    build.AddStep([](engine::Scene& scene) {
        BuildCards(scene, 8, LevelCatalog::Count());
        BuildPlayerCards(scene);
        // This comes after both sets of cards because the marker is drawn over them.
        BuildLatestLevelMarker(scene);
        LevelSelectionManager& manager = ManagerOf(scene);
        // The line starts empty and belongs to the page, not the grid, so it stays at the bottom
        // while the grid slides in.
        manager.faultText = &MakeText(*scene.FindObject("LevelSelectionPage"), "LevelFault", "", kBottom, {0, 40},
                                      {1200, 30}, 20, kFault);
    });
}

}  // namespace game::scenes

// Every shipped layout loads and holds what a run needs; the levels are checked along their
// driving line: never blocked, never inside a fail volume, and wherever the line is in the air
// a fail volume waits below. The distances are planned for a starter bike of about 22 m/s and
// the best bikes' 40 m/s.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "layout/GroundCut.h"
#include "layout/LayoutFiles.h"
#include "progress/LevelCatalog.h"

namespace game::layout {
namespace {

using engine::Vec3;

// Loads the shipped layouts through LayoutFiles and measures them against tables of planned
// figures and with simple geometry. Levels are walked along their driving line: Samples gives
// points about a metre apart, and Inside, Supported and FailBelow tell what is at or under each
// one. Two further tests lay the levels over the shared base layout, once as loaded and once after
// CutGroundFor has opened their holes. Themes are checked for the amounts of things free roam
// needs and for spawn points, checkpoints and walks that are clear of solid pieces.
struct LevelPlan {
    int number;
    float length;  // metres of driving line
    float time;    // seconds
};

constexpr LevelPlan kLevels[] = {
    {1, 300, 60},   {2, 400, 70},   {3, 450, 75},   {4, 550, 85},   {5, 600, 90},
    {6, 650, 95},   {7, 700, 100},  {8, 750, 105},  {9, 800, 110},  {10, 850, 115},
    {11, 900, 120}, {12, 950, 125}, {13, 1000, 130}, {14, 1100, 140}, {15, 1200, 150},
};

// Level N is built round vehicle N-1; levels 1 to 10 must also suit the starter bike.
float TopSpeed(int levelNumber) {
    constexpr float kStarter = 22, kBest = 40;
    if (levelNumber <= 10) return kStarter;
    // Past level 10 the limit follows a straight line that reaches the best bikes' speed at level
    // 15, 14 steps after level 1: level 11 gives 22 + 18 * 10 / 14, about 34.9 m/s, and level 15
    // gives 40.
    return kStarter + (kBest - kStarter) * static_cast<float>(levelNumber - 1) / 14.0f;
}

// Moves the point into the frame of a thing placed at position and turned by rotation: the offset
// is taken first, then the turn is undone. There a tilted box can be tested with plain half sizes.
Vec3 Local(const Vec3& point, const Vec3& position, const Vec3& rotation) {
    return engine::Quat::Euler(rotation).Inverse() * (point - position);
}

bool Inside(const Piece& piece, Vec3 point) {
    const Vec3 l = Local(point, piece.position, piece.rotation);
    const Vec3 h = piece.size * 0.5f;
    // The box test comes first and the shapes below only narrow it, so a kind without a case of
    // its own counts as its whole box.
    if (std::fabs(l.x) > h.x || std::fabs(l.y) > h.y || std::fabs(l.z) > h.z) return false;
    // The slope rises from the bottom at the low z end to the top at the high z end. On a ramp 4
    // high and 10 long, a point at local z 2.5 is inside up to local y 1, as 1 / 4 = 2.5 / 10.
    if (piece.kind == PieceKind::Ramp) return l.y / piece.size.y <= l.z / piece.size.z;  // under the slope
    if (piece.kind == PieceKind::Pillar || piece.kind == PieceKind::Tree || piece.kind == PieceKind::LampPost) {
        return l.x * l.x / (h.x * h.x) + l.z * l.z / (h.z * h.z) <= 1;  // round
    }
    if (piece.kind == PieceKind::Dune || piece.kind == PieceKind::SnowHill) {
        return l.x * l.x / (h.x * h.x) + l.y * l.y / (h.y * h.y) + l.z * l.z / (h.z * h.z) <= 1;
    }
    return true;
}

// A volume turns about the upright axis alone, and its center is an offset in its own turned
// frame, so it is subtracted after the turn is undone.
bool Inside(const Volume& v, Vec3 point) {
    const Vec3 l = Local(point, v.position, {0, v.yaw, 0}) - v.center;
    return std::fabs(l.x) <= v.size.x / 2 && std::fabs(l.y) <= v.size.y / 2 && std::fabs(l.z) <= v.size.z / 2;
}

// Looks for a solid piece in steps of 0.25 m below the point, from 0.05 m down to about 3.3 m. A
// point in the air but no higher than that over the road still counts as supported, so a small hop
// does not call for a fail volume.
bool Supported(const Layout& layout, Vec3 point) {
    for (float d = 0.05f; d <= 3.5f; d += 0.25f) {
        const Vec3 below = point - Vec3{0, d, 0};
        for (const Piece& p : layout.pieces) {
            if (p.solid && Inside(p, below)) return true;
        }
    }
    return false;
}

// True when a fail volume lies wholly under the point. The point is dropped to 5 cm above the
// volume's bottom so that Inside answers for the footprint alone, and the top is compared
// separately. With a bottom at -10 and a height of 4, the point must be above -6.
bool FailBelow(const Layout& layout, Vec3 point) {
    for (const Volume& v : layout.volumes) {
        if (v.kind != VolumeKind::Fail) continue;
        const float bottom = v.position.y + v.center.y - v.size.y / 2;
        if (Inside(v, {point.x, bottom + 0.05f, point.z}) && bottom + v.size.y < point.y) return true;
    }
    return false;
}

// Points every metre along the line.
std::vector<Vec3> Samples(const DrivingPath& line) {
    std::vector<Vec3> out;
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const Vec3 a = line.points[i - 1], b = line.points[i];
        // The cast rounds down, so 7.9 m gives 7 steps of about 1.13 m. The floor of 1 makes a
        // stretch shorter than a metre still give its first point.
        const int steps = std::max(1, static_cast<int>(Vec3::Distance(a, b)));
        for (int s = 0; s < steps; ++s) out.push_back(Vec3::Lerp(a, b, static_cast<float>(s) / static_cast<float>(steps)));
    }
    if (!line.points.empty()) out.push_back(line.points.back());
    return out;
}

// Seconds along the line at its target speeds.
float DrivingTime(const DrivingPath& line) {
    float t = 0;
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        // Takes the mean speed of the two ends: 10 m between 10 and 20 m/s is 10 / 15, about 0.67
        // s. The floor of 1 m/s keeps two zero speeds from dividing by zero.
        const float v = std::max(1.0f, (line.speeds[i - 1] + line.speeds[i]) / 2);
        t += Vec3::Distance(line.points[i - 1], line.points[i]) / v;
    }
    return t;
}

class ShippedLevelTest : public ::testing::TestWithParam<LevelPlan> {
protected:
    void SetUp() override {
        LoadResult result = LayoutFiles::Load(game::LevelCatalog::FileName(GetParam().number));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use layout
        // without checking for it again.
        ASSERT_TRUE(result.layout.has_value()) << result.error;
        layout = std::move(*result.layout);
    }
    Layout layout;
};

TEST_P(ShippedLevelTest, HasWhatARunNeedsAtTheTableFigures) {
    const LevelPlan& plan = GetParam();
    EXPECT_EQ(layout.kind, LayoutKind::Level);
    EXPECT_FLOAT_EQ(layout.levelTime, plan.time);
    EXPECT_EQ(layout.VolumesOf(VolumeKind::Start).size(), 1u);
    EXPECT_EQ(layout.finishes.size(), 1u);
    EXPECT_FALSE(layout.finishes[0].confetti.empty());
    const float length = layout.drivingLine.Length();
    EXPECT_NEAR(length, plan.length, plan.length * 0.1f) << "metres of driving line";
    // About one checkpoint per 200 m, and never fewer than three.
    EXPECT_GE(layout.VolumesOf(VolumeKind::Checkpoint).size(), std::max<std::size_t>(3, static_cast<std::size_t>(length / 250)));
    EXPECT_EQ(layout.VolumesOf(VolumeKind::RampEntry).size(), layout.VolumesOf(VolumeKind::RampExit).size());
    EXPECT_FALSE(layout.props.empty());
}

TEST_P(ShippedLevelTest, EveryJumpAndTargetSpeedSuitsTheLevelsBike) {
    const float top = TopSpeed(GetParam().number);
    for (const Jump& jump : layout.jumps) {
        // The bike must have 10% in hand: at the starter's 22 m/s no jump may ask for more than
        // 20.
        EXPECT_LE(jump.speed * 1.1f, top) << "the " << jump.gap << " m gap needs " << jump.speed << " m/s";
    }
    for (float speed : layout.drivingLine.speeds) EXPECT_LE(speed, top);
    // The reference driver keeps 15% of the level time to spare.
    EXPECT_LE(DrivingTime(layout.drivingLine), layout.levelTime * 0.85f);
}

TEST_P(ShippedLevelTest, TheDrivingLineIsClearAndEveryDropHasAFailZoneBelow) {
    int unsupported = 0;
    for (const Vec3& s : Samples(layout.drivingLine)) {
        for (const Volume& v : layout.volumes) {
            if (v.kind != VolumeKind::Fail) continue;
            ASSERT_FALSE(Inside(v, s + Vec3{0, 0.3f, 0})) << "fail zone on the line at " << s.x << " " << s.y << " " << s.z;
        }
        for (const Piece& p : layout.pieces) {
            if (!p.solid) continue;
            // The probe is lifted because the line runs on top of the road: tested at the line's
            // own height, the road itself could count as blocking it.
            ASSERT_FALSE(Inside(p, s + Vec3{0, 0.6f, 0})) << ToString(p.kind) << " blocks the line at " << s.x << " " << s.y << " " << s.z;
        }
        if (!Supported(layout, s)) {
            ++unsupported;
            ASSERT_TRUE(FailBelow(layout, s)) << "nothing under the line at " << s.x << " " << s.y << " " << s.z;
        }
    }
    if (!layout.jumps.empty()) {
        EXPECT_GT(unsupported, 0) << "the jumps leave the ground";
    }
}

// A vehicle waits on the start line and is put back there: the road carries all of it, its
// rear wheel included, not just the line itself.
TEST_P(ShippedLevelTest, TheRoadCarriesAWholeVehicleOnTheStartLine) {
    const auto starts = layout.VolumesOf(VolumeKind::Start);
    ASSERT_EQ(starts.size(), 1u);
    const Volume& start = *starts[0];
    const Vec3 forward = engine::Quat::Euler({0, start.yaw, 0}) * Vec3{0, 0, 1};
    // Supported first probes 5 cm down, so this height puts that probe kSpawnLift under the
    // volume's position.
    const Vec3 onRoad = start.position - Vec3{0, kSpawnLift - 0.05f, 0};
    for (float along : {-2.5f, -1.5f, -0.5f, 0.0f, 1.5f}) {
        EXPECT_TRUE(Supported(layout, onRoad + forward * along)) << along << " m along from the start line";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return game::LevelCatalog::FileName(info.param.number); });

TEST(ShippedLevelsTest, TheSharedGroundCoversEveryLevel) {
    LoadResult base = LayoutFiles::Load(LayoutFiles::kBaseName);
    ASSERT_TRUE(base.layout.has_value()) << base.error;
    auto onGround = [&](Vec3 p) {
        for (const Piece& g : base.layout->pieces) {
            if (g.kind == PieceKind::Ground && std::fabs(p.x - g.position.x) <= g.size.x / 2 &&
                std::fabs(p.z - g.position.z) <= g.size.z / 2) {
                return true;
            }
        }
        return false;
    };
    for (const LevelPlan& plan : kLevels) {
        LoadResult level = LayoutFiles::Load(game::LevelCatalog::FileName(plan.number));
        ASSERT_TRUE(level.layout.has_value()) << level.error;
        for (const Piece& p : level.layout->pieces) {
            EXPECT_TRUE(onGround(p.position)) << "level " << plan.number << " " << ToString(p.kind) << " at "
                                              << p.position.x << " " << p.position.z;
        }
        // The ground's scenery stays clear of the road and of a fall beside it.
        for (const Vec3& s : Samples(level.layout->drivingLine)) {
            for (const Piece& p : base.layout->pieces) {
                if (p.kind == PieceKind::Ground) continue;
                // The road's heading is not worked out; stepping 15 m both ways along x and along
                // z reaches out to its sides whichever axis it follows. The height stays at 0.5 m,
                // near the ground where the scenery stands, however high the road runs.
                for (float side : {-15.0f, 0.0f, 15.0f}) {
                    ASSERT_FALSE(Inside(p, {s.x + side, 0.5f, s.z}) || Inside(p, {s.x, 0.5f, s.z + side}))
                        << "level " << plan.number << ": " << ToString(p.kind) << " by the road at " << s.x << " " << s.z;
                }
            }
        }
    }
}

// On the shared ground, each level stands on ground that is whole round its road but for its
// own holes (the base's tiles its holes touch replaced by its cut copy), and those are open.
TEST(ShippedLevelsTest, EachLevelsGroundIsWholeButForItsOwnHoles) {
    LoadResult base = LayoutFiles::Load(LayoutFiles::kBaseName);
    ASSERT_TRUE(base.layout.has_value()) << base.error;
    int holes = 0;
    for (const LevelPlan& plan : kLevels) {
        LoadResult loaded = LayoutFiles::Load(game::LevelCatalog::FileName(plan.number));
        ASSERT_TRUE(loaded.layout.has_value()) << loaded.error;
        Layout& level = *loaded.layout;
        // This has to come before the counting: it puts the cut tiles into level.pieces and
        // returns the indices of the base pieces they replace.
        const std::vector<std::size_t> hidden = CutGroundFor(*base.layout, level);
        EXPECT_EQ(hidden.empty(), level.holes.empty()) << "level " << plan.number;
        // Counts the ground pieces over a point, from the base without its hidden tiles and from
        // the level: 0 is open, 1 is whole ground, 2 is one tile lying over another. The strict
        // comparisons leave a point on a shared edge in neither tile.
        auto covered = [&](Vec3 p) {
            int n = 0;
            auto count = [&](const Piece& g) {
                n += g.kind == PieceKind::Ground && std::fabs(p.x - g.position.x) < g.size.x / 2 &&
                     std::fabs(p.z - g.position.z) < g.size.z / 2;
            };
            for (std::size_t i = 0; i < base.layout->pieces.size(); ++i) {
                if (std::find(hidden.begin(), hidden.end(), i) == hidden.end()) count(base.layout->pieces[i]);
            }
            for (const Piece& g : level.pieces) count(g);
            return n;
        };
        holes += static_cast<int>(level.holes.size());
        for (const Hole& hole : level.holes) {
            // The fractions stop at 0.45 of the hole's size, a little inside its rim at 0.5, so
            // ground that ends at the rim is not met.
            for (float a = -0.45f; a <= 0.45f; a += 0.15f) {
                for (float b = -0.45f; b <= 0.45f; b += 0.15f) {
                    const float rad = hole.yaw * engine::kDegToRad;
                    // The two vectors are the hole's own axes on the ground. At yaw 0 its across
                    // side lies along x and its along side on z; at yaw 90 they lie on -z and x.
                    const Vec3 p = hole.centre + Vec3{std::cos(rad), 0, -std::sin(rad)} * (a * hole.across) +
                                   Vec3{std::sin(rad), 0, std::cos(rad)} * (b * hole.along);
                    ASSERT_EQ(covered(p), 0) << "level " << plan.number << ": ground over its hole at " << p.x << " "
                                             << p.z;
                }
            }
        }
        for (const Vec3& line : Samples(level.drivingLine)) {
            const Vec3 s = line + Vec3{0.13f, 0, 0.17f};  // off the tiles' shared edges
            for (Vec3 p : {s, s + Vec3{25, 0, 0}, s - Vec3{25, 0, 0}, s + Vec3{0, 0, 25}, s - Vec3{0, 0, 25}}) {
                const bool nearHole = std::any_of(level.holes.begin(), level.holes.end(),
                                                  [&](const Hole& h) { return h.Contains(p, -kSlantRow); });
                if (!nearHole) {
                    ASSERT_EQ(covered(p), 1) << "level " << plan.number << ": ground at " << p.x << " " << p.z;
                }
            }
        }
    }
    EXPECT_GT(holes, 20) << "the levels' pits and water gaps";
}

struct ThemePlan {
    const char* name;
    Theme theme;
};

class ShippedThemeTest : public ::testing::TestWithParam<ThemePlan> {};

TEST_P(ShippedThemeTest, HasWhatAFreeRoamRunNeeds) {
    LoadResult result = LayoutFiles::Load(GetParam().name);
    ASSERT_TRUE(result.layout.has_value()) << result.error;
    const Layout& theme = *result.layout;
    EXPECT_EQ(theme.kind, LayoutKind::Theme);
    EXPECT_EQ(theme.theme, GetParam().theme);
    EXPECT_EQ(theme.spawnPoints.size(), 4u);
    const auto checkpoints = theme.VolumesOf(VolumeKind::FreeRoamCheckpoint);
    EXPECT_GE(checkpoints.size(), 6u);
    EXPECT_LE(checkpoints.size(), 8u);
    EXPECT_GE(theme.props.size(), 30u);
    EXPECT_GE(theme.characters.size(), 12u);
    EXPECT_EQ(theme.VolumesOf(VolumeKind::ThemeEntry).size(), 1u);
    EXPECT_GE(theme.VolumesOf(VolumeKind::EnableCity).size(), 1u);
    EXPECT_TRUE(std::any_of(theme.pieces.begin(), theme.pieces.end(), [](const Piece& p) { return p.inCity; }));
    EXPECT_NEAR(theme.extent.x, 400, 50);
    EXPECT_NEAR(theme.extent.y, 400, 50);

    // The extent is a flat size centred on the origin, so its y is measured along the world's z.
    auto within = [&](Vec3 p) { return std::fabs(p.x) <= theme.extent.x / 2 && std::fabs(p.z) <= theme.extent.y / 2; };
    auto clear = [&](Vec3 p) {
        return std::none_of(theme.pieces.begin(), theme.pieces.end(), [&](const Piece& piece) { return piece.solid && Inside(piece, p); });
    };
    for (const Pose& spawn : theme.spawnPoints) {
        EXPECT_TRUE(within(spawn.position));
        EXPECT_TRUE(clear(spawn.position)) << "spawn point inside a piece at " << spawn.position.x << " " << spawn.position.z;
    }
    for (const Volume* c : checkpoints) EXPECT_TRUE(clear(c->position)) << "checkpoint at " << c->position.x << " " << c->position.z;
    for (const ScoringProp& prop : theme.props) EXPECT_TRUE(within(prop.position));
    for (const CharacterSpot& spot : theme.characters) {
        EXPECT_TRUE(within(spot.position));
        EXPECT_EQ(spot.points, 50);
        // Adds up the walk on the flat from the character's spot through each point in turn,
        // heights left out. From 0 0 by way of 3 0 to 3 4 it is 3 + 4 = 7 m.
        float walk = 0;
        Vec3 at = spot.position;
        for (Vec3 p : spot.walkPath) {
            walk += Vec3::Distance({at.x, 0, at.z}, {p.x, 0, p.z});
            at = p;
            EXPECT_TRUE(clear(p + Vec3{0, 0.5f, 0})) << "walk runs into a piece at " << p.x << " " << p.z;
        }
        EXPECT_GT(walk, 3);
        EXPECT_LT(walk, 80) << "a short walk";
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, ShippedThemeTest,
                         ::testing::Values(ThemePlan{"city1", Theme::City1}, ThemePlan{"city2", Theme::City2},
                                           ThemePlan{"snow", Theme::Snow}, ThemePlan{"desert", Theme::Desert}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::layout

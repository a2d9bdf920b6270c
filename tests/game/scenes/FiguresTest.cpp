/*
 * Builds riders and townspeople from code and checks their size, look, pose and movement by
 * running engine frames and reading where the named parts end up. Most tests share a fixture with
 * its own engine and scene, in which Run passes game time and At and Top measure a figure. A
 * figure built in the scene stands or walks, while a rider built on a seat object rides. Positions
 * are in world space, so a test that compares a part with the seat subtracts the seat's position.
 * The last test loads a whole scene in the harness instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Harness.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/MeshRenderer.h"
#include "gameplay/CreatesCubes.h"
#include "gameplay/GenerateRandomChar.h"
#include "art/CrowdFigures.h"
#include "art/CrowdStroll.h"
#include "art/FigureBody.h"
#include "art/RiderFigures.h"

using engine::GameObject;
using engine::Vec3;
using game::art::FigureAnim;

namespace {

// The engine is declared before the scene because members are built in that order and the scene is
// taken from the current world.
struct Figures : ::testing::Test {
    engine::Engine engine{engine::EngineConfig::Ephemeral()};
    engine::Scene& scene = engine::World::Current().activeScene();

    void Run(double seconds) {
        // The small margin keeps rounding in the summed frame times from adding a frame: half a
        // second is 30 frames of 1/60 s.
        const double end = engine::Time::time() + seconds - 1e-6;
        while (engine::Time::time() < end) engine.Frame(1.0f / 60);
    }
    // Searches the figure's whole tree by part name and gives the world position. The search does
    // not stop at a match, so with two parts of one name the last one visited wins.
    static Vec3 At(const GameObject& figure, const char* part) {
        const engine::Transform* found = nullptr;
        std::function<void(const engine::Transform&)> search = [&](const engine::Transform& t) {
            for (const engine::Transform* child : t.children()) {
                if (child->gameObject().name() == part) found = child;
                search(*child);
            }
        };
        search(figure.transform());
        EXPECT_NE(found, nullptr) << part;
        // EXPECT_NE does not end the test, so a missing part is reported and the origin stands in
        // for its position.
        return found ? found->position() : Vec3{};
    }
    // The highest point of any shape: a shape's scale is its size, a sphere's or box's half above its centre.
    static float Top(const GameObject& figure) {
        float top = 0;
        for (const auto* mesh : figure.GetComponentsInChildren<engine::MeshRenderer>()) {
            const engine::Transform& t = mesh->gameObject().transform();
            top = std::max(top, t.position().y + t.lossyScale().y * 0.5f);
        }
        return top;
    }
};

// Riders built in the scene start in "idle", townspeople in "move". Each figure may have 25 mesh
// parts at most, and its highest point must lie between 1.7 and 1.95.
TEST_F(Figures, EveryFigureIsAboutAManTallWithinThePartBudgetAndAnimated) {
    std::vector<std::pair<GameObject*, const char*>> figures;  // with the state each starts in
    for (int i = 0; i < game::art::kRiderCount; ++i) figures.emplace_back(&game::art::BuildRider(scene, i), "idle");
    for (int i = 0; i < game::art::kCrowdVariants; ++i) {
        figures.emplace_back(&game::art::BuildTownsperson(scene, i), "move");
    }
    // One frame lets the animators enter their first state and pose the parts before these are
    // measured.
    engine.Frame(1.0f / 60);
    for (auto [figure, state] : figures) {
        const auto parts = figure->GetComponentsInChildren<engine::MeshRenderer>().size();
        EXPECT_LE(parts, 25u) << figure->name();
        EXPECT_GE(Top(*figure), 1.7f) << figure->name();
        EXPECT_LE(Top(*figure), 1.95f) << figure->name();
        ASSERT_NE(figure->GetComponent<engine::Animator>(), nullptr) << figure->name();
        EXPECT_EQ(figure->GetComponent<engine::Animator>()->currentState(), state) << figure->name();
    }
}

// Sets drop duplicates, so a size of 6 means no two riders share a chest colour or the same set of
// part names. Riders may still have single parts in common.
TEST_F(Figures, TheSixRidersDifferInColourAndCostume) {
    std::set<std::string> names;
    std::set<std::vector<float>> chests;
    std::set<std::set<std::string>> costumes;
    for (int i = 0; i < game::art::kRiderCount; ++i) {
        GameObject& rider = game::art::BuildRider(scene, i);
        names.insert(rider.name());
        std::set<std::string> parts;
        for (const auto* mesh : rider.GetComponentsInChildren<engine::MeshRenderer>()) {
            parts.insert(mesh->gameObject().name());
            if (mesh->gameObject().name() == "Chest") chests.insert({mesh->color.r, mesh->color.g, mesh->color.b});
        }
        costumes.insert(parts);
    }
    EXPECT_EQ(names, (std::set<std::string>{"Blaze", "Volt", "Frost", "Viper", "Nova", "Titan"}));
    EXPECT_EQ(chests.size(), 6u);
    EXPECT_EQ(costumes.size(), 6u);
    EXPECT_EQ(game::art::BuildRider(scene, 7).name(), "Blaze") << "a bad index still shows a rider";
}

// The seat is 0.2 behind the bike's origin. With the bike at x = 3 and turned to +x, the seat lies
// at about x = 2.8, y = 0.9, and forward is measured along x.
TEST_F(Figures, ARidingRiderSitsOnTheSeatWithFeetDownAndHandsForward) {
    GameObject& bike = scene.CreateObject("Bike");
    bike.transform().SetPosition({3, 0, 0});
    bike.transform().SetEulerAngles({0, 90, 0});  // heading along +x
    GameObject& seat = scene.CreateObject("RiderSeat", &bike);
    seat.transform().SetLocalPosition({0, 0.9f, -0.2f});
    GameObject& rider = game::art::BuildRider(seat, 2);
    // Read before any frame has run, so building the rider must already pose it; otherwise it
    // would show for a frame in another pose.
    EXPECT_NEAR(At(rider, "Pelvis").y, 0.9f + game::art::kHipAboveSeat, 0.02) << "seated before its first frame";
    Run(0.5);
    EXPECT_EQ(rider.GetComponent<engine::Animator>()->currentState(), "riding");
    const Vec3 s = seat.transform().position();
    auto ahead = [&](Vec3 p) { return p.x - s.x; };  // the bike heads along +x
    const Vec3 pelvis = At(rider, "Pelvis");
    EXPECT_NEAR(pelvis.y - s.y, game::art::kHipAboveSeat, 0.02) << "the hips rest on the seat";
    EXPECT_NEAR(ahead(pelvis), 0, 0.02);
    // The boots hang 0.35 to 0.65 below the seat and more than 0.1 ahead of it.
    for (const char* boot : {"BootL", "BootR"}) {
        EXPECT_LT(At(rider, boot).y - s.y, -0.35f) << boot;
        EXPECT_GT(At(rider, boot).y - s.y, -0.65f) << boot;
        EXPECT_GT(ahead(At(rider, boot)), 0.1f) << boot;
    }
    // The hands reach more than 0.5 ahead of the seat, 0.1 to 0.5 above it.
    for (const char* hand : {"HandL", "HandR"}) {
        EXPECT_GT(ahead(At(rider, hand)), 0.5f) << hand;
        EXPECT_GT(At(rider, hand).y - s.y, 0.1f) << hand;
        EXPECT_LT(At(rider, hand).y - s.y, 0.5f) << hand;
    }
    EXPECT_GT(ahead(At(rider, "Face")), 0.15f) << "leaning into the handlebars";
}

// The same rider is built twice, in the scene and on a seat, and set 6 apart along x. Both face
// +z, so a smaller z means further back.
TEST_F(Figures, ACapeHangsDownTheBackStandingAndStreamsBehindInAThinSheetRiding) {
    GameObject& standing = game::art::BuildRider(scene, 0);
    standing.transform().SetPosition({-3, 0, 0});
    GameObject& seat = scene.CreateObject("RiderSeat");
    seat.transform().SetPosition({3, 0.9f, 0});
    GameObject& riding = game::art::BuildRider(seat, 0);
    Run(0.5);

    for (const auto* rider : {&standing, &riding}) {
        for (const char* piece : {"CapeCloth", "CapeTailCloth"}) {
            // Find takes the full path, so this also fixes the nesting: the tail hangs from the
            // cape and the cape from the torso. A part moved elsewhere in the tree gives null
            // here.
            const engine::Transform* cloth = rider->transform().Find(
                piece == std::string("CapeCloth") ? "Hips/Torso/Cape/CapeCloth" : "Hips/Torso/Cape/CapeTail/CapeTailCloth");
            ASSERT_NE(cloth, nullptr) << piece;
            EXPECT_LE(cloth->lossyScale().z, 0.03f) << piece << ": a sheet, not a board";
        }
    }
    // Standing, the cape falls straight behind the back to the thighs.
    EXPECT_LT(At(standing, "CapeTailCloth").y, At(standing, "CapeCloth").y);
    EXPECT_LT(At(standing, "CapeCloth").z, At(standing, "Chest").z);
    EXPECT_GT(At(standing, "CapeTailCloth").y, 0.5f);

    // Riding (facing +z), the upper piece lies along the leaning back and the tail streams out
    // behind at about shoulder height, clear of the seat.
    const Vec3 s = seat.transform().position();
    const Vec3 upper = At(riding, "CapeCloth"), tail = At(riding, "CapeTailCloth");
    EXPECT_LT(upper.z, At(riding, "Chest").z);
    EXPECT_LT(tail.z - s.z, -0.25f) << "behind the rider";
    EXPECT_GT(tail.y - s.y, 0.1f) << "above the seat";
    EXPECT_LT(tail.y - s.y, 0.7f) << "below the head";
    EXPECT_GT(upper.y, tail.y - 0.1f) << "streams back rather than hanging down";
}

// At speed 1 the walker is at x = 1 after one second. After 2.5 s it has gone 2.5 along a stretch
// of 2, so it has turned and is 0.5 back from the far end, at 1.5.
TEST_F(Figures, AStrollerWalksBetweenItsEndsAndStopsWhenItsAnimatorIsSwitchedOff) {
    GameObject& walker = game::art::BuildTownsperson(scene, 1);
    auto& stroll = walker.AddComponent<game::CrowdStroll>();
    stroll.from = {0, 0, 0};
    stroll.to = {2, 0, 0};
    stroll.speed = 1;
    Run(1.0);
    EXPECT_NEAR(walker.transform().position().x, 1, 0.05);
    EXPECT_NEAR(walker.transform().forward().x, 1, 1e-3) << "facing the way it goes";
    Run(1.5);
    EXPECT_NEAR(walker.transform().position().x, 1.5, 0.05) << "turned back at the far end";
    EXPECT_EQ(walker.GetComponent<engine::Animator>()->currentState(), "move");
    EXPECT_EQ(walker.GetComponent<engine::Animator>()->GetFloat("speed"), 1);

    // The stroll component itself stays enabled; switching off the animator must be enough to hold
    // the walker, and the position is compared exactly.
    walker.GetComponent<engine::Animator>()->SetEnabled(false);
    const Vec3 stopped = walker.transform().position();
    Run(1.0);
    EXPECT_EQ(walker.transform().position(), stopped);
}

// Far from the camera a figure is posed every few frames; its stroll steps on those frames only,
// with the time between, so it keeps its pace and its limbs go stale once for both.
TEST_F(Figures, AFarStrollerStepsOnlyWhenItsFigureIsPosedAndKeepsItsPace) {
    GameObject& eye = scene.CreateObject("Eye");
    eye.AddComponent<engine::Camera>();
    eye.transform().SetPosition({0, 0, 60});  // posed every kFarFrameStride-th frame
    GameObject& walker = game::art::BuildTownsperson(scene, 2);
    auto& stroll = walker.AddComponent<game::CrowdStroll>();
    stroll.from = {0, 0, 0};
    stroll.to = {10, 0, 0};
    stroll.speed = 1;
    // Counts the frames in which the walker moved at all. A frame without a step must leave the
    // position exactly as it was.
    auto stepsIn = [&](int frames) {
        int steps = 0;
        for (int i = 0; i < frames; ++i) {
            const Vec3 before = walker.transform().position();
            engine.Frame(1.0f / 60);
            if (!(walker.transform().position() == before)) ++steps;
        }
        return steps;
    };
    // One step for each stride of frames; the tolerance of 1 allows for where in the stride the
    // count begins.
    EXPECT_NEAR(stepsIn(60), 60 / engine::Animator::kFarFrameStride, 1);
    // The last step may be up to one stride old, so the walker may lag by that many frames'
    // travel, at 1/60 a frame. A step that ignored the time between would fall much further
    // behind.
    EXPECT_NEAR(walker.transform().position().x, 1, 1.0 / 60 * engine::Animator::kFarFrameStride + 1e-3);
    // The same walker goes on from near the camera, with no reset.
    eye.transform().SetPosition({0, 0, 5});
    EXPECT_EQ(stepsIn(6), 6) << "near: every frame";
    // 66 frames at 1/60 s make 1.1, within 0.001, so the first near step must also cover the time
    // left over from the last far one.
    EXPECT_NEAR(walker.transform().position().x, 1.1, 1e-3);
}

// A plain TEST, because the harness loads the scene and the fixture's bare engine is not needed.
TEST(FigureLineup, ShowsTheSixRidersByNameWithTheCrowdAndProps) {
    harness::Harness game;
    game.LoadScene("FigureLineup");
    game.RunFor(0.5);
    for (int i = 0; i < game::art::kRiderCount; ++i) {
        const std::string name = game::art::RiderName(i);
        EXPECT_TRUE(game.IsActive(name)) << name;
        EXPECT_EQ(game.TextOf("Label" + name), name);
    }
    auto* onlookers = game.Find("Onlookers")->GetComponent<game::GenerateRandomChar>();
    // Several characters are kept in the list, and exactly one of them may be switched on.
    EXPECT_EQ(std::ranges::count_if(onlookers->characters, [](const auto& c) { return c->activeSelf(); }), 1);
    EXPECT_EQ(game.Find("Crates")->GetComponent<game::CreatesCubes>()->created().size(), 6u);
}

}  // namespace

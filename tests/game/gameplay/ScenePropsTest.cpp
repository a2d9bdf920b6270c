/*
 * Checks small scene components by running an engine without a loaded level: a prop that turns,
 * one that hides and switches itself off, a block spawner, a rider switcher, an animator setting
 * and a random crowd. Tests build objects in the active scene, fill in the components' fields, and
 * then run the first frame, which starts the components with those values. Later effects are
 * checked by running to chosen points in game time, such as just before and just after a delay
 * ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/MeshRenderer.h"
#include "gameplay/CreatesCubes.h"
#include "gameplay/Disableit.h"
#include "gameplay/EnableSuperheroes.h"
#include "gameplay/GenerateRandomChar.h"
#include "gameplay/RotateGameobj.h"
#include "gameplay/SuperHeroAnimManager.h"
#include "garage/CharacterManager.h"

using engine::GameObject;
using engine::Vec3;

namespace {

struct Props : ::testing::Test {
    // Has to stay above scene: members are built in the order they are declared, and scene is
    // taken from the world that exists once the engine does.
    engine::Engine engine{engine::EngineConfig::Ephemeral()};
    engine::Scene& scene = engine::World::Current().activeScene();

    GameObject& Make(const char* name, GameObject* parent = nullptr) { return scene.CreateObject(name, parent); }
    double Now() const { return engine::Time::time(); }
    // Takes a point in game time, not a duration, so a time already passed runs no frame. The
    // small margin keeps rounding in the summed frame times from costing one frame too many, and
    // game time must be running or the loop never ends.
    void RunUntil(double gameTime) {
        while (Now() < gameTime - 1e-6) engine.Frame(1.0f / 60);
    }
};

TEST_F(Props, RotateGameobjTurnsAQuarterTurnASecondFromAFifthOfASecondIn) {
    GameObject& prop = Make("Windmill");
    // 90 degrees a second, starting at 0.2 s, gives 90 degrees at 1.2 s, 180 at 2.2 s and 270 at
    // 3.2 s. The tolerance of 0.06 is about 3.4 degrees, a little over two frames of turning at
    // 1.5 degrees each.
    prop.AddComponent<game::RotateGameobj>().camSpeed = 90;
    // Turning about its own down axis takes its forward from +z towards -x.
    const std::pair<double, Vec3> forwardAt[] = {
        {0.2, {0, 0, 1}}, {1.2, {-1, 0, 0}}, {2.2, {0, 0, -1}}, {3.2, {1, 0, 0}}};
    for (const auto& [time, forward] : forwardAt) {
        RunUntil(time);
        const Vec3 f = prop.transform().forward();
        EXPECT_NEAR(f.x, forward.x, 0.06) << "at " << time << " s";
        EXPECT_NEAR(f.z, forward.z, 0.06) << "at " << time << " s";
        EXPECT_NEAR(f.y, 0, 1e-4);
    }
}

TEST_F(Props, DisableitHidesItsMeshesAndSwitchesOffAtTheFirstCallDue) {
    GameObject& sign = Make("Sign");
    GameObject& board = Make("Board", &sign);
    GameObject& bolt = Make("Bolt", &board);
    for (GameObject* go : {&sign, &board, &bolt}) go->AddComponent<engine::MeshRenderer>();
    auto& disable = sign.AddComponent<game::Disableit>();
    engine.Frame(1.0f / 60);
    const double t = Now() - 1.0 / 60;  // enabled as the scene started
    // The component gathers renderers from its own object, the child and the grandchild, so three
    // in all. They go dark at once, while the objects stay active until the delayed call.
    EXPECT_EQ(disable.waypoints.size(), 3u);
    for (GameObject* go : {&sign, &board, &bolt}) {
        EXPECT_FALSE(go->GetComponent<engine::MeshRenderer>()->enabled()) << go->name();
        EXPECT_TRUE(go->activeSelf()) << go->name();
    }
    RunUntil(t + 0.5);
    // Switching the object off does not cancel the call from the first enabling, which stays due
    // at t + 3.
    sign.SetActive(false);
    RunUntil(t + 1);
    sign.SetActive(true);  // enabled again at t + 1: a second call, due at t + 4
    RunUntil(t + 2.95);
    EXPECT_TRUE(sign.activeSelf());
    RunUntil(t + 3.05);
    EXPECT_FALSE(sign.activeSelf()) << "the first enabling's call switched it off";
}

// copies is rows times columns times depth, and positions counts the different x and z offsets
// among them. They differ when depth is above 1: 3 by 2 by 2 makes 12 copies on 6 positions.
struct Grid {
    int rows, columns, depth;
    std::size_t copies;
    std::size_t positions;
};

class CreatesCubesGrid : public Props, public ::testing::WithParamInterface<Grid> {};

TEST_P(CreatesCubesGrid, MakesRowsTimesColumnsTimesDepthCopiesOnOneLayerOfPositions) {
    const Grid grid = GetParam();
    GameObject& block = Make("Block");
    // The block is given a scale and a turn so the checks can tell them apart: copies keep the
    // scale of 0.5 and drop the 30 degree rotation.
    block.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    block.transform().SetEulerAngles({0, 30, 0});
    block.AddComponent<engine::MeshRenderer>();
    GameObject& spawner = Make("Spawner");
    spawner.transform().SetPosition({10, 1, -4});
    auto& cubes = spawner.AddComponent<game::CreatesCubes>();
    cubes.cubeTemplate = &block;
    cubes.rows = grid.rows;
    cubes.columns = grid.columns;
    cubes.depth = grid.depth;
    cubes.SpaceBetweenObjs = 2;
    cubes.myColor = {{1, 0, 0}, {0, 1, 0}};
    engine.Frame(1.0f / 60);

    ASSERT_EQ(cubes.created().size(), grid.copies);
    std::set<std::pair<float, float>> offsets;
    for (const auto& copy : cubes.created()) {
        const Vec3 p = copy->transform().position();
        EXPECT_EQ(p.y, 1);
        // Subtracting the spawner's place, 10 and -4, leaves plain grid offsets. The set merges
        // layers that share a position, and the values compare exactly because they are small
        // whole numbers.
        offsets.insert({p.x - 10, p.z + 4});
        EXPECT_EQ(copy->transform().rotation(), engine::Quat{}) << "no rotation";
        EXPECT_EQ(copy->transform().localScale(), block.transform().localScale());
        const engine::Color c = copy->GetComponent<engine::MeshRenderer>()->color;
        EXPECT_TRUE(c == (engine::Color{1, 0, 0}) || c == (engine::Color{0, 1, 0}));
    }
    EXPECT_EQ(offsets.size(), grid.positions);
    if (grid.rows == 3 && grid.columns == 2 && grid.depth > 0) {
        EXPECT_EQ(offsets, (std::set<std::pair<float, float>>{{0, 0}, {2, 0}, {4, 0}, {0, 2}, {2, 2}, {4, 2}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, CreatesCubesGrid,
                         ::testing::Values(Grid{3, 2, 1, 6, 6},    // x offsets 0, 2, 4 by z offsets 0, 2
                                           Grid{3, 2, 2, 12, 6},   // the second layer on top of the first
                                           Grid{3, 2, 0, 0, 0},    // no depth, no blocks
                                           Grid{4, 4, -1, 0, 0}));

TEST_F(Props, CreatesCubesPaintsWithEveryColourAndCopiesTheBlocksChildren) {
    GameObject& block = Make("Block");
    block.AddComponent<engine::MeshRenderer>();
    engine::MeshRenderer& lid = Make("Lid", &block).AddComponent<engine::MeshRenderer>();
    lid.mesh = engine::PrimitiveMesh::Ramp;
    auto& cubes = Make("Spawner").AddComponent<game::CreatesCubes>();
    cubes.cubeTemplate = &block;
    cubes.rows = 10, cubes.columns = 10, cubes.depth = 1;
    cubes.myColor = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    engine.Frame(1.0f / 60);

    std::set<float> reds, greens;
    for (const auto& copy : cubes.created()) {
        const engine::Color c = copy->GetComponent<engine::MeshRenderer>()->color;
        reds.insert(c.r), greens.insert(c.g);
        engine::Transform* copiedLid = copy->transform().Find("Lid");
        ASSERT_NE(copiedLid, nullptr);
        EXPECT_EQ(copiedLid->gameObject().GetComponent<engine::MeshRenderer>()->mesh, engine::PrimitiveMesh::Ramp);
    }
    EXPECT_EQ(reds.size(), 2u) << "red and not red: all three colours come up in a hundred blocks";
    EXPECT_EQ(greens.size(), 2u);
}

struct Riders : Props {
    std::vector<GameObject*> models;
    game::EnableSuperheroes* switcher = nullptr;

    // The browsed index and the list of models are both in place before the first frame, which
    // starts the switcher. models keeps the same order as the switcher's list, so an index means
    // the same rider in both.
    void Build(int browsed) {
        game::CharacterManager::characterIndex = browsed;
        GameObject& holder = Make("Superheroes");
        switcher = &holder.AddComponent<game::EnableSuperheroes>();
        for (int i = 0; i < 6; ++i) {
            GameObject& model = Make("Rider", &holder);
            model.SetActive(false);
            models.push_back(&model);
            switcher->superheroes.emplace_back(&model);
        }
        engine.Frame(1.0f / 60);
    }
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < 6; ++i) {
            if (models[static_cast<std::size_t>(i)]->activeSelf()) shown.push_back(i);
        }
        return shown;
    }
};

TEST_F(Riders, TheBrowsedRiderAppearsThreeSecondsInAndTheRiderButtonHidesAndShowsIt) {
    Build(3);
    EXPECT_EQ(game::EnableSuperheroes::instance.get(), switcher);
    RunUntil(2.95);
    EXPECT_TRUE(Shown().empty());
    RunUntil(3.05);
    EXPECT_EQ(Shown(), std::vector<int>{3});
    // The gameplay screen's rider button alternates between the two through the instance.
    game::EnableSuperheroes::instance->DisableCharacter();
    EXPECT_TRUE(Shown().empty());
    game::EnableSuperheroes::instance->EnableCharacter();
    EXPECT_EQ(Shown(), std::vector<int>{3});
}

TEST_F(Riders, ARiderIndexWithoutAModelShowsNothing) {
    // The list ends at index 5, so 9 points past it. The timed appearance, the hide and the show
    // all have to cope with that.
    Build(9);
    RunUntil(3.1);
    switcher->DisableCharacter();
    switcher->EnableCharacter();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(Props, SuperHeroAnimManagerSetsAnimOnItsAnimatorAtTheStart) {
    GameObject& hero = Make("Hero");
    auto& animator = hero.AddComponent<engine::Animator>();
    auto& manager = hero.AddComponent<game::SuperHeroAnimManager>();
    manager.animCount = 4;
    GameObject& bare = Make("NoAnimator");
    bare.AddComponent<game::SuperHeroAnimManager>().animCount = 2;  // nothing to set: skipped
    engine.Frame(1.0f / 60);
    EXPECT_EQ(animator.GetInteger("anim"), 4);
    EXPECT_EQ(manager.superheroAnimController.get(), &animator);
}

TEST(GenerateRandomChar, ActivatesExactlyOneCandidateAndEachCanComeUp) {
    std::set<int> picked;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        // Each seed gets an engine of its own, which is gone before the next one is made. Fixed
        // seeds from 1 to 40 make the picks repeatable.
        engine::Engine engine{engine::EngineConfig::Ephemeral(seed)};
        engine::Scene& scene = engine::World::Current().activeScene();
        auto& crowd = scene.CreateObject("Crowd").AddComponent<game::GenerateRandomChar>();
        std::vector<GameObject*> people;
        for (int i = 0; i < 3; ++i) {
            GameObject& person = scene.CreateObject("Person", &crowd.gameObject());
            person.SetActive(false);
            people.push_back(&person);
            crowd.characters.emplace_back(&person);
        }
        scene.CreateObject("Empty").AddComponent<game::GenerateRandomChar>();  // no candidates: nothing happens
        engine.Frame(1.0f / 60);
        const auto active = std::ranges::count_if(people, [](GameObject* p) { return p->activeSelf(); });
        ASSERT_EQ(active, 1) << "seed " << seed;
        // The assertion of exactly one active person means this search cannot run off the end, so
        // the result is a true index from 0 to 2.
        picked.insert(static_cast<int>(std::ranges::find_if(people, [](GameObject* p) { return p->activeSelf(); }) -
                                       people.begin()));
    }
    EXPECT_EQ(picked, (std::set<int>{0, 1, 2}));
}

}  // namespace

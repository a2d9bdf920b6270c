// A small gameplay scene built by hand in the harness's live scene: a player vehicle, three
// level layouts with their start and checkpoints, the run's pages and texts, and the manager.
// The manager starts on the next frame, in the mode and level set before Build().
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Harness.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "gameplay/InGameManager.h"
#include "gameplay/LevelData.h"
#include "pages/ModeSelectManager.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "progress/GameEnumsManager.h"

namespace gameplaytest {

// The pointers stay null until Build(), and the manager chooses its level data only when it
// starts, so a test calls Build() and steps a frame before it uses levelData() or RunOutOfTime().
// Between the two it can still change what the manager starts with.
struct GameplayFixture : ::testing::Test {
    harness::Harness h;
    game::InGameManager* manager = nullptr;
    engine::GameObject* car = nullptr;
    engine::Image* bar = nullptr;

    static engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr,
                                    engine::Vec3 at = {}) {
        engine::GameObject& go = engine::World::Current().activeScene().CreateObject(name, parent);
        go.transform().SetPosition(at);
        return go;
    }

    // Pages and panels start inactive, so finding one active shows that the manager opened it.
    // Tests look them up by the object's name, which can differ from the field's, as PreLC does
    // for prelevelComplete.
    static engine::GameObject& Hidden(const std::string& name) {
        engine::GameObject& go = Make(name);
        go.SetActive(false);
        return go;
    }

    static engine::Text& TextObject(const std::string& name) { return Make(name).AddComponent<engine::Text>(); }

    // A layout with a start at z = 0 and checkpoints at z = 100, 200, 300.
    static engine::GameObject& Level(int number, int checkpoints = 3) {
        engine::GameObject& root = Make("Level" + std::to_string(number));
        auto& data = root.AddComponent<game::LevelData>();
        data.levelTime = 60;
        data.levelStartTrigger = &Make("Start", &root, {0, 1, 0});
        for (int i = 0; i < checkpoints; ++i) {
            engine::GameObject& checkpoint = Make("Checkpoint" + std::to_string(i + 1), &root, {0, 1, 100.0f * (i + 1)});
            checkpoint.AddComponent<physics::BoxCollider>(engine::Vec3{12, 6, 2}).SetTrigger(true);
            Make("Light", &checkpoint).AddComponent<engine::MeshRenderer>();
            checkpoint.SetActive(false);
            // Order matters: after n gates passed, entry n - 1 is where an accepted fall puts the
            // car back.
            data.checkpoints.emplace_back(&checkpoint);
        }
        root.SetActive(false);
        return root;
    }

    void Build(game::ModeType mode, int levelNumber = 1) {
        game::ModeSelectManager::modetype = mode;
        game::GameEnumsManager::currentLevelNumber = levelNumber;
        // Halfway between the start at z = 0 and the first gate at 100, so a respawn at either
        // shows as a move.
        engine::GameObject& carObject = Make("Car", nullptr, {0, 1, 50});
        carObject.SetTag("Player");
        carObject.AddComponent<physics::BoxCollider>(engine::Vec3{1, 1, 2});
        // Nothing in this scene holds the car up, so gravity stays off and the car keeps its place
        // through long runs. The test of falling out of the world turns it on.
        carObject.AddComponent<physics::Rigidbody>(150.0f).SetUseGravity(false);
        carObject.SetActive(false);
        car = &carObject;

        auto& m = Make("InGameManager").AddComponent<game::InGameManager>();
        m.inGameCars = {car};
        // Level n sits at index n - 1. A test that asks for a number above 3 gets level 1's
        // layout, while the number itself still decides whether a failure brings an offer.
        for (int n = 1; n <= 3; ++n) m.gameLevels.emplace_back(&Level(n));
        m.levelsBase = &Hidden("LevelsBase");
        m.inGameCamera = &Hidden("InGameCamera");
        m.drivingCamera = &Hidden("DrivingCamera");
        m.drivingCanvas = &Hidden("DrivingCanvas");
        m.pausePage = &Hidden("PausePage");
        m.missionPage = &Hidden("MissionPage");
        m.preLevelFail = &Hidden("PreLevelFail");
        m.prelevelComplete = &Hidden("PreLC");
        m.levelTimerBg = &Hidden("LevelTimerBg");
        m.timerBg = &Hidden("TimerBg");
        m.ingameScoreBg = &Hidden("ScoreBg");
        m.topSet = &Make("TopSet");
        m.levelscharBtnTickImg = &Make("LevelsTick");
        m.freeRoamcharBtnTickImg = &Make("FreeRoamTick");
        m.levelTimerText = &TextObject("LevelTimerText");
        m.timerText = &TextObject("TimerText");
        m.scorePointsText = &TextObject("ScoreText");
        m.targetValText = &TextObject("TargetText");
        m.preLFCountdownText = &TextObject("PreLfCountdown");
        bar = &Make("PreLfBar").AddComponent<engine::Image>();
        m.preLfProgressBar = bar;
        // Free roam draws its time and target score from these, so a test can only check that the
        // drawn values are among them.
        m.secondsArray = {60, 90, 120};
        m.reachTargetScoreArray = {500, 800};
        manager = &m;
    }

    game::LevelData& levelData() { return *manager->myLevelData; }
    engine::Vec3 carPosition() const { return car->transform().position(); }
    // The level timer runs out in the next frame.
    void RunOutOfTime() {
        // Less than one frame of 1/60 s, so a single step takes the clock past zero. The timer has
        // to be running already.
        manager->totalTime = 0.001f;
        h.Step();
    }
};

}  // namespace gameplaytest

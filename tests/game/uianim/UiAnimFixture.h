// A fresh engine with an empty live scene for the UI animation components, frames stepped by
// hand, and a recorder of when each element starts to move or grow.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace uianimtest {

struct UiAnimFixture : ::testing::Test {
    engine::Engine engine{engine::EngineConfig::Ephemeral()};
    engine::Scene& scene = engine::World::Current().activeScene();

    engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr, engine::Vec3 position = {}) {
        engine::GameObject& go = scene.CreateObject(name, parent);
        go.transform().SetLocalPosition(position);
        return go;
    }
    double Now() { return engine::Time::time(); }
    void Step(int frames = 1, float dt = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) engine.Frame(dt);
    }
    // Frames of `dt` until `seconds` of game time have passed.
    void Run(double seconds, float dt = 1.0f / 60) {
        const double end = Now() + seconds - 1e-6;
        while (Now() < end) engine.Frame(dt);
    }

    void RunUntil(double gameTime, float dt = 1.0f / 60) {
        while (Now() < gameTime) engine.Frame(dt);
    }

    // Steps fine frames for `seconds` and returns, per object, how long after now its position or
    // scale first changed (-1: never): a tween with delay d created now shows within d and
    // d + 2 ms (its first frame may show its start state).
    std::vector<double> FirstChangeTimes(const std::vector<engine::GameObject*>& objects, double seconds) {
        constexpr float kFine = 0.001f;
        struct State {
            engine::Vec3 position, scale;
        };
        auto read = [](engine::GameObject* go) { return State{go->transform().position(), go->transform().localScale()}; };
        std::vector<State> start;
        for (auto* go : objects) start.push_back(read(go));
        std::vector<double> times(objects.size(), -1);
        const double t0 = Now();
        while (Now() < t0 + seconds) {
            engine.Frame(kFine);
            for (std::size_t i = 0; i < objects.size(); ++i) {
                const State now = read(objects[i]);
                if (times[i] < 0 && (now.position != start[i].position || now.scale != start[i].scale)) {
                    times[i] = Now() - t0;
                }
            }
        }
        return times;
    }
    void ExpectStartTimes(const std::vector<double>& measured, const std::vector<double>& delays) {
        ASSERT_EQ(measured.size(), delays.size());
        for (std::size_t i = 0; i < delays.size(); ++i) {
            EXPECT_NEAR(measured[i], delays[i] + 0.001, 0.0012) << "element " << i;
        }
    }
};

}  // namespace uianimtest

// A fresh engine with an empty live scene, frames stepped by hand, and a probe component that
// records what tweens hand to it by method name.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/World.h"
#include "tween/Tween.h"

namespace tweentest {

class Probe : public engine::Component {
public:
    std::vector<float> floats;
    std::vector<engine::Vec2> vec2s;
    std::vector<engine::Vec3> vec3s;
    std::vector<engine::Color> colors;
    int moved = 0;
    int completed = 0;

    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable table{{
            engine::Method("OnFloat", &Probe::OnFloat),
            engine::Method("OnVec2", &Probe::OnVec2),
            engine::Method("OnVec3", &Probe::OnVec3),
            engine::Method("OnColor", &Probe::OnColor),
            engine::Method("OnMoved", &Probe::OnMoved),
            engine::Method("OnDone", &Probe::OnDone),
            engine::Method("StopAll", &Probe::StopAll),
        }};
        return table;
    }

private:
    void OnFloat(float v) { floats.push_back(v); }
    void OnVec2(engine::Vec2 v) { vec2s.push_back(v); }
    void OnVec3(engine::Vec3 v) { vec3s.push_back(v); }
    void OnColor(engine::Color c) { colors.push_back(c); }
    void OnMoved() { ++moved; }
    void OnDone() { ++completed; }
    void StopAll() {
        ++completed;
        tween::Stop(gameObject());
    }
};

struct TweenFixture : ::testing::Test {
    // A quarter second is exact in binary, so positions after whole frames are exact too.
    static constexpr float kQuarter = 0.25f;

    engine::Engine engine{engine::EngineConfig::Ephemeral()};
    engine::Scene& scene = engine::World::Current().activeScene();

    engine::GameObject& Make(const std::string& name, engine::Vec3 position = {}, engine::GameObject* parent = nullptr) {
        engine::GameObject& go = scene.CreateObject(name, parent);
        go.transform().SetLocalPosition(position);
        return go;
    }
    void Step(int frames = 1, float dt = kQuarter) {
        for (int i = 0; i < frames; ++i) engine.Frame(dt);
    }
    // Frames of `dt` until `seconds` have passed.
    void Run(double seconds, float dt = 1.0f / 60) {
        for (double t = 0; t + 1e-6 < seconds; t += dt) engine.Frame(dt);
    }
};

}  // namespace tweentest

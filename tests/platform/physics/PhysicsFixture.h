// A fresh engine with an empty live scene, stepped frame by frame, and a probe component that
// records the physics events its object receives.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Harness.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "physics/BoxCollider.h"
#include "physics/Collider.h"
#include "physics/Collision.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"

namespace physicstest {

// Records "enter Other", "exit Other" and "collide Other"; also into a shared journal, as
// "Self: enter Other", when given one that outlives the object.
class Probe : public engine::Component {
public:
    explicit Probe(std::vector<std::string>* journal = nullptr) : journal_(journal) {}

    std::vector<std::string> events;
    std::vector<physics::Collision> collisions;
    std::function<void(physics::Collider&)> onEnter;

    void OnTriggerEnter(physics::Collider& other) override {
        Record("enter " + other.gameObject().name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(physics::Collider& other) override { Record("exit " + other.gameObject().name()); }
    void OnCollisionEnter(const physics::Collision& c) override {
        Record("collide " + c.gameObject().name());
        collisions.push_back(c);
    }

private:
    void Record(const std::string& event) {
        events.push_back(event);
        if (journal_) journal_->push_back(gameObject().name() + ": " + event);
    }

    std::vector<std::string>* journal_;
};

struct PhysicsFixture : ::testing::Test {
    harness::Harness h{harness::EngineOnly()};
    physics::PhysicsWorld& world = physics::PhysicsWorld::Get();

    static engine::GameObject& Make(const std::string& name, engine::Vec3 at) {
        engine::GameObject& go = engine::World::Current().activeScene().CreateObject(name);
        go.transform().SetPosition(at);
        return go;
    }
    // A static box, or a trigger volume when asked.
    static engine::GameObject& Box(const std::string& name, engine::Vec3 at, engine::Vec3 size, bool trigger = false) {
        engine::GameObject& go = Make(name, at);
        go.AddComponent<physics::BoxCollider>(size).SetTrigger(trigger);
        return go;
    }
    // A kinematic "Player" ball the test moves by hand.
    static engine::GameObject& Player(engine::Vec3 at) {
        engine::GameObject& go = Make("Player", at);
        go.SetTag("Player");
        go.AddComponent<physics::SphereCollider>(0.5f);
        go.AddComponent<physics::Rigidbody>().SetKinematic(true);
        return go;
    }
    void Frames(int n = 1) { h.Step(n); }
    // Enough frames for at least one physics step.
    void Steps(int n = 1) { h.Step(n * 2); }
};

}  // namespace physicstest

// One physics step of a level-sized scene: 400 static colliders (road tiles two levels down a
// hierarchy), 60 trigger volumes the vehicle keeps crossing, and a bike-like chassis driven by
// Bullet's raycast vehicle (four wheel rays per internal step) circling over them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "physics/BoxCollider.h"
#include "physics/BulletAccess.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"

namespace {

// Sits on the bike rather than on the gates, so one counter collects the trigger entries of the
// whole ring.
class Counter : public engine::Component {
public:
    int entered = 0;
    void OnTriggerEnter(physics::Collider&) override { ++entered; }
};

// Member order matters. The engine is built first and destroyed last, so the world outlives what
// is attached to it. The vehicle is declared after the raycaster, whose raw pointer it holds, and
// so is destroyed before it.
struct Level {
    engine::Engine engine{engine::EngineConfig::Ephemeral()};
    physics::PhysicsWorld& world = physics::PhysicsWorld::Get();
    engine::GameObject* bike = nullptr;
    Counter* counter = nullptr;
    btRaycastVehicle::btVehicleTuning tuning;
    std::unique_ptr<physics::VehicleRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;

    Level() {
        engine::Scene& scene = engine::World::Current().activeScene();
        engine::GameObject& root = scene.CreateObject("Level");
        engine::GameObject& tiles = scene.CreateObject("Tiles", &root);
        for (int i = 0; i < 400; ++i) {
            engine::GameObject& tile = scene.CreateObject("Tile", &tiles);
            // Centres run from -95 (i = 0) to 95 (i = 399) on both axes, 10 apart to match the
            // tile size, which leaves no gaps under the wheels.
            tile.transform().SetLocalPosition({(i % 20 - 10) * 10.0f + 5, -0.5f, (i / 20 - 10) * 10.0f + 5});
            tile.AddComponent<physics::BoxCollider>(engine::Vec3{10, 1, 10});
        }
        for (int i = 0; i < 60; ++i) {
            engine::GameObject& gate = scene.CreateObject("Gate", &root);
            const float a = 6.2831853f * static_cast<float>(i) / 60;
            gate.transform().SetLocalPosition({18 * std::cos(a), 1, 18 * std::sin(a)});
            // At i = 15 the angle is 90 degrees: the gate stands at (0, 1, 18) and is yawed by
            // -90, which turns its 4-wide side along the radius and its thin side along the
            // direction of travel.
            gate.transform().SetLocalEulerAngles({0, -a * engine::kRadToDeg, 0});  // across the ring
            gate.AddComponent<physics::BoxCollider>(engine::Vec3{4, 2, 0.5f}).SetTrigger(true);
        }
        bike = &scene.CreateObject("Bike");
        bike->SetTag("Player");
        bike->transform().SetPosition({18, 1, 0});
        bike->AddComponent<physics::BoxCollider>(engine::Vec3{0.6f, 0.5f, 1.8f});
        auto& rb = bike->AddComponent<physics::Rigidbody>(150.0f);
        counter = &bike->AddComponent<Counter>();
        engine.Frame(1.0f / 60);  // everything joins the simulation

        raycaster = std::make_unique<physics::VehicleRaycaster>(world, rb);
        btRigidBody* chassis = physics::BulletBody(rb);
        // Bullet puts slow bodies to sleep, and a sleeping chassis would not respond to engine
        // force.
        chassis->setActivationState(DISABLE_DEACTIVATION);
        vehicle = std::make_unique<btRaycastVehicle>(tuning, chassis, raycaster.get());
        vehicle->setCoordinateSystem(0, 1, 2);
        for (int w = 0; w < 4; ++w) {
            // Wheels 0 and 1 are the front pair (z = 0.8), 2 and 3 the rear. Drive() relies on
            // these indices.
            const btVector3 at((w % 2) ? 0.4f : -0.4f, -0.1f, w < 2 ? 0.8f : -0.8f);
            vehicle->addWheel(at, btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.3f, 0.35f, tuning, w < 2);
        }
        // As an action, the vehicle is updated by Bullet inside every internal step.
        physics::BulletWorld(world).addAction(vehicle.get());
    }
    // Bullet keeps only a raw pointer to the action, so it must be removed while the vehicle still
    // exists; members are destroyed after this body.
    ~Level() { physics::BulletWorld(world).removeAction(vehicle.get()); }

    void Drive() {
        // Full throttle up to about 12 m/s, steered into a circle near the ring of gates.
        const float force = vehicle->getCurrentSpeedKmHour() < 45 ? 900.0f : 0.0f;
        // Bullet keeps a wheel's force until it is set again, so coasting needs the explicit 0.
        vehicle->applyEngineForce(force, 2);
        vehicle->applyEngineForce(force, 3);
        // With the axles 1.6 apart, 0.089 radians gives a turning radius of about 1.6 / 0.089 =
        // 18, the radius of the ring.
        vehicle->setSteeringValue(-0.089f, 0);
        vehicle->setSteeringValue(-0.089f, 1);
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Level level;
    // Two simulated seconds (100 steps of 0.02) let the bike settle and pick up speed before
    // timing; gates entered meanwhile are left out through `before`.
    for (int i = 0; i < 100; ++i) {
        level.Drive();
        level.world.FixedStep(0.02f);
    }
    const int before = level.counter->entered;
    for (auto _ : state) {
        level.Drive();
        level.world.FixedStep(0.02f);
    }
    state.counters["gates/step"] = benchmark::Counter(static_cast<double>(level.counter->entered - before) /
                                                      static_cast<double>(state.iterations()));
    state.counters["speed m/s"] = level.vehicle->getCurrentSpeedKmHour() / 3.6;
}

}  // namespace

BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

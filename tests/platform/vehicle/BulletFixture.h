// A bare Bullet world with flat ground, for driving a vehicle's dynamics without the engine.
#pragma once

#include <gtest/gtest.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "vehicle/VehicleCatalog.h"
#include "vehicle/VehicleDynamics.h"

namespace vehicletest {

// Builds a Bullet world with gravity and a flat floor, to which tests add boxes, slopes and a
// vehicle chassis before stepping time by hand. The struct owns each shape and body it creates,
// while the world holds only raw pointers to them. Rig puts one chassis in such a world, attaches
// the vehicle dynamics to it, and drives it by setting inputs and then running the steps.
struct BulletWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    BulletWorld() {
        world.setGravity({0, -9.81f, 0});
        AddStaticBox({0, -0.5f, 0}, {500, 0.5f, 500});
    }
    ~BulletWorld() {
        // Members are destroyed in reverse order, so the bodies would go before the world that
        // still points to them; they are taken out first.
        for (auto& body : bodies) world.removeRigidBody(body.get());
    }

    btRigidBody& AddStaticBox(btVector3 centre, btVector3 halfExtents, btQuaternion rotation = btQuaternion::getIdentity()) {
        shapes.push_back(std::make_unique<btBoxShape>(halfExtents));
        // Zero mass makes the body static in Bullet, so it needs no inertia.
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shapes.back().get());
        info.m_startWorldTransform = btTransform(rotation, centre);
        info.m_friction = 1.0f;
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
        return *bodies.back();
    }

    // A road slab across x = -4..4 whose top runs from (z0, y0) to (z1, y1): a ramp or a landing.
    void AddSlope(float z0, float y0, float z1, float y1) {
        const float len = std::hypot(z1 - z0, y1 - y0), angle = std::atan2(y1 - y0, z1 - z0);
        const float thickness = 0.4f;
        btQuaternion tilt(btVector3(1, 0, 0), -angle);
        btVector3 centre(0, (y0 + y1) / 2, (z0 + z1) / 2);
        // Shifts the centre half a thickness along the slab's own down axis, so the top face, not
        // the middle, lies on the given line. From (0, 0) to (4, 3) the centre moves from y 1.5, z
        // 2 to y 1.34, z 2.12.
        centre += btMatrix3x3(tilt) * btVector3(0, -thickness / 2, 0);
        AddStaticBox(centre, {4, thickness / 2, len / 2}, tilt);
    }

    btRigidBody& AddChassis(const vehicle::VehicleDefinition& d, btVector3 position) {
        shapes.push_back(vehicle::VehicleDynamics::MakeChassisShape(d));
        engine::Vec3 inertia = vehicle::VehicleDynamics::ChassisInertia(d);
        btRigidBody::btRigidBodyConstructionInfo info(d.mass, nullptr, shapes.back().get(), {inertia.x, inertia.y, inertia.z});
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), position);
        info.m_friction = 0.6f;
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
        return *bodies.back();
    }

    void Run(float seconds) {
        // Rounds to whole 60 Hz frames of two 120 Hz substeps each: 0.25 s gives 15 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world.stepSimulation(1.0f / 60, 2, 1.0f / 120);
    }
};

// A vehicle standing on the ground at the origin, facing +z.
struct Rig {
    // Must stay declared before the body and dynamics, which are initialised from it.
    BulletWorld bullet;
    vehicle::VehicleDefinition def;
    btRigidBody& body;
    vehicle::VehicleDynamics dynamics;

    explicit Rig(const vehicle::VehicleDefinition& d, float dropHeight = 0)
        : def(d),
          body(bullet.AddChassis(d, {0, d.wheelRadius + d.centerOfMassHeight + dropHeight, 0})),
          dynamics(bullet.world, body, d) {}

    // The cosine of the chassis's tilt from vertical: 1 upright, 0 on its side, -1 upside down.
    float UpDot() const { return static_cast<float>(body.getWorldTransform().getBasis().getColumn(1).y()); }
    btVector3 Position() const { return body.getWorldTransform().getOrigin(); }
    void Drive(vehicle::DriveInputs in, float seconds) {
        dynamics.SetInputs(in);
        bullet.Run(seconds);
    }
};

}  // namespace vehicletest

// The Bullet side of PhysicsWorld: the Bullet world, the entries of the components in it, and
// the work of one fixed step (bring bodies to their transforms, step, find contacts, write
// dynamic poses back).
#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "physics/ContactTracker.h"
#include "physics/Layers.h"
#include "physics/PairFilter.h"
#include "physics/PhysicsEntries.h"

namespace physics::detail {

// Bullet's world stepped a given number of internal steps of a given length, without its own
// clock (whose leftover time would otherwise make the count of internal steps drift).
class SteppedWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void StepFixed(btScalar step, int count);
};

struct WorldState {
    WorldState();
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    ColliderEntry& AddCollider(Collider& collider);
    BodyEntry& AddBody(Rigidbody& body);
    void RemoveCollider(ColliderEntry& entry);  // out of the simulation, entry kept
    void RemoveBody(BodyEntry& entry);
    void ForgetCollider(ColliderEntry& entry);  // entry freed
    void ForgetBody(BodyEntry& entry);
    void MarkDirty(ColliderEntry& entry);
    void MarkDirty(BodyEntry& entry);

    // Applies pending structural changes (colliders added, removed, resized, bodies switched).
    void Flush();
    void SyncFromTransforms();
    void Step(float dt);
    void WriteBack();
    void Interpolate(float alpha);
    // Every object leaves and re-enters the broadphase, so the pairs it holds are filtered again.
    void Refilter();
    // Bullet's default pools hold 4,096 contact manifolds and collision algorithms, 4 MB written
    // at start; a ride has a few dozen contacts at a time, and any beyond a pool come from the heap.
    static btDefaultCollisionConstructionInfo SmallPools();

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SteppedWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::array<LayerMask, kLayerCount> collidesWith;
    PairFilter filter{collidesWith};

    std::vector<std::unique_ptr<ColliderEntry>> colliders;  // in the order they joined
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    bool structureDirty = false;
    ContactTracker contacts;
    std::vector<engine::Handle<Rigidbody>> fellOut;
    std::vector<std::pair<std::uint64_t, std::function<void(float)>>> stepCallbacks;
    std::vector<std::pair<std::uint64_t, std::function<void(Rigidbody&)>>> fellOutHandlers;
    std::uint64_t nextId = 1;
    std::uint64_t nextSubscription = 1;
    // Kinematic bodies move to their targets in even parts over the internal steps.
    struct KinematicMove {
        btRigidBody* body;
        btTransform from, to;
    };
    std::vector<KinematicMove> kinematicMoves;
    int substepIndex = 0;
    float killHeight = -100.0f;
    int substeps = 2;
    engine::Vec3 gravity{0, -9.81f, 0};

private:
    void WakeBodies();
    void RebuildCollider(ColliderEntry& entry);
    void RebuildBody(BodyEntry& entry);
    void PlaceStandalone(ColliderEntry& entry, const Pose& pose);
    void ScanContacts();
    static void PreTick(btDynamicsWorld* world, btScalar step);
    static void PostTick(btDynamicsWorld* world, btScalar step);
};

}  // namespace physics::detail

// Throws the riders' object off the bike in a crash and lets it tumble like a rag doll: it
// leaves the seat keeping its pose, flies on with the bike's velocity plus a kick up and
// forward, spins, falls under gravity, bounces and skids to a stop on whatever lies below,
// with its arms and legs flung out. Remount() seats it on the bike again (a respawn).
//
//     riders.AddComponent<RiderTumble>();  // on the object RiderMount seats
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace game {

class RiderTumble : public engine::Component {
public:
    static inline engine::Handle<RiderTumble> instance;

    float gravity = 9.81f;
    float bounce = 0.35f;    // share of the speed into the ground kept after a bounce
    float skid = 0.55f;      // share of the speed along the ground kept at a bounce
    float spinDegrees = 540;  // degrees a second at the throw, slowed by every bounce

    bool tumbling() const { return tumbling_; }
    // Leaves the seat at `velocity` (the bike's, m/s).
    void Throw(engine::Vec3 velocity);
    // Back on `seat`, sitting as before the throw.
    void Remount(engine::Transform& seat);

protected:
    void Awake() override;
    void Update() override;

private:
    struct Limb {
        engine::Handle<engine::GameObject> object;
        engine::Quat rest;
        engine::Vec3 flung;  // Euler degrees added while tumbling
    };

    void Flail(bool on);

    bool tumbling_ = false;
    engine::Vec3 velocity_;
    engine::Vec3 spinAxis_{1, 0, 0};
    float spin_ = 0;
    float time_ = 0;
    std::vector<Limb> limbs_;
};

}  // namespace game

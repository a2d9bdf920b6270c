// Decides which pairs of Bullet objects the broadphase hands on to contact generation: by the
// layer matrix, never two parts of one body, solid pairs only where one side is dynamic, and
// trigger pairs only where one side belongs to a body.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>

#include "physics/Layers.h"

namespace physics::detail {

class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const std::array<LayerMask, kLayerCount>& collidesWith) : collidesWith_(collidesWith) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    const std::array<LayerMask, kLayerCount>& collidesWith_;
};

}  // namespace physics::detail

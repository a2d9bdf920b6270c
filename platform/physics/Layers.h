// Collision layers and masks. A collider sits on one of 32 layers; which layers collide is a
// matrix on the PhysicsWorld, and queries take a mask of the layers they may hit.
#pragma once

#include <cstdint>

namespace physics {

using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
// Colliders on this layer are skipped by queries that use the default mask (e.g. big trigger
// volumes that wheel rays and cameras must see through).
inline constexpr int kIgnoreRaycastLayer = 2;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }
inline constexpr LayerMask kDefaultRaycastLayers = kAllLayers & ~LayerBit(kIgnoreRaycastLayer);

// Whether a query reports trigger volumes.
enum class QueryTriggers { Ignore, Collide };

}  // namespace physics

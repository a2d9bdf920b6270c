// Draws one primitive mesh with a material at its object's transform. Models are built as a
// hierarchy of objects, each with a MeshRenderer (a bike: a box frame, two cylinder wheels).
//
// Every primitive but the capsule fits the unit cube centred on the origin before scaling:
//   Box       1 x 1 x 1
//   Ramp      a wedge on a 1 x 1 floor, rising from y = -0.5 at z = -0.5 to y = 0.5 at z = 0.5
//   Cylinder  diameter 1, height 1, along y
//   Sphere    diameter 1
//   Capsule   diameter 1, height 2 including its round ends, along y
//   Plane     1 x 1 in the xz plane, facing +y
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class PrimitiveMesh { Box, Ramp, Cylinder, Sphere, Capsule, Plane };

class MeshRenderer : public Component {
public:
    std::type_index ListedAs() const override { return typeid(MeshRenderer); }
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    Color color = Color::White();  // the material colour; multiplies the texture when there is one
    std::string texture;           // texture asset name; empty: the plain colour
    // The part of the texture the mesh's own 0..1 coordinates map onto (offset, then size): a
    // face cut into parts shows each part its own piece of the whole face's texture.
    Vec2 uvOffset{0, 0};
    Vec2 uvScale{1, 1};

    // Its part in the sun's shadow, where the renderer draws a shadow map (around a ShadowFocus).
    bool castsShadows = true;      // hides the sun from what lies behind it
    bool receivesShadows = false;  // darkened where a caster hides the sun: the ground, road and decks
    bool shadowStandIn = false;    // a painted shadow (a blob), left out while a shadow map stands in for it
};

}  // namespace engine

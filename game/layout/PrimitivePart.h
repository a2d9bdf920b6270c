// A shape part of a model: a child object showing one of the engine's unit-sized primitive
// meshes. Layout pieces and the stages of the pages are built from them alike.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/scene3d/MeshRenderer.h"

namespace game::layout {

// Adds a child with one mesh, placed and sized in the parent's space.
engine::MeshRenderer& AddMesh(engine::GameObject& parent, const char* name, engine::PrimitiveMesh mesh,
                              engine::Vec3 position, engine::Vec3 scale, engine::Color color, const char* texture = "",
                              engine::Vec3 rotation = {});

}  // namespace game::layout

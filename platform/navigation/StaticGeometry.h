// The solid, unmoving geometry under an object, as triangles for a navigation mesh: every
// static box and mesh collider (not triggers, not parts of a rigid body), active or not.
#pragma once

#include "engine/GameObject.h"
#include "navigation/NavMesh.h"

namespace navigation {

TriangleSoup CollectStaticGeometry(engine::GameObject& root);

}  // namespace navigation

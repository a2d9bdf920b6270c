// What the layout's objects look like, built from the engine's unit-sized primitive meshes:
// one model per piece kind, and the gates, arch, start line, scoring props and walking
// characters. Each function adds MeshRenderers to an object already placed in the world.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/scene3d/MeshRenderer.h"
#include "layout/Layout.h"
#include "layout/PrimitivePart.h"

namespace game::layout {

inline constexpr engine::Color kGateIdle{0.35f, 0.38f, 0.45f};  // a checkpoint light that is not the next one

// The piece's object carries its pose; boxes, ramps, slabs and domes are scaled to the piece's
// size, composite pieces (trees, lamp posts) keep a unit scale and size their parts.
void AddPieceModel(engine::GameObject& object, const Piece& piece);

// The models below stand on the surface `lift` metres under their object's origin.
void AddGateModel(engine::GameObject& gate, float width, float lift, engine::Color accent);
void AddArchModel(engine::GameObject& finish, float width, float lift, engine::Color accent);
void AddStartLineModel(engine::GameObject& start, float width, float lift, engine::Color accent);
void AddEntryPadModel(engine::GameObject& entry, engine::Vec3 size, float lift, engine::Color accent);
void AddPropModel(engine::GameObject& prop, const ScoringProp& data);
void AddCharacterModel(engine::GameObject& character, engine::Color shirt);

}  // namespace game::layout

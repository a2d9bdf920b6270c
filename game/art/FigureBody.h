// The body every figure is built on: a jointed hierarchy of shape parts about 1.8 m tall,
// standing on its origin and facing +z, with its right hand towards +x.
//
//   Hips ─┬─ Torso ─┬─ Head
//         │         ├─ ArmL ── ForearmL      (and ArmR ── ForearmR)
//         ├─ LegL ── ShinL                   (and LegR ── ShinR)
//
// The joints carry no mesh and no scale, so a clip can turn them freely; the shapes hang below
// them. Riders and townspeople add their costume parts to the joints they return.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/scene3d/MeshRenderer.h"

namespace game::art {

// Metres above the feet of the hip joint, and the hip joint's height above a seat it sits on.
inline constexpr float kHipHeight = 0.95f;
inline constexpr float kHipAboveSeat = 0.08f;

struct BodyLook {
    engine::Color skin{0.87f, 0.68f, 0.53f};
    engine::Color chest, pelvis, upperArms, forearms, hands, thighs, shins, boots;
    float chestWidth = 0.4f;   // metres
    float chestDepth = 0.22f;
    float girth = 1.0f;        // scales the thickness of arms and legs
};

struct Body {
    engine::GameObject* root;
    engine::GameObject* hips;
    engine::GameObject* torso;
    engine::GameObject* head;
    engine::GameObject* armL;
    engine::GameObject* armR;
    engine::GameObject* forearmL;
    engine::GameObject* forearmR;
    engine::GameObject* legL;
    engine::GameObject* legR;
    engine::GameObject* shinL;
    engine::GameObject* shinR;
};

// Builds the joints and the 16 body shapes under `root`.
Body BuildBody(engine::GameObject& root, const BodyLook& look);

// One shape: an object under `parent` with a MeshRenderer, `size` being its scale (for a capsule
// the diameter and the full length, along y).
engine::GameObject& AddPart(engine::GameObject& parent, std::string name, engine::PrimitiveMesh mesh,
                            engine::Color color, engine::Vec3 position, engine::Vec3 size, engine::Vec3 angles = {});

}  // namespace game::art

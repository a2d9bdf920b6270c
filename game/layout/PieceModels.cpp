#include "layout/PieceModels.h"

#include <algorithm>

#include "engine/Scene.h"
#include "layout/DecorModels.h"

namespace game::layout {
namespace {

using engine::Color;
using engine::PrimitiveMesh;
using engine::Vec3;

const Color kPost{0.92f, 0.93f, 0.95f};
const Color kDark{0.12f, 0.13f, 0.16f};
const Color kTrunk{0.42f, 0.28f, 0.16f};
const Color kLamp{1.0f, 0.93f, 0.7f};
const Color kSkin{0.93f, 0.76f, 0.62f};
const Color kTrousers{0.2f, 0.24f, 0.34f};

// Serves the kinds that reach the common tail of AddPieceModel. Tree, LampPost, Building and
// Ground return before it and need no case here; a new kind without one is drawn as a box.
PrimitiveMesh MeshOf(PieceKind kind) {
    switch (kind) {
        case PieceKind::Ramp: return PrimitiveMesh::Ramp;
        case PieceKind::Pillar: return PrimitiveMesh::Cylinder;
        case PieceKind::Water: return PrimitiveMesh::Plane;
        case PieceKind::Dune:
        case PieceKind::SnowHill: return PrimitiveMesh::Sphere;
        default: return PrimitiveMesh::Box;
    }
}

// What the bike rides on or flies over (water included: a rider in the air sees where the
// shadow lands) takes the shadows of the bike, rider, props and walkers; trees, posts and
// buildings do not (a shadow there would cost pixels nobody looks at).
// Only those four cast: the renderer shades the receivers with the shadow map only where a
// caster's shadow can fall, and a lamp post's or a tree's long shadow would spread that over
// much of the screen, beyond the frame's budget on a software rasteriser.
bool ReceivesShadows(PieceKind kind) {
    switch (kind) {
        case PieceKind::Tree:
        case PieceKind::LampPost:
        case PieceKind::Building:
        case PieceKind::Pillar: return false;
        default: return true;
    }
}

// Scenery: the trees, posts, buildings, gates and arches cast no shadow (see ReceivesShadows).
void CastNoShadows(engine::GameObject& model) {
    for (engine::MeshRenderer* renderer : model.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderer->castsShadows = false;
    }
}

// A surface painted on or lying flat: takes shadows, casts none.
void AddReceiver(engine::MeshRenderer& renderer) {
    renderer.receivesShadows = true;
    renderer.castsShadows = false;
}

}  // namespace

namespace {

void AddPieceShape(engine::GameObject& object, const Piece& piece) {
    const Vec3 s = piece.size;
    switch (piece.kind) {
        case PieceKind::Tree: {
            // Trunk and crown; the piece's colour is the crown's.
            AddMesh(object, "Trunk", PrimitiveMesh::Cylinder, {0, -s.y * 0.3f, 0}, {s.x * 0.16f, s.y * 0.4f, s.x * 0.16f},
                    kTrunk);
            AddMesh(object, "Crown", PrimitiveMesh::Sphere, {0, s.y * 0.15f, 0}, {s.x, s.y * 0.7f, s.z}, piece.color);
            return;
        }
        case PieceKind::LampPost: {
            AddMesh(object, "Pole", PrimitiveMesh::Cylinder, {0, 0, 0}, {s.x, s.y, s.x}, piece.color);
            AddMesh(object, "Arm", PrimitiveMesh::Box, {0, s.y / 2 - 0.1f, 0.5f}, {0.12f, 0.12f, 1.1f}, piece.color);
            AddMesh(object, "Lamp", PrimitiveMesh::Sphere, {0, s.y / 2 - 0.3f, 1.0f}, {0.55f, 0.35f, 0.55f}, kLamp);
            return;
        }
        case PieceKind::Building: {
            object.transform().SetLocalScale(s);
            auto& walls = object.AddComponent<engine::MeshRenderer>();
            walls.mesh = PrimitiveMesh::Box;
            walls.color = piece.color;
            walls.texture = piece.texture;
            AddMesh(object, "Roof", PrimitiveMesh::Box, {0, 0.5f, 0}, {1.02f, 0.02f, 1.02f},
                    {piece.color.r * 0.6f, piece.color.g * 0.6f, piece.color.b * 0.6f});
            return;
        }
        case PieceKind::Water:
            object.transform().SetLocalScale({s.x, 1, s.z});
            break;
        case PieceKind::Decor:
            AddDecorModel(object, piece);
            return;
        case PieceKind::Ground: {
            // Only the top of a ground tile is ever seen, and as a plane it is drawn after
            // everything standing on it, whose pixels then need no ground shaded under them.
            object.transform().SetLocalScale(s);
            auto& surface = AddMesh(object, "Surface", PrimitiveMesh::Plane, {0, 0.5f, 0}, {1, 1, 1}, piece.color,
                                    piece.texture.c_str());
            surface.uvOffset = piece.uvOffset;
            surface.uvScale = piece.uvScale;
            AddReceiver(surface);
            return;
        }
        default:
            object.transform().SetLocalScale(s);
            break;
    }
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = MeshOf(piece.kind);
    renderer.color = piece.color;
    renderer.texture = piece.texture;
    renderer.uvOffset = piece.uvOffset;
    renderer.uvScale = piece.uvScale;
    // What receives does not cast: its shadow would reach over half the screen, which then
    // pays for the shadow lookup (see render/SunShadow.h).
    renderer.receivesShadows = ReceivesShadows(piece.kind);
    renderer.castsShadows = !renderer.receivesShadows;
}

}  // namespace

void AddPieceModel(engine::GameObject& object, const Piece& piece) {
    AddPieceShape(object, piece);
    if (!ReceivesShadows(piece.kind)) CastNoShadows(object);
}

void AddGateModel(engine::GameObject& gate, float width, float lift, Color accent) {
    constexpr float kHeight = 5.5f;
    const float half = width / 2 + 0.4f;
    for (float side : {-1.0f, 1.0f}) {
        AddMesh(gate, side < 0 ? "PostLeft" : "PostRight", PrimitiveMesh::Cylinder, {side * half, kHeight / 2 - lift, 0},
                {0.5f, kHeight, 0.5f}, kPost, "pillar_stripes");
    }
    AddMesh(gate, "Banner", PrimitiveMesh::Box, {0, kHeight - 0.6f - lift, 0}, {2 * half + 0.5f, 1.1f, 0.3f}, accent);
    AddMesh(gate, "Light", PrimitiveMesh::Box, {0, kHeight - 0.6f - lift, 0}, {2 * half - 0.6f, 0.5f, 0.4f}, kGateIdle);
    CastNoShadows(gate);
}

void AddArchModel(engine::GameObject& finish, float width, float lift, Color accent) {
    constexpr float kHeight = 7.0f;
    const float half = width / 2 + 0.6f;
    for (float side : {-1.0f, 1.0f}) {
        AddMesh(finish, side < 0 ? "TowerLeft" : "TowerRight", PrimitiveMesh::Box, {side * half, kHeight / 2 - lift, 0},
                {1.2f, kHeight, 1.2f}, accent);
    }
    AddMesh(finish, "Beam", PrimitiveMesh::Box, {0, kHeight - 0.9f - lift, 0}, {2 * half + 1.2f, 1.8f, 1.0f}, accent);
    // Turned so the checks run along the banner and the line on the faces a rider sees.
    AddMesh(finish, "Banner", PrimitiveMesh::Box, {0, kHeight - 0.9f - lift, 0}, {2 * half - 1.2f, 1.5f, 1.1f},
            Color::White(), "finish_checker", {0, 180, 0});
    CastNoShadows(finish);
    AddReceiver(AddMesh(finish, "Line", PrimitiveMesh::Box, {0, 0.02f - lift, 0}, {1.2f, 0.04f, width}, Color::White(),
            "finish_checker", {0, 90, 0}));
}

void AddStartLineModel(engine::GameObject& start, float width, float lift, Color accent) {
    AddReceiver(AddMesh(start, "Line", PrimitiveMesh::Box, {0, 0.02f - lift, 0}, {0.8f, 0.04f, width}, Color::White(),
            "finish_checker", {0, 90, 0}));
    for (float side : {-1.0f, 1.0f}) {
        AddMesh(start, side < 0 ? "FlagLeft" : "FlagRight", PrimitiveMesh::Cylinder,
                {side * (width / 2 + 0.4f), 1.5f - lift, 0}, {0.15f, 3, 0.15f}, kPost);
        AddMesh(start, side < 0 ? "BannerLeft" : "BannerRight", PrimitiveMesh::Box,
                {side * (width / 2 + 0.4f) - side * 0.6f, 2.6f - lift, 0}, {1.2f, 0.7f, 0.05f}, accent);
    }
    CastNoShadows(start);
}

void AddEntryPadModel(engine::GameObject& entry, Vec3 size, float lift, Color accent) {
    const float d = std::min(size.x, size.z);
    AddReceiver(AddMesh(entry, "Pad", PrimitiveMesh::Cylinder, {0, 0.03f - lift, 0}, {d, 0.06f, d}, accent));
    AddReceiver(AddMesh(entry, "Centre", PrimitiveMesh::Cylinder, {0, 0.05f - lift, 0}, {d * 0.7f, 0.06f, d * 0.7f},
                        Color{0.95f, 0.95f, 0.95f}));
}

void AddPropModel(engine::GameObject& prop, const ScoringProp& data) {
    switch (data.shape) {
        case PropShape::Token: {
            // A coin standing on edge, brighter the more it is worth.
            const Color coin = data.points >= 40   ? Color{1.0f, 0.78f, 0.1f}
                               : data.points >= 20 ? Color{0.85f, 0.88f, 0.95f}
                                                   : Color{0.85f, 0.5f, 0.25f};
            AddMesh(prop, "Coin", PrimitiveMesh::Cylinder, {0, 1.3f, 0}, {1.2f, 0.18f, 1.2f}, coin, "", {90, 0, 0});
            // Thicker than the coin by 0.02 on each side so that the darker disc shows on both
            // faces. The 90 degree turn about x lays the cylinder's axis level.
            AddMesh(prop, "Face", PrimitiveMesh::Cylinder, {0, 1.3f, 0}, {0.8f, 0.22f, 0.8f},
                    {coin.r * 0.8f, coin.g * 0.8f, coin.b * 0.8f}, "", {90, 0, 0});
            return;
        }
        case PropShape::Cone:
            AddMesh(prop, "Base", PrimitiveMesh::Box, {0, 0.04f, 0}, {0.7f, 0.08f, 0.7f}, {1.0f, 0.45f, 0.05f});
            AddMesh(prop, "Cone", PrimitiveMesh::Cylinder, {0, 0.45f, 0}, {0.35f, 0.8f, 0.35f}, {1.0f, 0.45f, 0.05f});
            AddMesh(prop, "Band", PrimitiveMesh::Cylinder, {0, 0.55f, 0}, {0.37f, 0.15f, 0.37f}, Color::White());
            return;
        case PropShape::Barrel:
            AddMesh(prop, "Barrel", PrimitiveMesh::Cylinder, {0, 0.5f, 0}, {0.7f, 1.0f, 0.7f}, {0.8f, 0.15f, 0.12f});
            AddMesh(prop, "Hoop", PrimitiveMesh::Cylinder, {0, 0.5f, 0}, {0.72f, 0.12f, 0.72f}, {0.3f, 0.3f, 0.32f});
            return;
        case PropShape::Crate:
            AddMesh(prop, "Crate", PrimitiveMesh::Box, {0, 0.5f, 0}, {1, 1, 1}, {0.7f, 0.52f, 0.3f}, "container");
            return;
    }
}

// The feet are at the origin: the legs end at 0.9 and the head tops out at 1.87.
void AddCharacterModel(engine::GameObject& character, Color shirt) {
    AddMesh(character, "Legs", PrimitiveMesh::Box, {0, 0.45f, 0}, {0.4f, 0.9f, 0.25f}, kTrousers);
    AddMesh(character, "Body", PrimitiveMesh::Capsule, {0, 1.2f, 0}, {0.5f, 0.35f, 0.32f}, shirt);
    AddMesh(character, "Head", PrimitiveMesh::Sphere, {0, 1.72f, 0}, {0.28f, 0.3f, 0.28f}, kSkin);
}

}  // namespace game::layout

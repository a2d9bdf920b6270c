/*
 * Builds the riders: each is the shared body in its own colours and proportions, with a costume of
 * simple shapes fixed to the joints. Design pairs a BodyLook with a dressing function for an
 * index; Build makes the body from that look, passes the same look to the dressing function so
 * that belts and emblems fit the chest, and adds the Animator last. Costume shapes hang on the
 * head or torso joint, so they follow the clips without any motion of their own. Blaze's cape is
 * the exception, with two extra joints that the clips move.
 */
#include "art/RiderFigures.h"

#include <string>

#include "engine/Log.h"
#include "art/FigureBody.h"

namespace game::art {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;

namespace {

// The order has to match the cases in Design, since the same index picks the name here and the
// look there.
constexpr const char* kNames[kRiderCount] = {"Blaze", "Volt", "Frost", "Viper", "Nova", "Titan"};

// The chest's front face, where emblems sit, for a chest of the given depth.
float ChestFront(float depth) { return depth * 0.5f + 0.008f; }

// The helmet's front reaches z = 0.115 and the face behind it 0.125, so the face would poke
// through; the visor reaches 0.13 and covers that spot.
void AddHelmet(Body& body, Color color, Color visor) {
    AddPart(*body.head, "Helmet", PrimitiveMesh::Sphere, color, {0, 0.145f, -0.02f}, {0.27f, 0.27f, 0.27f});
    AddPart(*body.head, "Visor", PrimitiveMesh::Box, visor, {0, 0.15f, 0.105f}, {0.2f, 0.07f, 0.05f});
}

// Takes its size from the look the body was built with, standing out 0.01 m on every side of the
// chest. A different look would bury it or leave it floating.
void AddBelt(Body& body, const BodyLook& look, Color color) {
    AddPart(*body.torso, "Belt", PrimitiveMesh::Box, color, {0, 0.03f, 0},
            {look.chestWidth + 0.02f, 0.07f, look.chestDepth + 0.02f});
}

void DressBlaze(Body& body, const BodyLook& look) {
    const Color gold{1.0f, 0.74f, 0.12f}, capeRed{0.62f, 0.04f, 0.05f};
    AddBelt(body, look, gold);
    // A flame-shaped badge: a gold diamond with a smaller one above it.
    AddPart(*body.torso, "Emblem", PrimitiveMesh::Box, gold, {0, 0.3f, ChestFront(look.chestDepth)},
            {0.11f, 0.11f, 0.02f}, {0, 0, 45});
    AddPart(*body.torso, "EmblemTip", PrimitiveMesh::Box, gold, {0, 0.4f, ChestFront(look.chestDepth)},
            {0.06f, 0.06f, 0.02f}, {0, 0, 45});
    // The cape hangs from the shoulders in two pieces: the upper one lies along the back, and the
    // tail below it bends away on its own joint, so a rider's cape streams out behind.
    GameObject& cape = body.torso->scene().CreateObject("Cape", body.torso);
    // The joint sits at the top edge of the cloth, just behind the chest's back face (z = -0.13
    // for a depth of 0.22), so the cape swings from the shoulders. The clips find it by the name
    // "Cape".
    cape.transform().SetLocalPosition({0, 0.5f, -look.chestDepth * 0.5f - 0.02f});
    AddPart(cape, "CapeCloth", PrimitiveMesh::Box, capeRed, {0, -0.2f, 0}, {look.chestWidth + 0.06f, 0.4f, 0.025f});
    GameObject& tail = body.torso->scene().CreateObject("CapeTail", &cape);
    // The upper cloth ends at -0.4, so a joint at -0.39 overlaps it by 0.01 m and the two pieces
    // stay joined as the tail bends. As a child of the cape, the tail adds its angle to the
    // cape's.
    tail.transform().SetLocalPosition({0, -0.39f, 0});
    AddPart(tail, "CapeTailCloth", PrimitiveMesh::Box, capeRed, {0, -0.25f, 0}, {look.chestWidth, 0.5f, 0.02f});
    AddPart(*body.head, "Hair", PrimitiveMesh::Sphere, Color{0.25f, 0.12f, 0.06f}, {0, 0.17f, -0.03f},
            {0.235f, 0.2f, 0.23f});
    AddPart(*body.head, "Mask", PrimitiveMesh::Box, Color{0.75f, 0.06f, 0.05f}, {0, 0.14f, 0.105f},
            {0.21f, 0.06f, 0.04f});
}

void DressVolt(Body& body, const BodyLook& look) {
    const Color yellow{1.0f, 0.86f, 0.08f};
    AddHelmet(body, Color{0.1f, 0.24f, 0.75f}, yellow);
    for (float x : {-1.0f, 1.0f}) {
        // Turned half round, so the ramp slopes the opposite way to Frost's crest, which uses the
        // same shape unturned.
        AddPart(*body.head, x < 0 ? "FinL" : "FinR", PrimitiveMesh::Ramp, yellow, {x * 0.13f, 0.19f, -0.04f},
                {0.03f, 0.14f, 0.18f}, {0, 180, 0});
    }
    // A lightning bolt across the chest: three stripes zigzagging down.
    const float front = ChestFront(look.chestDepth);
    // For a chest 0.22 deep, front is 0.118: a stripe 0.02 thick sinks 0.002 into the cloth and
    // stands out 0.018, leaving no gap behind it.
    AddPart(*body.torso, "BoltTop", PrimitiveMesh::Box, yellow, {0.05f, 0.4f, front}, {0.05f, 0.2f, 0.02f}, {0, 0, -35});
    AddPart(*body.torso, "BoltMiddle", PrimitiveMesh::Box, yellow, {0, 0.28f, front}, {0.2f, 0.045f, 0.02f}, {0, 0, 15});
    AddPart(*body.torso, "BoltBottom", PrimitiveMesh::Box, yellow, {-0.04f, 0.15f, front}, {0.05f, 0.22f, 0.02f},
            {0, 0, -35});
    AddBelt(body, look, yellow);
}

void DressFrost(Body& body, const BodyLook& look) {
    const Color ice{0.45f, 0.78f, 0.98f}, deepIce{0.16f, 0.42f, 0.72f};
    AddHelmet(body, Color{0.86f, 0.93f, 0.99f}, deepIce);
    AddPart(*body.head, "Crest", PrimitiveMesh::Ramp, ice, {0, 0.27f, -0.02f}, {0.05f, 0.12f, 0.2f});
    // Ice crystals rising from the shoulders.
    for (float x : {-1.0f, 1.0f}) {
        // The z angle changes sign with the side, +20 on the left and -20 on the right, so both
        // crystals lean outwards.
        AddPart(*body.torso, x < 0 ? "CrystalL" : "CrystalR", PrimitiveMesh::Box, ice,
                {x * (look.chestWidth * 0.5f - 0.02f), 0.56f, 0}, {0.08f, 0.22f, 0.08f}, {45, 0, x * -20});
    }
    AddPart(*body.torso, "Snowflake", PrimitiveMesh::Box, ice, {0, 0.3f, ChestFront(look.chestDepth)},
            {0.12f, 0.12f, 0.02f}, {0, 0, 45});
    AddBelt(body, look, deepIce);
}

void DressViper(Body& body, const BodyLook& look) {
    const Color black{0.07f, 0.08f, 0.07f}, venom{0.45f, 1.0f, 0.35f};
    AddPart(*body.head, "Hood", PrimitiveMesh::Sphere, black, {0, 0.13f, -0.005f}, {0.25f, 0.275f, 0.25f});
    // Reaches z = 0.13, past both the hood (0.12) and the face (0.125), so the eyes show in front
    // of the black.
    AddPart(*body.head, "Eyes", PrimitiveMesh::Box, venom, {0, 0.15f, 0.115f}, {0.17f, 0.035f, 0.03f});
    AddPart(*body.head, "Ridge", PrimitiveMesh::Ramp, Color{0.12f, 0.5f, 0.2f}, {0, 0.24f, -0.06f},
            {0.04f, 0.12f, 0.24f}, {0, 180, 0});
    // One box deeper than the chest by 0.02 m, so it shows as a slanting band on the front and the
    // back alike.
    AddPart(*body.torso, "Sash", PrimitiveMesh::Box, black, {0, 0.28f, 0}, {0.09f, 0.62f, look.chestDepth + 0.02f},
            {0, 0, 38});
    AddBelt(body, look, black);
}

void DressNova(Body& body, const BodyLook& look) {
    const Color silver{0.8f, 0.82f, 0.88f};
    const float front = ChestFront(look.chestDepth);
    // A cylinder stands along y; the quarter turn about x points its flat face forwards.
    AddPart(*body.torso, "EmblemDisc", PrimitiveMesh::Cylinder, Color{0.22f, 0.08f, 0.36f}, {0, 0.3f, front},
            {0.2f, 0.02f, 0.2f}, {90, 0, 0});
    // A six-pointed star: three bars crossing.
    for (int i = 0; i < 3; ++i) {
        // Each bar runs through the centre and makes two points, so turns of 0, 60 and 120 degrees
        // give six. The extra 0.012 m lifts the bars clear of the disc, whose face is 0.01 in
        // front of its centre.
        AddPart(*body.torso, "StarBar" + std::to_string(i), PrimitiveMesh::Box, silver, {0, 0.3f, front + 0.012f},
                {0.035f, 0.17f, 0.02f}, {0, 0, 60.0f * static_cast<float>(i)});
    }
    AddPart(*body.head, "Hair", PrimitiveMesh::Sphere, Color{0.2f, 0.1f, 0.3f}, {0, 0.16f, -0.035f},
            {0.25f, 0.24f, 0.25f});
    AddPart(*body.head, "HairBack", PrimitiveMesh::Box, Color{0.2f, 0.1f, 0.3f}, {0, -0.02f, -0.1f},
            {0.22f, 0.3f, 0.07f});
    AddPart(*body.head, "Tiara", PrimitiveMesh::Box, silver, {0, 0.21f, 0.08f}, {0.14f, 0.05f, 0.08f}, {0, 0, 45});
    AddBelt(body, look, silver);
}

void DressTitan(Body& body, const BodyLook& look) {
    const Color plate{1.0f, 0.58f, 0.12f}, gunmetal{0.26f, 0.28f, 0.31f};
    AddHelmet(body, plate, Color{0.1f, 0.1f, 0.12f});
    for (float x : {-1.0f, 1.0f}) {
        // The plates are fixed to the torso and not to the arms, so they stay put while the arms
        // swing. The mirrored 18 degree tilt raises both outer edges.
        AddPart(*body.torso, x < 0 ? "ShoulderPlateL" : "ShoulderPlateR", PrimitiveMesh::Box, plate,
                {x * (look.chestWidth * 0.5f + 0.06f), 0.5f, 0}, {0.2f, 0.12f, 0.26f}, {0, 0, x * 18});
    }
    // Centred on the chest's front face, so half of its 0.05 m thickness stands out.
    AddPart(*body.torso, "ChestPlate", PrimitiveMesh::Box, Color{0.85f, 0.4f, 0.06f}, {0, 0.32f, look.chestDepth * 0.5f},
            {look.chestWidth * 0.8f, 0.28f, 0.05f});
    AddBelt(body, look, gunmetal);
}

// Keeps the measurements and the costume together, because the dressing function places its shapes
// by the look that built the body.
struct RiderDesign {
    BodyLook look;
    void (*dress)(Body&, const BodyLook&);
};

// A rider needs a case here as well as a name: an index without one falls to the default and wears
// Blaze's suit and cape under its own name.
RiderDesign Design(int index) {
    // Sets every colour but the skin, and leaves the proportions at their defaults. The cases
    // change single parts afterwards, since calling this later would overwrite them.
    auto suit = [](Color main, Color trim, Color boots) {
        BodyLook look;
        look.chest = look.pelvis = look.upperArms = look.thighs = main;
        look.forearms = look.shins = main;
        look.hands = trim;
        look.boots = boots;
        return look;
    };
    switch (index) {
        case 1: {
            BodyLook look = suit({0.12f, 0.3f, 0.86f}, {1.0f, 0.86f, 0.08f}, {1.0f, 0.86f, 0.08f});
            // Copies the glove colour up to the elbow, making long gauntlets; other cases use the
            // same trick for high boots.
            look.forearms = look.hands;
            return {look, DressVolt};
        }
        case 2: {
            BodyLook look = suit({0.92f, 0.95f, 0.99f}, {0.45f, 0.78f, 0.98f}, {0.45f, 0.78f, 0.98f});
            look.shins = look.pelvis = look.boots;
            return {look, DressFrost};
        }
        case 3: {
            BodyLook look = suit({0.16f, 0.62f, 0.26f}, {0.07f, 0.08f, 0.07f}, {0.07f, 0.08f, 0.07f});
            look.forearms = look.shins = look.pelvis = look.hands;
            look.chestWidth = 0.35f;
            look.chestDepth = 0.2f;
            look.girth = 0.9f;
            return {look, DressViper};
        }
        case 4: {
            BodyLook look = suit({0.46f, 0.18f, 0.7f}, {0.8f, 0.82f, 0.88f}, {0.8f, 0.82f, 0.88f});
            look.forearms = look.shins = look.hands;
            return {look, DressNova};
        }
        case 5: {
            BodyLook look = suit({0.26f, 0.28f, 0.31f}, {0.26f, 0.28f, 0.31f}, {0.26f, 0.28f, 0.31f});
            // The suit is gunmetal throughout, so after this line the pelvis, upper arms, thighs,
            // hands and boots keep that colour between the orange plates.
            look.chest = look.forearms = look.shins = {1.0f, 0.55f, 0.1f};
            look.chestWidth = 0.5f;
            look.chestDepth = 0.3f;
            look.girth = 1.3f;
            return {look, DressTitan};
        }
        default:
            return {suit({0.86f, 0.1f, 0.08f}, {1.0f, 0.74f, 0.12f}, {1.0f, 0.74f, 0.12f}), DressBlaze};
    }
}

// The steps depend on each other: the costume needs the joints of the finished body, and the
// Animator poses the figure as it is added, so the cape joints must exist by then. A null parent
// puts the figure at the top of the scene.
GameObject& Build(engine::Scene& scene, GameObject* parent, int riderIndex, FigureAnim anim) {
    // A bad index still yields a figure, so callers get a valid reference: -1 logs a warning and
    // builds Blaze.
    if (riderIndex < 0 || riderIndex >= kRiderCount) {
        engine::Log::Warning("No rider ", riderIndex, "; building ", kNames[0]);
        riderIndex = 0;
    }
    GameObject& root = scene.CreateObject(kNames[riderIndex], parent);
    const RiderDesign design = Design(riderIndex);
    Body body = BuildBody(root, design.look);
    design.dress(body, design.look);
    AddFigureAnimator(root, anim);
    return root;
}

}  // namespace

// Unlike the builder, this does not fall back to the first rider: -1 gives an empty string, not
// "Blaze".
const char* RiderName(int riderIndex) {
    return riderIndex >= 0 && riderIndex < kRiderCount ? kNames[riderIndex] : "";
}

GameObject& BuildRider(engine::Scene& scene, int riderIndex, FigureAnim anim) {
    return Build(scene, nullptr, riderIndex, anim);
}

GameObject& BuildRider(GameObject& parent, int riderIndex, FigureAnim anim) {
    return Build(parent.scene(), &parent, riderIndex, anim);
}

}  // namespace game::art

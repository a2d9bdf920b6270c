/*
 * Builds the bare figure from the hips outwards, as unscaled joints with scaled shapes hung
 * beneath them. Positions are relative to the parent joint, so turning one joint carries
 * everything below it. BuildBody names the joints as the animation clips address them and returns
 * pointers to them, through which costume code adds further shapes with AddPart.
 */
#include "art/FigureBody.h"

#include "engine/Scene.h"

namespace game::art {

using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vec3;

namespace {

GameObject& Joint(GameObject& parent, const char* name, Vec3 position) {
    GameObject& joint = parent.scene().CreateObject(name, &parent);
    joint.transform().SetLocalPosition(position);
    return joint;
}

}  // namespace

GameObject& AddPart(GameObject& parent, std::string name, PrimitiveMesh mesh, engine::Color color, Vec3 position,
                    Vec3 size, Vec3 angles) {
    GameObject& part = parent.scene().CreateObject(std::move(name), &parent);
    auto& renderer = part.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.color = color;
    // A capsule asked to be 0.34 m long therefore gets a y scale of 0.17.
    if (mesh == PrimitiveMesh::Capsule) size.y *= 0.5f;  // the unit capsule is two long
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalEulerAngles(angles);
    part.transform().SetLocalScale(size);
    return part;
}

// The leg offsets are tied to kHipHeight so that the soles meet the origin: 0.95 - 0.04 - 0.45 -
// 0.4 = 0.06 m is the boot's centre, and half its height is 0.06. Change one and the others must
// follow.
Body BuildBody(GameObject& root, const BodyLook& look) {
    Body body{};
    body.root = &root;
    // Applied to widths and not to lengths or joint heights, so the same clips fit thin and heavy
    // figures.
    const float g = look.girth;
    body.hips = &Joint(root, "Hips", {0, kHipHeight, 0});
    AddPart(*body.hips, "Pelvis", PrimitiveMesh::Box, look.pelvis, {0, 0, 0}, {look.chestWidth * 0.85f, 0.18f, 0.2f});

    body.torso = &Joint(*body.hips, "Torso", {0, 0.06f, 0});
    AddPart(*body.torso, "Chest", PrimitiveMesh::Box, look.chest, {0, 0.26f, 0},
            {look.chestWidth, 0.5f, look.chestDepth});
    AddPart(*body.torso, "Neck", PrimitiveMesh::Cylinder, look.skin, {0, 0.54f, 0}, {0.1f, 0.1f, 0.1f});
    body.head = &Joint(*body.torso, "Head", {0, 0.56f, 0});
    AddPart(*body.head, "Face", PrimitiveMesh::Sphere, look.skin, {0, 0.12f, 0.01f}, {0.22f, 0.25f, 0.23f});

    // Thicker arms sit further out and do not sink into the chest: 0.4 * 0.5 + 0.06 = 0.26 m for
    // the default look.
    const float shoulder = look.chestWidth * 0.5f + 0.06f * g;
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -1.0f : 1.0f;
        const char* suffix = side == 0 ? "L" : "R";
        GameObject& arm = Joint(*body.torso, side == 0 ? "ArmL" : "ArmR", {x * shoulder, 0.46f, 0});
        AddPart(arm, std::string("UpperArm") + suffix, PrimitiveMesh::Capsule, look.upperArms, {0, -0.14f, 0},
                {0.12f * g, 0.34f, 0.12f * g});
        // The elbow lies inside the upper arm, whose lower end is at -0.14 - 0.17 = -0.31, so
        // bending it opens no gap.
        GameObject& forearm = Joint(arm, side == 0 ? "ForearmL" : "ForearmR", {0, -0.29f, 0});
        AddPart(forearm, std::string("Forearm") + suffix, PrimitiveMesh::Capsule, look.forearms, {0, -0.13f, 0},
                {0.11f * g, 0.3f, 0.11f * g});
        AddPart(forearm, std::string("Hand") + suffix, PrimitiveMesh::Sphere, look.hands, {0, -0.3f, 0.01f},
                {0.1f * g, 0.12f, 0.11f * g});

        GameObject& leg = Joint(*body.hips, side == 0 ? "LegL" : "LegR", {x * 0.1f, -0.04f, 0});
        AddPart(leg, std::string("Thigh") + suffix, PrimitiveMesh::Capsule, look.thighs, {0, -0.22f, 0},
                {0.16f * g, 0.5f, 0.16f * g});
        GameObject& shin = Joint(leg, side == 0 ? "ShinL" : "ShinR", {0, -0.45f, 0});
        AddPart(shin, std::string("Shin") + suffix, PrimitiveMesh::Capsule, look.shins, {0, -0.2f, 0},
                {0.13f * g, 0.44f, 0.13f * g});
        AddPart(shin, std::string("Boot") + suffix, PrimitiveMesh::Box, look.boots, {0, -0.4f, 0.04f},
                {0.13f * g, 0.12f, 0.26f});
        if (side == 0) {
            body.armL = &arm, body.forearmL = &forearm, body.legL = &leg, body.shinL = &shin;
        } else {
            body.armR = &arm, body.forearmR = &forearm, body.legR = &leg, body.shinR = &shin;
        }
    }
    return body;
}

}  // namespace game::art

/*
 * Turns a variant number into a finished townsperson. A row of the colour table becomes the look
 * of the shared body, headwear shapes are hung on the head joint the body returns, and an Animator
 * then starts the chosen clip. Both public overloads end in the same builder and differ in whether
 * the figure gets a parent. The table is constant, so equal variant numbers give equal looks.
 */
#include "art/CrowdFigures.h"

#include "art/FigureBody.h"

namespace game::art {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;

namespace {

enum class Headwear { ShortHair, LongHair, Cap, SunHat, Beanie, Bald };

struct Townsperson {
    const char* name;
    Color shirt, trousers, shoes, skin, hair;
    Headwear headwear;
    // Read for the Cap, SunHat and Beanie; the other rows leave it empty. A row with a hat still
    // has a hair colour, which is then not drawn.
    Color hat;
    bool shortSleeves;
};

// Rows are picked by position, so inserting one changes what the variant numbers after it give,
// and kCrowdVariants has to grow with the table.
constexpr Townsperson kVariants[kCrowdVariants] = {
    {"Postman", {0.2f, 0.45f, 0.75f}, {0.15f, 0.17f, 0.25f}, {0.1f, 0.08f, 0.07f}, {0.87f, 0.68f, 0.53f},
     {0.3f, 0.2f, 0.1f}, Headwear::Cap, {0.15f, 0.25f, 0.55f}, true},
    {"Jogger", {0.95f, 0.42f, 0.55f}, {0.2f, 0.2f, 0.22f}, {0.95f, 0.95f, 0.95f}, {0.55f, 0.36f, 0.24f},
     {0.08f, 0.06f, 0.05f}, Headwear::LongHair, {}, true},
    {"Builder", {0.98f, 0.7f, 0.1f}, {0.3f, 0.35f, 0.5f}, {0.35f, 0.22f, 0.1f}, {0.93f, 0.76f, 0.62f},
     {0.5f, 0.3f, 0.15f}, Headwear::Beanie, {0.9f, 0.45f, 0.1f}, false},
    {"Tourist", {0.95f, 0.95f, 0.9f}, {0.55f, 0.45f, 0.3f}, {0.4f, 0.25f, 0.15f}, {0.96f, 0.8f, 0.68f},
     {0.8f, 0.7f, 0.4f}, Headwear::SunHat, {0.85f, 0.78f, 0.55f}, true},
    {"Student", {0.3f, 0.6f, 0.35f}, {0.25f, 0.3f, 0.55f}, {0.85f, 0.2f, 0.2f}, {0.42f, 0.28f, 0.2f},
     {0.05f, 0.05f, 0.05f}, Headwear::ShortHair, {}, false},
    {"Grandpa", {0.5f, 0.35f, 0.3f}, {0.4f, 0.4f, 0.42f}, {0.15f, 0.12f, 0.1f}, {0.9f, 0.72f, 0.6f},
     {0.85f, 0.85f, 0.85f}, Headwear::Bald, {}, false},
};

void AddHeadwear(Body& body, const Townsperson& who) {
    GameObject& head = *body.head;
    switch (who.headwear) {
        case Headwear::ShortHair:
            // A little wider than the 0.22 m face but set higher and further back, so it covers
            // the crown and leaves the front of the face bare.
            AddPart(head, "Hair", PrimitiveMesh::Sphere, who.hair, {0, 0.16f, -0.025f}, {0.235f, 0.2f, 0.23f});
            break;
        case Headwear::LongHair:
            AddPart(head, "Hair", PrimitiveMesh::Sphere, who.hair, {0, 0.16f, -0.03f}, {0.245f, 0.22f, 0.24f});
            AddPart(head, "Ponytail", PrimitiveMesh::Capsule, who.hair, {0, 0.05f, -0.14f}, {0.07f, 0.22f, 0.07f},
                    {20, 0, 0});
            break;
        case Headwear::Cap:
            AddPart(head, "Cap", PrimitiveMesh::Sphere, who.hat, {0, 0.19f, -0.01f}, {0.24f, 0.16f, 0.24f});
            AddPart(head, "Peak", PrimitiveMesh::Box, who.hat, {0, 0.2f, 0.14f}, {0.18f, 0.02f, 0.1f});
            break;
        case Headwear::SunHat:
            AddPart(head, "Brim", PrimitiveMesh::Cylinder, who.hat, {0, 0.2f, 0}, {0.42f, 0.02f, 0.42f});
            AddPart(head, "Crown", PrimitiveMesh::Cylinder, who.hat, {0, 0.25f, 0}, {0.22f, 0.1f, 0.22f});
            break;
        case Headwear::Beanie:
            AddPart(head, "Beanie", PrimitiveMesh::Sphere, who.hat, {0, 0.18f, -0.01f}, {0.24f, 0.2f, 0.24f});
            break;
        case Headwear::Bald:
            // A low band at the back of the head; the crown stays bare skin.
            AddPart(head, "Hair", PrimitiveMesh::Box, who.hair, {0, 0.1f, -0.09f}, {0.2f, 0.08f, 0.08f});
            break;
    }
}

GameObject& Build(engine::Scene& scene, GameObject* parent, int variant, FigureAnim anim) {
    // A remainder keeps the sign of a negative number, so the count is added before the second
    // one: -1 gives -1, then 5 (Grandpa), while 7 gives 1 (Jogger).
    const Townsperson& who = kVariants[((variant % kCrowdVariants) + kCrowdVariants) % kCrowdVariants];
    GameObject& root = scene.CreateObject(who.name, parent);
    BodyLook look;
    look.skin = who.skin;
    look.chest = look.upperArms = who.shirt;
    // Short sleeves end at the elbow: the upper arm keeps the shirt colour and the forearm shows
    // skin.
    look.forearms = who.shortSleeves ? who.skin : who.shirt;
    look.hands = who.skin;
    look.pelvis = look.thighs = look.shins = who.trousers;
    look.boots = who.shoes;
    look.chestWidth = 0.38f;
    look.chestDepth = 0.21f;
    look.girth = 0.95f;
    Body body = BuildBody(root, look);
    AddHeadwear(body, who);
    AddFigureAnimator(root, anim);
    return root;
}

}  // namespace

GameObject& BuildTownsperson(engine::Scene& scene, int variant, FigureAnim anim) {
    return Build(scene, nullptr, variant, anim);
}

GameObject& BuildTownsperson(GameObject& parent, int variant, FigureAnim anim) {
    return Build(parent.scene(), &parent, variant, anim);
}

}  // namespace game::art

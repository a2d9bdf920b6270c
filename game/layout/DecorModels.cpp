/*
 * Turns a decor shape's name into a DecorShape, gives the shape its default box and colour, and
 * builds its model from primitive parts. Part sizes are fixed numbers that match the boxes in
 * DecorLookOf, so a changed box does not rescale the model. A new shape needs an entry in kNames,
 * the text of DecorShapeNames, and a case in both switches.
 */
#include "layout/DecorModels.h"

#include <array>

#include "layout/PrimitivePart.h"

namespace game::layout {
namespace {

using engine::Color;
using engine::PrimitiveMesh;
using engine::Vec3;

// Fixed colours for parts that ignore the piece's own colour, apart from kSnowWhite, which is the
// snowman's default.
const Color kDark{0.12f, 0.12f, 0.14f};
const Color kMetal{0.45f, 0.47f, 0.5f};
const Color kConcrete{0.62f, 0.6f, 0.57f};
const Color kGlass{0.55f, 0.7f, 0.8f};
const Color kCabin{0.18f, 0.22f, 0.3f};
const Color kSnowWhite{0.95f, 0.96f, 0.98f};
const Color kCarrot{1.0f, 0.5f, 0.1f};

struct Named {
    const char* name;
    DecorShape shape;
};
// The count must match the entries: a larger one would leave null names at the end, which the
// comparison in DecorShapeNamed cannot take.
constexpr std::array<Named, 10> kNames{{{"bench", DecorShape::Bench},
                                         {"shelter", DecorShape::Shelter},
                                         {"planter", DecorShape::Planter},
                                         {"car", DecorShape::Car},
                                         {"hydrant", DecorShape::Hydrant},
                                         {"bollard", DecorShape::Bollard},
                                         {"snowman", DecorShape::Snowman},
                                         {"fence", DecorShape::Fence},
                                         {"cactus", DecorShape::Cactus},
                                         {"rock", DecorShape::Rock}}};

}  // namespace

// Sizes are width, height and length in x, y and z. They follow the parts: the hydrant's cap is
// centred at 0.7 and 0.24 high, so its top is at 0.82, the height given here.
DecorLook DecorLookOf(DecorShape shape) {
    switch (shape) {
        case DecorShape::Bench: return {{1.9f, 0.95f, 0.6f}, {0.58f, 0.4f, 0.24f}};
        case DecorShape::Shelter: return {{3.2f, 2.6f, 1.6f}, {0.2f, 0.45f, 0.7f}};
        case DecorShape::Planter: return {{1.4f, 1.4f, 1.4f}, {0.25f, 0.5f, 0.24f}};
        case DecorShape::Car: return {{1.9f, 1.4f, 4.2f}, {0.75f, 0.15f, 0.15f}};
        case DecorShape::Hydrant: return {{0.4f, 0.82f, 0.4f}, {0.85f, 0.15f, 0.12f}};
        case DecorShape::Bollard: return {{0.45f, 0.95f, 0.45f}, {0.2f, 0.21f, 0.24f}};
        case DecorShape::Snowman: return {{1.0f, 2.2f, 1.0f}, kSnowWhite};
        case DecorShape::Fence: return {{3.0f, 1.0f, 0.15f}, {0.5f, 0.34f, 0.2f}};
        case DecorShape::Cactus: return {{1.7f, 3.2f, 0.5f}, {0.3f, 0.55f, 0.28f}};
        case DecorShape::Rock: return {{2.2f, 0.9f, 1.6f}, {0.56f, 0.48f, 0.4f}};
    }
    // Reached only by a value outside the enumerators, which gets a white unit box.
    return {{1, 1, 1}, Color::White()};
}

// The match is exact and case-sensitive: "Bench" gives nothing.
std::optional<DecorShape> DecorShapeNamed(std::string_view name) {
    for (const Named& n : kNames) {
        if (name == n.name) return n.shape;
    }
    return std::nullopt;
}

const char* DecorShapeNames() {
    return "bench, shelter, planter, car, hydrant, bollard, snowman, fence, cactus or rock";
}

void AddDecorModel(engine::GameObject& object, const Piece& piece) {
    const Color c = piece.color;
    // Parts are placed from the ground up; the object stands at the middle of the box.
    const float ground = -piece.size.y / 2;
    // Callers give heights above the ground, and the shift makes them relative to the box's
    // middle. For a bench 0.95 high the ground is at -0.475, so the seat at 0.45 ends up at
    // -0.025.
    const auto part = [&](const char* name, PrimitiveMesh mesh, Vec3 at, Vec3 scale, Color color, Vec3 rotation = {}) {
        AddMesh(object, name, mesh, at + Vec3{0, ground, 0}, scale, color, "", rotation);
    };
    switch (piece.decor) {
        case DecorShape::Bench:
            part("Seat", PrimitiveMesh::Box, {0, 0.45f, 0.05f}, {1.8f, 0.07f, 0.45f}, c);
            // The back is on the -z side, so the bench faces +z, as do the shelter's open side and
            // the car's front.
            part("Back", PrimitiveMesh::Box, {0, 0.72f, -0.22f}, {1.8f, 0.38f, 0.06f}, c);
            part("Frame", PrimitiveMesh::Box, {0, 0.21f, 0}, {1.5f, 0.42f, 0.4f}, kDark);
            return;
        case DecorShape::Shelter:
            part("Roof", PrimitiveMesh::Box, {0, 2.54f, 0}, {3.2f, 0.12f, 1.6f}, c);
            part("Pane", PrimitiveMesh::Box, {0, 1.35f, -0.72f}, {3.0f, 2.2f, 0.05f}, kGlass);
            part("PostLeft", PrimitiveMesh::Box, {-1.5f, 1.25f, 0.65f}, {0.1f, 2.5f, 0.1f}, kMetal);
            part("PostRight", PrimitiveMesh::Box, {1.5f, 1.25f, 0.65f}, {0.1f, 2.5f, 0.1f}, kMetal);
            part("Seat", PrimitiveMesh::Box, {0, 0.45f, -0.45f}, {2.4f, 0.08f, 0.4f}, kMetal);
            return;
        case DecorShape::Planter:
            part("Box", PrimitiveMesh::Box, {0, 0.3f, 0}, {1.4f, 0.6f, 1.4f}, kConcrete);
            // The shrub reaches down to 0.35, inside the box whose top is at 0.6, so no gap shows
            // between them.
            part("Shrub", PrimitiveMesh::Sphere, {0, 0.85f, 0}, {1.25f, 1.0f, 1.25f}, c);
            return;
        case DecorShape::Car:
            part("Body", PrimitiveMesh::Box, {0, 0.58f, 0}, {1.8f, 0.55f, 4.2f}, c);
            part("Cabin", PrimitiveMesh::Box, {0, 1.12f, -0.25f}, {1.6f, 0.55f, 2.2f}, kCabin);
            // One cylinder a pair of wheels, across the car.
            part("WheelsFront", PrimitiveMesh::Cylinder, {0, 0.34f, 1.35f}, {0.68f, 1.9f, 0.68f}, kDark, {0, 0, 90});
            // The quarter turn about z lays the cylinder along x. Its length of 1.9 stands out
            // 0.05 on each side of the 1.8 wide body, and a centre at 0.34, half of 0.68, puts it
            // on the ground.
            part("WheelsRear", PrimitiveMesh::Cylinder, {0, 0.34f, -1.35f}, {0.68f, 1.9f, 0.68f}, kDark, {0, 0, 90});
            return;
        case DecorShape::Hydrant:
            part("Body", PrimitiveMesh::Cylinder, {0, 0.35f, 0}, {0.3f, 0.7f, 0.3f}, c);
            // Centred on the body's top at 0.7, so the upper half shows as a dome.
            part("Cap", PrimitiveMesh::Sphere, {0, 0.7f, 0}, {0.32f, 0.24f, 0.32f}, c);
            return;
        case DecorShape::Bollard:
            part("Post", PrimitiveMesh::Cylinder, {0, 0.4f, 0}, {0.38f, 0.8f, 0.38f}, c);
            part("Head", PrimitiveMesh::Sphere, {0, 0.8f, 0}, {0.45f, 0.3f, 0.45f}, c);
            return;
        case DecorShape::Snowman:
            part("Base", PrimitiveMesh::Sphere, {0, 0.48f, 0}, {1.0f, 0.96f, 1.0f}, c);
            // Each ball sinks a little into the one below: this one starts at 0.88, while the base
            // ends at 0.96.
            part("Middle", PrimitiveMesh::Sphere, {0, 1.22f, 0}, {0.7f, 0.68f, 0.7f}, c);
            part("Head", PrimitiveMesh::Sphere, {0, 1.78f, 0}, {0.46f, 0.46f, 0.46f}, c);
            // Turned about x to point along z. It runs from 0.19 to 0.41, so its back end is
            // hidden in the head, whose radius is 0.23.
            part("Nose", PrimitiveMesh::Cylinder, {0, 1.78f, 0.3f}, {0.07f, 0.22f, 0.07f}, kCarrot, {90, 0, 0});
            part("Hat", PrimitiveMesh::Cylinder, {0, 2.08f, 0}, {0.34f, 0.24f, 0.34f}, kDark);
            return;
        case DecorShape::Fence:
            part("PostLeft", PrimitiveMesh::Box, {-1.44f, 0.5f, 0}, {0.12f, 1.0f, 0.12f}, c);
            part("PostRight", PrimitiveMesh::Box, {1.44f, 0.5f, 0}, {0.12f, 1.0f, 0.12f}, c);
            // The rails are thinner than the posts, 0.05 against 0.12, and run through them to the
            // outer edges at 1.5 on either side.
            part("RailTop", PrimitiveMesh::Box, {0, 0.78f, 0}, {3.0f, 0.1f, 0.05f}, c);
            part("RailLow", PrimitiveMesh::Box, {0, 0.42f, 0}, {3.0f, 0.1f, 0.05f}, c);
            return;
        case DecorShape::Cactus:
            part("Trunk", PrimitiveMesh::Cylinder, {0, 1.6f, 0}, {0.5f, 3.2f, 0.5f}, c);
            // Lies along x from -0.725 to -0.175, so one end is inside the trunk, whose radius is
            // 0.25, and the other inside the upright hand. The right arm is built the same way,
            // 0.6 higher.
            part("ArmLeft", PrimitiveMesh::Cylinder, {-0.45f, 1.35f, 0}, {0.3f, 0.55f, 0.3f}, c, {0, 0, 90});
            part("HandLeft", PrimitiveMesh::Cylinder, {-0.68f, 1.85f, 0}, {0.3f, 1.1f, 0.3f}, c);
            part("ArmRight", PrimitiveMesh::Cylinder, {0.45f, 1.95f, 0}, {0.28f, 0.55f, 0.28f}, c, {0, 0, 90});
            part("HandRight", PrimitiveMesh::Cylinder, {0.68f, 2.35f, 0}, {0.28f, 0.85f, 0.28f}, c);
            return;
        case DecorShape::Rock:
            // The boulder is 1.0 high but centred at 0.4, so 0.1 of it is below the ground and its
            // top is at the box's 0.9.
            part("Boulder", PrimitiveMesh::Sphere, {0, 0.4f, 0}, {1.7f, 1.0f, 1.3f}, c);
            part("Stone", PrimitiveMesh::Sphere, {0.75f, 0.22f, 0.45f}, {0.8f, 0.5f, 0.7f}, c);
            return;
    }
}

}  // namespace game::layout

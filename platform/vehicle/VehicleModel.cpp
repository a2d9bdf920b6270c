/*
 * Builds the visible vehicle out of primitive meshes, sized and coloured from a VehicleDefinition.
 * BuildVehicleModel makes a Model node under the vehicle, lets the style pick the body builders,
 * then hangs a wheel pivot at each point from WheelPositions and adds an empty node for the rider.
 * The body builders place solid parts with Piece and bars between two points with Tube. They share
 * one space: +x right, +z forward and y = 0 at axle height, which is why seat heights have the
 * wheel radius taken off. Nothing is kept between calls; the result holds pointers to objects
 * created in the parent's scene.
 */
#include "vehicle/VehicleModel.h"

#include <cmath>

#include "engine/Scene.h"
#include "engine/scene3d/MeshRenderer.h"

namespace vehicle {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vec3;

constexpr Color kChrome{0.75f, 0.76f, 0.8f};
constexpr Color kEngineGrey{0.28f, 0.28f, 0.3f};

// Scale is applied along the mesh's own axes before the turn, so a part's length goes into the
// axis the mesh has at rest: y for a cylinder, even when euler (in degrees) then lays it on its
// side.
GameObject& Piece(GameObject& parent, const char* name, PrimitiveMesh mesh, Color color, Vec3 position, Vec3 scale,
                  Vec3 euler = {}) {
    GameObject& go = parent.scene().CreateObject(name, &parent);
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalScale(scale);
    go.transform().SetLocalEulerAngles(euler);
    auto& mesh_ = go.AddComponent<engine::MeshRenderer>();
    mesh_.mesh = mesh;
    mesh_.color = color;
    return go;
}

// A node without mesh or scale. Parts hang from such nodes and not from each other, because a
// child of a scaled Piece would be stretched by its parent's scale.
GameObject& Empty(GameObject& parent, const char* name, Vec3 position) {
    GameObject& go = parent.scene().CreateObject(name, &parent);
    go.transform().SetLocalPosition(position);
    return go;
}

// A slim box from a to b (both in the parent's space), for frame tubes, forks and cages.
void Tube(GameObject& parent, const char* name, Color color, Vec3 a, Vec3 b, float thickness) {
    Vec3 d = b - a;
    float length = d.Length();
    // Coinciding ends have no direction and would leave a box of zero length, so no object is
    // made.
    if (length <= 0) return;
    // The box's long axis is z, so the tube is aimed by turning +z onto d. A positive turn about x
    // dips +z downward, hence the minus: d = (0, -0.3, 0.3) gives pitch +45 and yaw 0, while d =
    // (0.2, 0, 0) gives pitch 0 and yaw 90. A vertical tube has no horizontal part; atan2(0, 0) is
    // then 0, leaving pitch at 90 or -90 with no yaw.
    float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * engine::kRadToDeg;
    float yaw = std::atan2(d.x, d.z) * engine::kRadToDeg;
    // The box is centred on its position, so it goes at the midpoint of a and b to reach both
    // ends.
    Piece(parent, name, PrimitiveMesh::Box, color, (a + b) * 0.5f, {thickness, thickness, length}, {pitch, yaw, 0});
}

// Everything is placed relative to the pivot, which sits at the wheel's centre, so turning the
// pivot steers or spins all the parts together.
void Wheel(GameObject& pivot, const VehicleDefinition& d) {
    float diameter = d.wheelRadius * 2;
    if (d.style == VehicleStyle::Hover) {
        // Hover pads: flat glowing discs under the body instead of tyres.
        Piece(pivot, "Pad", PrimitiveMesh::Cylinder, d.wheelColor, {0, -d.wheelRadius * 0.6f, 0},
              {diameter * 1.1f, 0.08f, diameter * 1.1f});
        Piece(pivot, "PadRim", PrimitiveMesh::Cylinder, d.frameColor, {0, -d.wheelRadius * 0.5f, 0},
              {diameter * 1.25f, 0.06f, diameter * 1.25f});
        return;
    }
    // The cylinder stands along y at rest; 90 degrees about z lays its axis across the vehicle,
    // along the axle.
    Piece(pivot, "Tyre", PrimitiveMesh::Cylinder, d.wheelColor, {}, {diameter, d.wheelWidth, diameter}, {0, 0, 90});
    // Wider than the tyre by 15 percent so that it shows on both sides. The spoke bar, at 1.2
    // times the tyre's width, stands out past the hub in turn.
    Piece(pivot, "Hub", PrimitiveMesh::Cylinder, kChrome, {}, {diameter * 0.45f, d.wheelWidth * 1.15f, diameter * 0.45f},
          {0, 0, 90});
    // A spoke bar makes the spin visible.
    Piece(pivot, "Spoke", PrimitiveMesh::Box, d.accentColor, {}, {d.wheelWidth * 1.2f, diameter * 0.85f, 0.05f});
}

// Frame, tank, seat, handlebars and engine of a two-wheeler.
void TwoWheeler(GameObject& m, const VehicleDefinition& d) {
    // The forks and fenders built here belong to the model and not to a wheel pivot, so they stay
    // put when the front wheel's pivot turns.
    const float r = d.wheelRadius, half = d.wheelbase * 0.5f;
    // From height above the ground to height above the axles: a 0.8 seat on 0.3 wheels sits at y =
    // 0.5.
    const float seatY = d.seatHeight - r;
    // Used as 0 or 1 factors that switch style offsets on inside the sums below. A chopper counts
    // for both: chopper shapes the steering head and bars, low lengthens the seat and widens the
    // bars.
    const float chopper = d.style == VehicleStyle::Chopper ? 1.0f : 0.0f;
    const float low = d.style == VehicleStyle::Cruiser || d.style == VehicleStyle::Chopper ? 1.0f : 0.0f;
    // The top of the fork. With a wheelbase of 1.4 the front axle is at z = 0.7 and the head at
    // 0.42, or at 0.27 and 0.1 higher for a chopper, which gives that fork its longer, flatter
    // slope.
    const Vec3 head{0, seatY + 0.12f + 0.1f * chopper, half - 0.28f - 0.15f * chopper};
    const Vec3 frontAxle{0, 0, half};
    const Vec3 rearAxle{0, 0, -half};
    const Vec3 pivot{0, 0.12f, -0.1f};

    Tube(m, "ForkLeft", kChrome, head + Vec3{-0.09f, 0, 0}, frontAxle + Vec3{-0.09f, 0, 0}, 0.05f);
    Tube(m, "ForkRight", kChrome, head + Vec3{0.09f, 0, 0}, frontAxle + Vec3{0.09f, 0, 0}, 0.05f);
    Tube(m, "TopTube", d.frameColor, head, {0, seatY - 0.05f, -0.2f}, 0.07f);
    Tube(m, "DownTube", d.frameColor, head, pivot, 0.07f);
    Tube(m, "SwingArmLeft", d.frameColor, pivot + Vec3{-0.1f, 0, 0}, rearAxle + Vec3{-0.1f, 0, 0}, 0.05f);
    Tube(m, "SwingArmRight", d.frameColor, pivot + Vec3{0.1f, 0, 0}, rearAxle + Vec3{0.1f, 0, 0}, 0.05f);
    // The lower end stops 0.1 above and 0.25 ahead of the rear axle, partway along the swing arm.
    Tube(m, "Shock", d.accentColor, {0, seatY - 0.1f, -0.3f}, rearAxle + Vec3{0, 0.1f, 0.25f}, 0.06f);

    Piece(m, "Engine", PrimitiveMesh::Box, kEngineGrey, {0, 0.2f, 0.05f}, {0.3f, 0.32f, 0.42f});
    // The centre moves forward as the tank gets longer, so the added length goes more to the front
    // than toward the seat: for bodyLength 1 it spans z from -0.08 to 0.42, for 1.4 from -0.16 to
    // 0.54.
    Piece(m, "Tank", PrimitiveMesh::Sphere, d.bodyColor, {0, seatY + 0.06f, 0.12f + 0.05f * d.bodyLength},
          {0.34f, 0.24f, 0.5f * d.bodyLength});
    Piece(m, "Seat", PrimitiveMesh::Box, d.seatColor, {0, seatY, -0.3f - 0.1f * low}, {0.26f, 0.09f, 0.55f + 0.1f * low});
    Piece(m, "RearFender", PrimitiveMesh::Box, d.bodyColor, {0, r + 0.08f + seatY * 0.25f, -half + 0.05f},
          {0.16f, 0.04f, 0.5f}, {-12, 0, 0});
    // The axle is at y = 0, so the tyre's top is at y = r and the 0.07 on top of that is the gap.
    Piece(m, "FrontFender", PrimitiveMesh::Box, d.bodyColor, {0, r + 0.07f, half}, {0.14f, 0.04f, 0.42f});

    const float barWidth = 0.7f + 0.1f * low;
    const Vec3 bars = head + Vec3{0, 0.12f + 0.25f * chopper, -0.04f};
    Tube(m, "Riser", kChrome, head, bars, 0.04f);
    Piece(m, "Handlebars", PrimitiveMesh::Cylinder, d.frameColor, bars, {0.035f, barWidth, 0.035f}, {0, 0, 90});
    // Grips are thicker than the bar so that they cover it. On a 0.7 bar each is centred 0.315 out
    // and ends at 0.375, just past the bar's end at 0.35.
    Piece(m, "GripLeft", PrimitiveMesh::Cylinder, d.seatColor, bars + Vec3{-barWidth * 0.45f, 0, 0}, {0.05f, 0.12f, 0.05f},
          {0, 0, 90});
    Piece(m, "GripRight", PrimitiveMesh::Cylinder, d.seatColor, bars + Vec3{barWidth * 0.45f, 0, 0}, {0.05f, 0.12f, 0.05f},
          {0, 0, 90});
    Piece(m, "Headlight", PrimitiveMesh::Sphere, {1, 0.97f, 0.8f}, head + Vec3{0, -0.02f, 0.1f}, {0.14f, 0.14f, 0.08f});
    Piece(m, "Exhaust", PrimitiveMesh::Cylinder, kChrome, {0.2f, 0.15f, -half * 0.55f}, {0.09f, 0.6f, 0.09f}, {80, 0, 0});
}

void ScooterBody(GameObject& m, const VehicleDefinition& d) {
    const float r = d.wheelRadius, half = d.wheelbase * 0.5f, seatY = d.seatHeight - r;
    Piece(m, "Floorboard", PrimitiveMesh::Box, d.bodyColor, {0, 0.08f, 0}, {0.36f, 0.08f, d.wheelbase * 0.55f});
    // Centre and height both scale with the seat, so before the tilt the shield runs from 0.1 to
    // 1.0 of seatY: 0.05 to 0.5 for a seatY of 0.5, starting within the floorboard's thickness.
    Piece(m, "LegShield", PrimitiveMesh::Box, d.bodyColor, {0, seatY * 0.55f, half * 0.6f}, {0.42f, seatY * 0.9f, 0.1f},
          {-15, 0, 0});
    Piece(m, "RearBody", PrimitiveMesh::Sphere, d.bodyColor, {0, seatY * 0.6f, -half * 0.55f}, {0.4f, seatY * 0.8f, 0.75f});
    Piece(m, "Seat", PrimitiveMesh::Box, d.seatColor, {0, seatY, -half * 0.45f}, {0.28f, 0.09f, 0.55f});
    Tube(m, "Steerer", d.frameColor, {0, seatY + 0.25f, half * 0.68f}, {0, 0, half}, 0.06f);
    Piece(m, "Handlebars", PrimitiveMesh::Box, d.accentColor, {0, seatY + 0.3f, half * 0.66f}, {0.6f, 0.08f, 0.12f});
    Piece(m, "Headlight", PrimitiveMesh::Sphere, {1, 0.97f, 0.8f}, {0, seatY + 0.3f, half * 0.72f}, {0.14f, 0.12f, 0.08f});
    Piece(m, "Mirror", PrimitiveMesh::Sphere, kChrome, {0.28f, seatY + 0.45f, half * 0.64f}, {0.08f, 0.06f, 0.03f});
    Piece(m, "FrontFender", PrimitiveMesh::Box, d.bodyColor, {0, r + 0.05f, half}, {0.14f, 0.04f, 0.34f});
}

void QuadBody(GameObject& m, const VehicleDefinition& d) {
    const float r = d.wheelRadius, half = d.wheelbase * 0.5f, seatY = d.seatHeight - r;
    Piece(m, "Chassis", PrimitiveMesh::Box, d.frameColor, {0, 0.1f, 0}, {0.45f, 0.16f, d.wheelbase * 1.05f});
    Piece(m, "Engine", PrimitiveMesh::Box, kEngineGrey, {0, 0.22f, 0.05f}, {0.4f, 0.3f, 0.45f});
    Piece(m, "Tank", PrimitiveMesh::Box, d.bodyColor, {0, seatY - 0.02f, 0.18f}, {0.42f, 0.2f, 0.4f});
    Piece(m, "Seat", PrimitiveMesh::Box, d.seatColor, {0, seatY, -0.3f}, {0.34f, 0.1f, 0.6f});
    // -1 is the left side and +1 the right, as +x points right.
    for (float side : {-1.0f, 1.0f}) {
        // The fender's centre lies inside the wheel's, at 0.42 of the track against 0.5, and its
        // extra 0.25 of width makes up for that. Its outer edge passes the tyre's by 0.125 - 0.08
        // x track, so with a track of 1 it overhangs by 0.045; the overhang is used up at a track
        // of about 1.56.
        Piece(m, side < 0 ? "FenderFrontLeft" : "FenderFrontRight", PrimitiveMesh::Box, d.bodyColor,
              {side * d.track * 0.42f, r + 0.12f, half}, {d.wheelWidth + 0.25f, 0.05f, r * 2.3f});
        Piece(m, side < 0 ? "FenderRearLeft" : "FenderRearRight", PrimitiveMesh::Box, d.bodyColor,
              {side * d.track * 0.42f, r + 0.12f, -half}, {d.wheelWidth + 0.25f, 0.05f, r * 2.3f});
    }
    Piece(m, "Rack", PrimitiveMesh::Box, d.accentColor, {0, r + 0.18f, -half - 0.05f}, {d.track * 0.7f, 0.04f, 0.3f});
    const Vec3 bars{0, seatY + 0.22f, half * 0.55f};
    Tube(m, "Steerer", d.frameColor, {0, 0.25f, half * 0.75f}, bars, 0.05f);
    Piece(m, "Handlebars", PrimitiveMesh::Cylinder, d.frameColor, bars, {0.035f, 0.75f, 0.035f}, {0, 0, 90});
    Piece(m, "Headlight", PrimitiveMesh::Box, {1, 0.97f, 0.8f}, {0, seatY - 0.05f, half * 0.72f}, {0.3f, 0.08f, 0.05f});
}

void BuggyBody(GameObject& m, const VehicleDefinition& d) {
    const float half = d.wheelbase * 0.5f, w = d.track * 0.5f;
    const float floorY = 0.15f, roofY = d.seatHeight + 0.75f;
    Piece(m, "Chassis", PrimitiveMesh::Box, d.frameColor, {0, floorY, 0}, {d.track * 0.7f, 0.15f, d.wheelbase * 1.2f});
    Piece(m, "Nose", PrimitiveMesh::Ramp, d.bodyColor, {0, floorY + 0.2f, half * 0.8f}, {d.track * 0.72f, 0.3f, 0.8f},
          {0, 180, 0});
    Piece(m, "Bed", PrimitiveMesh::Box, d.bodyColor, {0, floorY + 0.25f, -half * 0.85f}, {d.track * 0.75f, 0.3f, 0.9f});
    Piece(m, "Seat", PrimitiveMesh::Box, d.seatColor, {0, d.seatHeight - d.wheelRadius, -0.15f}, {0.5f, 0.12f, 0.5f});
    Piece(m, "Engine", PrimitiveMesh::Box, kEngineGrey, {0, floorY + 0.35f, -half * 0.45f}, {0.6f, 0.4f, 0.5f});
    // Reference depths for the front and rear cage pillars. Both pairs lean toward each other:
    // with half = 1 the front pair goes from z = 0.45 at the floor to 0.15 at the roof, the rear
    // pair from -0.55 to -0.45.
    const float fz = half * 0.25f, rz = -half * 0.55f;
    for (float side : {-1.0f, 1.0f}) {
        float x = side * w * 0.62f;
        // The tops come in to 0.9 of x. The rail and the two cross bars repeat these roof points,
        // so moving a pillar top means changing them too.
        Tube(m, "CagePillarFront", d.accentColor, {x, floorY, fz + 0.2f}, {x * 0.9f, roofY, fz - 0.1f}, 0.06f);
        Tube(m, "CagePillarRear", d.accentColor, {x, floorY, rz}, {x * 0.9f, roofY, rz + 0.1f}, 0.06f);
        Tube(m, "CageRail", d.accentColor, {x * 0.9f, roofY, fz - 0.1f}, {x * 0.9f, roofY, rz + 0.1f}, 0.06f);
        // The outer ends are the wheel centres that WheelPositions gives for four wheels; the two
        // must stay in step or the arms miss the wheels.
        Tube(m, "Arm", d.frameColor, {side * 0.25f, floorY, half * 0.9f}, {side * w, 0, half}, 0.05f);
        Tube(m, "ArmRear", d.frameColor, {side * 0.25f, floorY, -half * 0.9f}, {side * w, 0, -half}, 0.05f);
    }
    // 0.56 is the pillar tops' 0.62 x 0.9 = 0.558, rounded, so the bar ends at the pillars.
    Tube(m, "CageCross", d.accentColor, {-w * 0.56f, roofY, fz - 0.1f}, {w * 0.56f, roofY, fz - 0.1f}, 0.06f);
    Tube(m, "CageCrossRear", d.accentColor, {-w * 0.56f, roofY, rz + 0.1f}, {w * 0.56f, roofY, rz + 0.1f}, 0.06f);
    Piece(m, "LightBar", PrimitiveMesh::Box, {1, 0.97f, 0.8f}, {0, roofY + 0.06f, fz - 0.1f}, {w, 0.08f, 0.08f});
}

// Adds to a body that TwoWheeler has already built and takes its heights from the same seat level.
void RocketParts(GameObject& m, const VehicleDefinition& d) {
    const float seatY = d.seatHeight - d.wheelRadius;
    for (float side : {-1.0f, 1.0f}) {
        Piece(m, side < 0 ? "RocketLeft" : "RocketRight", PrimitiveMesh::Cylinder, d.frameColor,
              {side * 0.22f, seatY - 0.15f, -0.45f}, {0.16f, 0.8f, 0.16f}, {90, 0, 0});
        // The rocket is 0.8 long around z = -0.45, so its tail is at -0.85. The flame reaches from
        // -0.75 to -1.05, starting inside the tube so that no gap shows.
        Piece(m, side < 0 ? "FlameLeft" : "FlameRight", PrimitiveMesh::Sphere, d.accentColor,
              {side * 0.22f, seatY - 0.15f, -0.9f}, {0.13f, 0.13f, 0.3f});
    }
    Piece(m, "Fin", PrimitiveMesh::Ramp, d.bodyColor, {0, seatY + 0.18f, -0.65f}, {0.04f, 0.3f, 0.35f}, {0, 180, 0});
    Piece(m, "Windscreen", PrimitiveMesh::Box, {0.6f, 0.8f, 0.95f}, {0, seatY + 0.35f, d.wheelbase * 0.5f - 0.35f},
          {0.3f, 0.22f, 0.03f}, {-30, 0, 0});
}

void HoverBody(GameObject& m, const VehicleDefinition& d) {
    const float seatY = d.seatHeight - d.wheelRadius;
    // Turned 90 degrees about x, the capsule lies along the vehicle: its y scale becomes the
    // length and its z scale, 0.42, the height.
    Piece(m, "Hull", PrimitiveMesh::Capsule, d.bodyColor, {0, seatY * 0.55f, 0}, {0.5f, d.wheelbase * 0.55f, 0.42f},
          {90, 0, 0});
    Piece(m, "Keel", PrimitiveMesh::Box, d.frameColor, {0, seatY * 0.2f, 0}, {0.3f, 0.12f, d.wheelbase * 0.9f});
    Piece(m, "Seat", PrimitiveMesh::Box, d.seatColor, {0, seatY, -0.25f}, {0.28f, 0.1f, 0.6f});
    Piece(m, "Nose", PrimitiveMesh::Sphere, d.accentColor, {0, seatY * 0.6f, d.wheelbase * 0.55f}, {0.3f, 0.2f, 0.3f});
    const Vec3 bars{0, seatY + 0.25f, 0.35f};
    Piece(m, "Handlebars", PrimitiveMesh::Cylinder, d.frameColor, bars, {0.035f, 0.65f, 0.035f}, {0, 0, 90});
    Tube(m, "Riser", d.frameColor, {0, seatY * 0.7f, 0.45f}, bars, 0.05f);
    for (float side : {-1.0f, 1.0f}) {
        Piece(m, side < 0 ? "ThrusterLeft" : "ThrusterRight", PrimitiveMesh::Cylinder, d.frameColor,
              {side * 0.3f, seatY * 0.5f, -d.wheelbase * 0.5f}, {0.18f, 0.35f, 0.18f}, {90, 0, 0});
        // Centred 0.2 behind the thruster's middle, just past its tail at 0.175. It shares
        // wheelColor with the hover pads, so the glows match.
        Piece(m, side < 0 ? "GlowLeft" : "GlowRight", PrimitiveMesh::Sphere, d.wheelColor,
              {side * 0.3f, seatY * 0.5f, -d.wheelbase * 0.5f - 0.2f}, {0.14f, 0.14f, 0.1f});
    }
}

}  // namespace

// The order is part of the result: front before rear, and left before right in a pair. Every wheel
// count other than 2 gets the four-wheel layout. A wheelbase of 1.4 and a track of 1 give (-0.5,
// 0, 0.7), (0.5, 0, 0.7), (-0.5, 0, -0.7) and (0.5, 0, -0.7).
std::vector<Vec3> WheelPositions(const VehicleDefinition& d) {
    const float half = d.wheelbase * 0.5f;
    if (d.wheels == 2) return {{0, 0, half}, {0, 0, -half}};
    const float w = d.track * 0.5f;
    return {{-w, 0, half}, {w, 0, half}, {-w, 0, -half}, {w, 0, -half}};
}

// Each call adds another Model node and does not look for an earlier one, so remove the old model
// before rebuilding on the same vehicle.
VehicleModel BuildVehicleModel(GameObject& vehicle, const VehicleDefinition& d) {
    VehicleModel out;
    GameObject& m = Empty(vehicle, "Model", {});
    out.model = &m;
    // There is no default case: a style without a case here would get its wheels and rider seat
    // but no body.
    switch (d.style) {
        case VehicleStyle::Bike:
        case VehicleStyle::Cruiser:
        case VehicleStyle::Chopper: TwoWheeler(m, d); break;
        case VehicleStyle::Rocket:
            TwoWheeler(m, d);
            RocketParts(m, d);
            break;
        case VehicleStyle::Scooter: ScooterBody(m, d); break;
        case VehicleStyle::Quad: QuadBody(m, d); break;
        case VehicleStyle::Buggy: BuggyBody(m, d); break;
        case VehicleStyle::Hover: HoverBody(m, d); break;
    }
    // One name for each entry WheelPositions can return, at most four; a layout with more wheels
    // needs more names, as the loop indexes this array without a check.
    static const char* const kWheelNames[] = {"Wheel0", "Wheel1", "Wheel2", "Wheel3"};
    std::vector<Vec3> positions = WheelPositions(d);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        GameObject& pivot = Empty(m, kWheelNames[i], positions[i]);
        Wheel(pivot, d);
        // Pushed in WheelPositions order, so an index means the same wheel in both lists.
        out.wheels.push_back(&pivot);
    }
    const float seatZ = d.style == VehicleStyle::Buggy ? -0.15f : -0.3f;
    // The extra 0.05 lifts the point from the middle of the seat pad to about its top: a pad
    // centred at y = 0.5 and 0.09 thick ends at 0.545, and the rider's point is at 0.55.
    out.riderSeat = &Empty(m, "RiderSeat", {0, d.seatHeight - d.wheelRadius + 0.05f, seatZ});
    return out;
}

}  // namespace vehicle

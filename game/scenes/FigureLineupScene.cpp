// Scene "FigureLineup": the six riders side by side with their names, townspeople strolling
// behind them and the scene props at work, to look the figures over.
#include <cmath>
#include <string>

#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderSettings.h"
#include "gameplay/CreatesCubes.h"
#include "gameplay/GenerateRandomChar.h"
#include "gameplay/RotateGameobj.h"
#include "gameplay/SuperHeroAnimManager.h"
#include "art/CrowdFigures.h"
#include "art/CrowdStroll.h"
#include "art/FigureBody.h"
#include "art/RiderFigures.h"
#include "scenes/SceneBuilders.h"
#include "ui/SceneKit.h"

namespace game::scenes {

using namespace ui;

using namespace art;

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vec2;
using engine::Vec3;

namespace {

// Shared by all the riders: BuildRiders centres the row on x = 0, so with six of them the outer
// two stand at -3.625 and 3.625. The stage is 9.4 wide and ends at 4.7 on either side, so a wider
// spacing or a longer row needs a wider stage too.
constexpr float kRiderSpacing = 1.45f;
constexpr float kStageTop = 0.2f;
constexpr Vec3 kEye{0, 1.55f, -7.2f};
constexpr Vec3 kLookAt{0, 1.0f, 0};
// Used for the camera and again in OnCanvas, which reads it as the full vertical angle in degrees.
// Giving the camera another angle without changing this constant would shift the name labels away
// from the riders.
constexpr float kFieldOfView = 50;

GameObject& Shape(engine::Scene& scene, const char* name, PrimitiveMesh mesh, Color color, Vec3 position, Vec3 size) {
    GameObject& go = scene.CreateObject(name);
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.color = color;
    go.transform().SetPosition(position);
    go.transform().SetLocalScale(size);
    return go;
}

// Where a world point lands on the 1280x720 reference canvas, seen from the lineup camera.
Vec2 OnCanvas(const engine::Transform& camera, Vec3 world) {
    // Brings the point into the camera's own axes, where z is the depth in front of it and x and y
    // are the offsets from the middle of the view.
    const Vec3 v = camera.InverseTransformPoint(world);
    // Half the height the camera sees at that depth. The depth must be above zero: a point level
    // with the camera would make the divisions below divide by zero.
    const float halfHeight = std::tan(kFieldOfView * 0.5f * engine::kDegToRad) * v.z;
    // Scales the edges of the view to 640 and 360 units from the canvas centre, which is why the
    // labels are anchored at {0.5, 0.5}. At a depth of 6.5 the half height is about 3.03, so one
    // world unit covers about 119 canvas units both ways.
    return {v.x / (halfHeight * 1280.0f / 720.0f) * 640.0f, v.y / halfHeight * 360.0f};
}

// Has to run before BuildRiders, which looks up the object named "Camera" and works out the label
// places from its transform.
void BuildStage(engine::Scene& scene) {
    GameObject& camera = scene.CreateObject("Camera");
    camera.AddComponent<engine::Camera>().fieldOfView = kFieldOfView;
    camera.transform().SetPosition(kEye);
    // Comes after SetPosition, because the direction to turn to depends on where the camera
    // stands.
    camera.transform().LookAt(kLookAt);
    GameObject& sun = scene.CreateObject("Sun");
    sun.AddComponent<engine::Light>();
    sun.transform().SetEulerAngles({42, 25, 0});
    scene.CreateObject("Environment").AddComponent<engine::RenderSettings>().ambientLight = {0.5f, 0.52f, 0.58f};

    Shape(scene, "Ground", PrimitiveMesh::Plane, {0.4f, 0.56f, 0.34f}, {0, 0, 10}, {120, 1, 120});
    // The box is placed by its centre, so half of kStageTop as height puts its underside on the
    // ground and its top where the riders' feet are set.
    Shape(scene, "Stage", PrimitiveMesh::Box, {0.3f, 0.32f, 0.38f}, {0, kStageTop * 0.5f, 0}, {9.4f, kStageTop, 1.6f});
    // Reaches from z 7.0 to 9.6, which takes in both lanes BuildCrowd uses, at 8.0 and 8.6. Its
    // top lies at 0.02, just clear of the ground plane.
    Shape(scene, "Walkway", PrimitiveMesh::Box, {0.62f, 0.6f, 0.56f}, {0, 0.01f, 8.3f}, {40, 0.02f, 2.6f});
}

void BuildRiders(engine::Scene& scene) {
    // Dereferenced without a check, so the camera must already be in the scene under exactly this
    // name.
    const GameObject& camera = *scene.FindObject("Camera");
    GameObject& canvas = MakeCanvas(scene);
    MakeText(canvas, "Title", "THE RIDERS", {0.5f, 1}, {0, -48}, {800, 70}, 44, palette::kAccent).bold = true;
    const FigureAnim poses[kRiderCount] = {FigureAnim::Wave, FigureAnim::Idle, FigureAnim::Victory,
                                           FigureAnim::Idle, FigureAnim::Wave, FigureAnim::Idle};
    for (int i = 0; i < kRiderCount; ++i) {
        // Centres the row whatever its length: with six riders, rider 0 gets (0 - 2.5) * 1.45 =
        // -3.625 and rider 5 gets 3.625.
        const float x = (static_cast<float>(i) - (kRiderCount - 1) * 0.5f) * kRiderSpacing;
        GameObject& rider = BuildRider(scene, i);
        rider.transform().SetPosition({x, kStageTop, 0});
        rider.transform().SetEulerAngles({0, 180, 0});  // facing the camera
        rider.AddComponent<SuperHeroAnimManager>().animCount = static_cast<int>(poses[i]);
        // The label hangs from the foot of the stage's front face, at ground level and z = -0.8,
        // half the stage's depth of 1.6. Neighbouring labels land about 172 canvas units apart
        // there, which leaves room between boxes 150 wide.
        const Vec2 label = OnCanvas(camera.transform(), {x, 0, -0.8f});
        MakeImage(canvas, std::string("LabelBack") + RiderName(i), {0.5f, 0.5f}, label + Vec2{0, -22}, {150, 44},
                  palette::kPanel)
            .raycastTarget = false;
        MakeText(canvas, std::string("Label") + RiderName(i), RiderName(i), {0.5f, 0.5f}, label + Vec2{0, -22},
                 {150, 44}, 28)
            .bold = true;
    }
}

void BuildCrowd(engine::Scene& scene) {
    for (int i = 0; i < 4; ++i) {
        // Even walkers keep to z = 8.0 and odd ones to 8.6. As the two groups start out in
        // opposite directions, they pass each other instead of meeting head on.
        const float z = 8.0f + 0.6f * static_cast<float>(i % 2);
        GameObject& walker = BuildTownsperson(scene, i);
        // Spreads the walkers at x = -6, -2.7, 0.6 and 3.9, all inside the stretch from -7 to 7
        // that they walk.
        const float start = -6.0f + 3.3f * static_cast<float>(i);
        walker.transform().SetPosition({start, 0, z});
        auto& stroll = walker.AddComponent<CrowdStroll>();
        stroll.from = {i % 2 ? 7.0f : -7.0f, 0, z};
        stroll.to = {i % 2 ? -7.0f : 7.0f, 0, z};
        // The first three get 1.1, 1.3 and 1.5; the last is set apart at 3.2, more than twice as
        // fast as the others.
        stroll.speed = i == 3 ? 3.2f : 1.1f + 0.2f * static_cast<float>(i);
    }
    // One onlooker of three, chosen when the scene starts.
    auto& onlookers = scene.CreateObject("Onlookers").AddComponent<GenerateRandomChar>();
    // Variants 4 to 6 follow on from the walkers' 0 to 3, so no variant number is used twice in
    // the crowd.
    for (int variant = 4; variant < 7; ++variant) {
        GameObject& who = BuildTownsperson(onlookers.gameObject(), variant, FigureAnim::Wave);
        who.transform().SetLocalPosition({-5.4f, 0, 0.4f});
        who.transform().SetLocalEulerAngles({0, 160, 0});
        // All three stand on the same spot, so they start hidden; otherwise they would show inside
        // one another until one is chosen.
        who.SetActive(false);
        onlookers.characters.emplace_back(&who);
    }
}

void BuildProps(engine::Scene& scene) {
    // A stack of crates behind the stage; the template waits under the ground.
    GameObject& crate = Shape(scene, "Crate", PrimitiveMesh::Box, Color::White(), {0, -5, 0}, {0.9f, 0.9f, 0.9f});
    auto& crates = scene.CreateObject("Crates").AddComponent<CreatesCubes>();
    // The height of 0.45 is half a crate's 0.9, which puts a crate centred here on the ground.
    crates.transform().SetPosition({4.2f, 0.45f, 11.5f});
    crates.cubeTemplate = &crate;
    crates.rows = 3;
    crates.columns = 2;
    crates.depth = 1;
    // One unit from crate to crate against a crate size of 0.9 leaves a gap of 0.1.
    crates.SpaceBetweenObjs = 1;
    crates.myColor = {{0.72f, 0.5f, 0.28f}, {0.6f, 0.42f, 0.22f}, {0.8f, 0.62f, 0.35f}};

    // A spinning star on a post at the other side.
    Shape(scene, "StarPost", PrimitiveMesh::Cylinder, {0.7f, 0.72f, 0.78f}, {-4.5f, 1.0f, 11.5f}, {0.12f, 2.0f, 0.12f});
    // The star object has no mesh of its own. It only carries the rotation, and the bars turn with
    // it as its children.
    GameObject& star = scene.CreateObject("Star");
    star.transform().SetPosition({-4.5f, 2.3f, 11.5f});
    star.AddComponent<RotateGameobj>().camSpeed = 90;
    for (int i = 0; i < 3; ++i) {
        GameObject& bar = scene.CreateObject("StarBar" + std::to_string(i), &star);
        auto& renderer = bar.AddComponent<engine::MeshRenderer>();
        renderer.color = {1.0f, 0.78f, 0.15f};
        bar.transform().SetLocalScale({0.14f, 0.8f, 0.08f});
        // Each bar has two ends, so three bars crossing at their middles at 0, 60 and 120 degrees
        // make six evenly spaced points.
        bar.transform().SetLocalEulerAngles({0, 0, 60.0f * static_cast<float>(i)});
    }
}

// A plain bike shape with a "RiderSeat", seen side on, carrying a rider in the riding pose.
void BuildRidingCheck(engine::Scene& scene) {
    GameObject& bike = scene.CreateObject("StandInBike");
    bike.transform().SetPosition({6.4f, 0, 3.4f});
    bike.transform().SetEulerAngles({0, -100, 0});  // heading left across the view
    // Each part is a child of the bike, so positions are in the bike's own axes, with z pointing
    // to the front wheel.
    auto part = [&](const char* name, PrimitiveMesh mesh, Color color, Vec3 position, Vec3 size, Vec3 angles) {
        AddPart(bike, name, mesh, color, position, size, angles);
    };
    const Color tyre{0.1f, 0.1f, 0.11f}, frame{0.85f, 0.2f, 0.15f};
    // The roll of 90 degrees lays the cylinder on its side with its axis across the bike. The
    // centre height of 0.33 is half the 0.66 diameter, so the tyre just touches the ground.
    part("WheelFront", PrimitiveMesh::Cylinder, tyre, {0, 0.33f, 0.72f}, {0.66f, 0.12f, 0.66f}, {0, 0, 90});
    part("WheelRear", PrimitiveMesh::Cylinder, tyre, {0, 0.33f, -0.68f}, {0.66f, 0.12f, 0.66f}, {0, 0, 90});
    part("Frame", PrimitiveMesh::Box, frame, {0, 0.62f, 0}, {0.22f, 0.3f, 1.1f}, {});
    part("Fork", PrimitiveMesh::Box, frame, {0, 0.72f, 0.62f}, {0.08f, 0.75f, 0.08f}, {-20, 0, 0});
    part("Handlebar", PrimitiveMesh::Cylinder, tyre, {0, 1.08f, 0.5f}, {0.05f, 0.7f, 0.05f}, {0, 0, 90});
    part("SeatPad", PrimitiveMesh::Box, tyre, {0, 0.81f, -0.2f}, {0.26f, 0.08f, 0.5f}, {});
    GameObject& seat = scene.CreateObject("RiderSeat", &bike);
    // Level with the top of the seat pad: its centre at 0.81 plus half its thickness of 0.08 gives
    // 0.85. Move both together or the rider floats or sinks.
    seat.transform().SetLocalPosition({0, 0.85f, -0.2f});
    BuildRider(seat, 0, FigureAnim::Riding);
}

}  // namespace

// BuildStage must stay ahead of BuildRiders, which needs the camera; the later steps look nothing
// up from earlier ones.
void BuildFigureLineup(engine::SceneBuild& build) {
    build.AddStep(BuildStage);
    build.AddStep(BuildRiders);
    build.AddStep(BuildCrowd);
    build.AddStep(BuildProps);
    build.AddStep(BuildRidingCheck);
}

}  // namespace game::scenes

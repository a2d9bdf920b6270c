// The proving ground: a loop of road with bumps, a chicane and a ramp over a gap, built from
// assets/proving_ground.xml, with the player's vehicle and rider on the start line, the
// driving camera, and the driving line the reference driver follows.
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/AssetsRoot.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderSettings.h"
#include "physics/BoxCollider.h"
#include "physics/MeshCollider.h"
#include "physics/PhysicsWorld.h"
#include "scenes/ProvingGroundLayout.h"
#include "art/RiderFigures.h"
#include "scenes/SceneBuilders.h"
#include "vehicle/DrivingCamera.h"
#include "vehicle/DrivingLine.h"
#include "vehicle/SpawnVehicle.h"

namespace game::scenes {

using namespace art;

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr engine::Color kFieldColor{0.36f, 0.55f, 0.28f};
constexpr engine::Color kStartLineColor{0.95f, 0.95f, 0.95f};

// A file that cannot be opened gives a default layout holding one error, not a failure: no pieces,
// an empty driving line, ground at -3 and vehicle 0. The scene is still built from it. Otherwise
// the whole file is read into memory and parsed, with the path passed along for error messages.
TrackLayout LoadLayout() {
    const auto file = engine::AssetPath("proving_ground.xml");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        TrackLayout empty;
        empty.errors.push_back(file.string() + ": cannot be opened; the proving ground is an empty field");
        return empty;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ReadTrackLayout(text.str(), file.string());
}

void BuildSurroundings(engine::Scene& scene, float groundHeight) {
    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<engine::Light>();
    auto& env = scene.CreateObject("Environment").AddComponent<engine::RenderSettings>();
    env.fogStartDistance = 120;
    env.fogEndDistance = 600;

    GameObject& field = scene.CreateObject("Field");
    // The slab is 1 thick and placed by its centre, so lowering it by half puts its top exactly at
    // groundHeight: for -3 the centre is at -3.5. It reaches 300 each way from (60, 60).
    field.transform().SetPosition({60, groundHeight - 0.5f, 60});
    field.transform().SetLocalScale({600, 1, 600});
    field.AddComponent<engine::MeshRenderer>().color = kFieldColor;
    field.AddComponent<physics::BoxCollider>();
}

void BuildTrack(engine::Scene& scene, const TrackLayout& layout) {
    GameObject& track = scene.CreateObject("Track");
    for (const TrackPiece& piece : layout.pieces) {
        GameObject& go = scene.CreateObject(piece.name, &track);
        go.transform().SetPosition(piece.position);
        go.transform().SetEulerAngles({0, piece.yawDegrees, 0});
        go.transform().SetLocalScale(piece.scale);
        auto& mesh = go.AddComponent<engine::MeshRenderer>();
        mesh.mesh = piece.mesh;
        mesh.color = piece.color;
        // A box collider matches a box piece exactly. Other shapes, such as a sloping one, need
        // the mesh's own surface, since a box around them would stop the vehicle at an invisible
        // wall.
        if (piece.mesh == engine::PrimitiveMesh::Box) {
            go.AddComponent<physics::BoxCollider>();
        } else {
            go.AddComponent<physics::MeshCollider>();
        }
    }
    GameObject& startLine = scene.CreateObject("StartLine", &track);
    // Raising the centre by 0.01, half the thickness, rests the line on the road with its top 2 cm
    // up, so the two surfaces do not flicker through each other. It has no collider, so wheels do
    // not bump on it.
    startLine.transform().SetPosition(layout.start + Vec3{0, 0.01f, 0});
    startLine.transform().SetEulerAngles({0, layout.startYawDegrees, 0});
    // The width of 9 is fixed here because the layout does not carry the road's width; a road of
    // another width needs this changed too.
    startLine.transform().SetLocalScale({9, 0.02f, 0.6f});
    startLine.AddComponent<engine::MeshRenderer>().color = kStartLineColor;

    auto& line = scene.CreateObject("DrivingLine").AddComponent<vehicle::DrivingLine>();
    // Points and speeds are parallel lists, one speed for each point, so they have to be replaced
    // together.
    line.points = layout.line;
    line.speeds = layout.speeds;
    line.loop = layout.loop;
}

// The driving camera, kept above whatever the road or field is under it.
void BuildCamera(engine::Scene& scene, float groundHeight) {
    GameObject& camera = scene.CreateObject("DrivingCamera");
    // The far plane lies beyond the 600 where the fog ends, so distant ground fades out before it
    // would be cut off.
    camera.AddComponent<engine::Camera>().farClipPlane = 700;
    auto& driving = camera.AddComponent<vehicle::DrivingCamera>();
    driving.groundHeight = groundHeight;
    // The ray starts 50 above the given point and runs 100 down, so it finds ground up to 50 above
    // or below. From a height of 2 it covers 52 to -48. No hit gives an empty result rather than a
    // made-up height.
    driving.groundProbe = [](Vec3 from) -> std::optional<float> {
        auto hit = physics::PhysicsWorld::Get().Raycast(from + Vec3{0, 50, 0}, {0, -1, 0}, 100);
        if (!hit) return std::nullopt;
        return hit->point.y;
    };
}

}  // namespace

// Everything happens in a single step because the parts share one local layout; the driving line
// keeps its own copies. Layout errors are logged and building goes on with whatever was read.
void BuildProvingGround(engine::SceneBuild& build) {
    build.AddStep([](engine::Scene& scene) {
        TrackLayout layout = LoadLayout();
        for (const std::string& error : layout.errors) engine::Log::Error(error);
        BuildSurroundings(scene, layout.groundHeight);
        BuildTrack(scene, layout);
        GameObject& bike = vehicle::SpawnVehicle(scene, layout.vehicle, {layout.start + Vec3{0, 0, 1.5f}, layout.startYawDegrees});
        // The rider is seated only if the spawned model has a seat at this path; a vehicle without
        // one is left riderless.
        if (engine::Transform* seat = bike.transform().Find("Model/RiderSeat")) BuildRider(seat->gameObject(), 0);
        BuildCamera(scene, layout.groundHeight);
    });
}

}  // namespace game::scenes

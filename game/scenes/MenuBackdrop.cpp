/*
 * Assembles the menu's 3D stage from primitive meshes and one vehicle model. BuildMenuBackdrop
 * first adds the camera, sun and sky as objects of their own, then a Backdrop root under which the
 * ground, props and bike stand are parented. The helpers share no state beyond the constants and
 * the root passed to them, and prop positions are local to their parent. The stand is nested: the
 * turntable carries the bike and the bike's seat carries the rider, so turning one object turns
 * them all while the plinth stays still.
 */
#include "scenes/MenuBackdrop.h"

#include "engine/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderSettings.h"
#include "gameplay/RotateGameobj.h"
#include "garage/CharacterManager.h"
#include "layout/PrimitivePart.h"
#include "art/RiderFigures.h"
#include "art/StageFraming.h"
#include "vehicle/VehicleCatalog.h"
#include "vehicle/VehicleModel.h"

namespace game::scenes {

using namespace art;

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vec3;

constexpr int kStarterBike = 0;
constexpr float kFieldOfView = 42;
constexpr float kStandHeight = 0.22f;
constexpr float kStandTurnDegreesPerSecond = 14;

// Night blues from the page palette, warmed by the accent's orange at the horizon.
constexpr Color kSkyTop{0.03f, 0.045f, 0.11f};
constexpr Color kHorizon{0.19f, 0.17f, 0.28f};
constexpr Color kGround{0.07f, 0.08f, 0.13f};
constexpr Color kArena{0.15f, 0.17f, 0.25f};
constexpr Color kSteel{0.55f, 0.58f, 0.66f};
constexpr Color kConeOrange{1.0f, 0.45f, 0.08f};
constexpr Color kConeWhite{0.95f, 0.95f, 0.97f};
constexpr Color kLampGlow{1.0f, 0.88f, 0.55f};

void AddViewAndSky(engine::Scene& scene) {
    GameObject& camera = scene.CreateObject("BackdropCamera");
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.fieldOfView = kFieldOfView;
    lens.pageFrameRate = 30;  // the stage turns and the buttons pulse slowly: half the frames do
    // StageFraming gets the same angle as the lens; change the shared constant rather than one of
    // the two, or they disagree.
    camera.AddComponent<StageFraming>().fieldOfView = kFieldOfView;
    camera.transform().SetPosition({0, 2.1f, -8.6f});
    // Aimed after the position is set, because the direction depends on where the camera stands:
    // from height 2.1 it looks down to 1.1 over a distance of 8.6, a tilt of about 7 degrees.
    camera.transform().LookAt({0, 1.1f, 0});

    GameObject& sun = scene.CreateObject("BackdropLight");
    auto& light = sun.AddComponent<engine::Light>();
    light.color = {1.0f, 0.9f, 0.78f};
    light.intensity = 1.05f;
    sun.transform().SetEulerAngles({38, -35, 0});

    auto& sky = scene.CreateObject("BackdropSky").AddComponent<engine::RenderSettings>();
    sky.ambientLight = {0.34f, 0.36f, 0.5f};
    sky.skyTopColor = kSkyTop;
    sky.skyHorizonColor = kHorizon;
    sky.groundColor = kGround;
    // The fog takes the horizon's colour, so far ground fades into the sky without a visible edge.
    sky.fogColor = kHorizon;
    sky.fogStartDistance = 30;
    sky.fogEndDistance = 160;
}

// A traffic cone: a black foot and three tiers narrowing upwards, the middle one white.
void AddCone(GameObject& stage, const char* name, Vec3 at) {
    GameObject& cone = stage.scene().CreateObject(name, &stage);
    cone.transform().SetLocalPosition(at);
    // Each y is a tier's centre, chosen so the tiers stack without gaps: foot 0 to 0.04, base to
    // 0.22, band to 0.34, tip to 0.50. Changing one height means moving every tier above it.
    layout::AddMesh(cone, "Foot", PrimitiveMesh::Box, {0, 0.02f, 0}, {0.42f, 0.04f, 0.42f}, {0.08f, 0.08f, 0.1f});
    layout::AddMesh(cone, "Base", PrimitiveMesh::Cylinder, {0, 0.13f, 0}, {0.3f, 0.18f, 0.3f}, kConeOrange);
    layout::AddMesh(cone, "Band", PrimitiveMesh::Cylinder, {0, 0.28f, 0}, {0.22f, 0.12f, 0.22f}, kConeWhite);
    layout::AddMesh(cone, "Tip", PrimitiveMesh::Cylinder, {0, 0.42f, 0}, {0.13f, 0.16f, 0.13f}, kConeOrange);
}

// A lamp post whose warm head lights the stage from behind.
void AddLamp(GameObject& stage, const char* name, Vec3 at) {
    GameObject& lamp = stage.scene().CreateObject(name, &stage);
    lamp.transform().SetLocalPosition(at);
    layout::AddMesh(lamp, "Post", PrimitiveMesh::Cylinder, {0, 1.6f, 0}, {0.1f, 3.2f, 0.1f}, kSteel);
    layout::AddMesh(lamp, "Head", PrimitiveMesh::Box, {0, 3.25f, 0}, {0.55f, 0.16f, 0.3f}, {0.2f, 0.21f, 0.25f});
    // The glow spans 3.14 to 3.18 and the head starts at 3.17, so it peeks out just under the
    // head. It is a coloured mesh; no Light component is added here.
    layout::AddMesh(lamp, "Glow", PrimitiveMesh::Box, {0, 3.16f, 0}, {0.45f, 0.04f, 0.22f}, kLampGlow);
}

void AddGroundAndRamp(GameObject& stage) {
    layout::AddMesh(stage, "Ground", PrimitiveMesh::Plane, {0, 0, 150}, {600, 1, 400}, kGround);
    layout::AddMesh(stage, "Arena", PrimitiveMesh::Cylinder, {0, 0.01f, 2.2f}, {17, 0.02f, 12}, kArena);
    // Slightly wider and lower than the arena: its top is at 0.01 against the arena's 0.02, so
    // only a thin ring shows and the two surfaces never share a height.
    layout::AddMesh(stage, "ArenaRim", PrimitiveMesh::Cylinder, {0, 0.005f, 2.2f}, {17.3f, 0.01f, 12.3f},
                    Color{0.55f, 0.34f, 0.12f});

    // The ramp on the left rises towards the stand, as if the bike had just ridden off it.
    layout::AddMesh(stage, "Ramp", PrimitiveMesh::Ramp, {-5.0f, 0.55f, 1.8f}, {1.7f, 1.1f, 2.6f}, Color::White(),
                    "ramp_stripes", {0, 90, 0});
    // Turned by 90 degrees, the ramp's 2.6 length runs along x from -6.3 to -3.7, which is where
    // this deck begins (-3.35 less half of 0.7). Both are 1.1 high and 1.7 deep, so they join
    // flush; move or resize them together.
    layout::AddMesh(stage, "RampDeck", PrimitiveMesh::Box, {-3.35f, 0.55f, 1.8f}, {0.7f, 1.1f, 1.7f},
                    Color{0.26f, 0.29f, 0.4f});
    layout::AddMesh(stage, "RampLip", PrimitiveMesh::Box, {-3.35f, 1.11f, 1.8f}, {0.74f, 0.04f, 1.74f},
                    Color{1.0f, 0.62f, 0.1f});
    layout::AddMesh(stage, "Kicker", PrimitiveMesh::Ramp, {4.6f, 0.2f, 4.8f}, {1.2f, 0.4f, 1.2f}, Color::White(),
                    "ramp_stripes", {0, -120, 0});

    // The start gate behind the ramp, on two posts, clear of the page's middle column.
    layout::AddMesh(stage, "BannerPostLeft", PrimitiveMesh::Cylinder, {-8.75f, 1.3f, 5.5f}, {0.12f, 2.6f, 0.12f},
                    kSteel);
    layout::AddMesh(stage, "BannerPostRight", PrimitiveMesh::Cylinder, {-4.85f, 1.3f, 5.5f}, {0.12f, 2.6f, 0.12f},
                    kSteel);
    // Centred between the posts at -8.75 and -4.85; its 3.8 width runs from -8.7 to -4.9 and so
    // just meets their inner sides.
    layout::AddMesh(stage, "Banner", PrimitiveMesh::Box, {-6.8f, 2.3f, 5.5f}, {3.8f, 0.48f, 0.04f}, Color::White(),
                    "banner_rampline");
    layout::AddMesh(stage, "BannerTrim", PrimitiveMesh::Box, {-6.8f, 2.0f, 5.5f}, {3.8f, 0.07f, 0.05f},
                    Color{1.0f, 0.62f, 0.1f});

    // The cones stand on the arena, whose top is at 0.02; the lamps are outside its edge and so
    // start at ground height 0.
    AddCone(stage, "ConeA", {-2.6f, 0.02f, -1.4f});
    AddCone(stage, "ConeB", {-3.3f, 0.02f, -0.9f});
    AddCone(stage, "ConeC", {5.8f, 0.02f, -0.4f});
    AddLamp(stage, "LampLeft", {-9.6f, 0, 7.5f});
    AddLamp(stage, "LampRight", {8.2f, 0, 6.5f});
}

// The stand on the right, turning the bike and its rider.
void AddStandWithRider(GameObject& stage) {
    GameObject& stand = stage.scene().CreateObject("BikeStand", &stage);
    stand.transform().SetLocalPosition({3.5f, 0, 0.8f});
    // Centred at half its height, so it rests on 0 and its top is at kStandHeight, where the
    // turntable sits. Everything on the stand follows that one constant.
    layout::AddMesh(stand, "Plinth", PrimitiveMesh::Cylinder, {0, kStandHeight * 0.5f, 0}, {2.9f, kStandHeight, 2.9f},
                    Color{0.22f, 0.25f, 0.35f});
    layout::AddMesh(stand, "PlinthRing", PrimitiveMesh::Cylinder, {0, kStandHeight * 0.5f, 0},
                    {3.0f, kStandHeight * 0.4f, 3.0f}, Color{1.0f, 0.62f, 0.1f});

    // A separate object from the stand, so the rotation carries the bike but not the plinth and
    // its ring.
    GameObject& turntable = stage.scene().CreateObject("Turntable", &stand);
    turntable.transform().SetLocalPosition({0, kStandHeight, 0});
    turntable.transform().SetLocalEulerAngles({0, -70, 0});
    turntable.AddComponent<RotateGameobj>().camSpeed = kStandTurnDegreesPerSecond;

    const vehicle::VehicleDefinition& bike = vehicle::VehicleCatalog::Get(kStarterBike);
    GameObject& ride = stage.scene().CreateObject("MenuBike", &turntable);
    // Lifted by one wheel radius so that the tyres rest on the turntable, given a model whose
    // origin is at axle height. Taking the radius from the definition keeps this right for another
    // bike.
    ride.transform().SetLocalPosition({0, bike.wheelRadius, 0});
    const vehicle::VehicleModel model = vehicle::BuildVehicleModel(ride, bike);
    // A model without a rider seat is shown without a rider. The character index is read once, at
    // build time, so a later change does not reach this figure by itself.
    if (model.riderSeat) BuildRider(*model.riderSeat, CharacterManager::characterIndex, FigureAnim::Riding);
}

}  // namespace

void BuildMenuBackdrop(engine::Scene& scene) {
    AddViewAndSky(scene);
    GameObject& stage = scene.CreateObject("Backdrop");
    AddGroundAndRamp(stage);
    AddStandWithRider(stage);
}

}  // namespace game::scenes

// Scene "CarSelection": the walk-around garage. A fenced yard with the fifteen bikes parked in
// two rows, each with its bay, number post and the volume "CarCollider_<n>" in front of it;
// the rider chosen on the rider page walking the aisle; the intro camera circling the yard and
// the camera behind the rider; the joystick, jump button, bike details and the buttons.
#include <string>

#include "character/CharacterInput.h"
#include "character/FollowCamera.h"
#include "character/Joystick.h"
#include "character/ThirdPersonCharacter.h"
#include "engine/ui/Canvas.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderSettings.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/RotateGameobj.h"
#include "garage/UpgradeManagerold.h"
#include "garage/VehicleStats.h"
#include "garage/WalkingRider.h"
#include "physics/BoxCollider.h"
#include "physics/Layers.h"
#include "scenes/GarageParts.h"
#include "art/RiderFigures.h"
#include "scenes/SceneBuilders.h"
#include "ui/PageButtons.h"
#include "ui/SceneKit.h"
#include "ui/ShopKit.h"
#include "uianim/PageEntrances.h"
#include "vehicle/VehicleCatalog.h"
#include "vehicle/VehicleModel.h"
#include "i18n/Translate.h"

namespace game::scenes {

using namespace ui;
using namespace art;

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vec2;
using engine::Vec3;

// Sets the number of bays, the size of the stats panel and the last spawn spot looked up in
// BuildPage. BayOf splits this number at kLeftRow, so a larger catalogue lengthens the right row.
constexpr int kBikes = vehicle::VehicleCatalog::kCount;
constexpr int kLeftRow = 8;  // bikes 1 to 8 on the left, 9 to 15 on the right
constexpr float kRowX = 5.5f;
constexpr float kBaySpacing = 3.4f;
// Bays run towards positive z from here: the left row's eighth is at -9 + 7 * 3.4 = 14.8, inside
// the fence at 20. Changing the spacing or the row length has to keep that room.
constexpr float kFirstBayZ = -9.0f;
constexpr Vec3 kYardSize{24, 1, 40};

// Makes a drawn object without a collider, so nothing bumps into it. Position and size are local
// to the parent when one is given.
GameObject& Shape(engine::Scene& scene, const std::string& name, PrimitiveMesh mesh, Color color, Vec3 position,
                  Vec3 size, GameObject* parent = nullptr) {
    GameObject& go = scene.CreateObject(name, parent);
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.color = color;
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalScale(size);
    return go;
}

// A solid box that is also drawn.
GameObject& Solid(engine::Scene& scene, const std::string& name, Color color, Vec3 position, Vec3 size) {
    // The collider gets no size of its own here; the box's dimensions are carried by the
    // transform's scale, set before the collider is added.
    GameObject& go = Shape(scene, name, PrimitiveMesh::Box, color, position, {1, 1, 1});
    go.transform().SetLocalScale(size);
    go.AddComponent<physics::BoxCollider>();
    return go;
}

// Where bike number n (1 to 15) stands and which way it faces the aisle.
struct Bay {
    Vec3 position;
    float yaw;  // the bike's heading; the aisle is at its front
};
// Numbers start at 1 and each row counts its slots from 0. Bike 8 is left slot 7, at x -5.5 and z
// 14.8 with yaw 90; bike 9 is right slot 0, at x 5.5 and z -9 with yaw -90.
Bay BayOf(int number) {
    const bool left = number <= kLeftRow;
    const int slot = left ? number - 1 : number - 1 - kLeftRow;
    return {{left ? -kRowX : kRowX, 0, kFirstBayZ + kBaySpacing * static_cast<float>(slot)}, left ? 90.0f : -90.0f};
}

void BuildYard(engine::Scene& scene) {
    GameObject& sun = scene.CreateObject("Sun");
    sun.AddComponent<engine::Light>();
    sun.transform().SetEulerAngles({52, -35, 0});
    auto& env = scene.CreateObject("Environment").AddComponent<engine::RenderSettings>();
    env.fogStartDistance = 70;
    env.fogEndDistance = 260;

    // Slightly below zero, so the grass does not share a plane with the top of the yard slab,
    // which is 1 thick and centred at -0.5.
    Shape(scene, "Grass", PrimitiveMesh::Plane, {0.38f, 0.55f, 0.3f}, {0, -0.01f, 0}, {200, 1, 200});
    Solid(scene, "Yard", {0.32f, 0.33f, 0.36f}, {0, -0.5f, 0}, kYardSize);
    // Centred at half its thickness, the strip rests on the slab and rises 0.01 above it. It is 36
    // long, which stops it 2 short of each end fence.
    Shape(scene, "Aisle", PrimitiveMesh::Box, {0.4f, 0.41f, 0.44f}, {0, 0.005f, 0}, {5, 0.01f, kYardSize.z - 4});
    const Color fence{0.75f, 0.5f, 0.2f};
    const float halfX = kYardSize.x * 0.5f, halfZ = kYardSize.z * 0.5f;
    Solid(scene, "FenceNorth", fence, {0, 0.5f, halfZ}, {kYardSize.x, 1, 0.3f});
    Solid(scene, "FenceSouth", fence, {0, 0.5f, -halfZ}, {kYardSize.x, 1, 0.3f});
    Solid(scene, "FenceEast", fence, {halfX, 0.5f, 0}, {0.3f, 1, kYardSize.z});
    Solid(scene, "FenceWest", fence, {-halfX, 0.5f, 0}, {0.3f, 1, kYardSize.z});
    // A workshop at the far end, and a ramp to hop on.
    Solid(scene, "Workshop", {0.7f, 0.3f, 0.22f}, {0, 2.5f, halfZ + 4}, {16, 5, 6});
    // The workshop is 6 deep around z 24, so its front is at 21; the sign's 0.1 depth spans 20.9
    // to 21 and sits flush against it.
    Shape(scene, "WorkshopSign", PrimitiveMesh::Box, {1.0f, 0.62f, 0.1f}, {0, 4.2f, halfZ + 0.95f}, {8, 0.9f, 0.1f});
    Solid(scene, "Crate", {0.72f, 0.52f, 0.3f}, {0, 0.3f, 13}, {1.4f, 0.6f, 1.4f});
}

// Builds each bay from the bike's number. The object names carry that number, and BuildPage finds
// the spawn spots by it, so both places have to spell the names alike.
void BuildBikes(engine::Scene& scene) {
    for (int n = 1; n <= kBikes; ++n) {
        const Bay bay = BayOf(n);
        const std::string number = std::to_string(n);
        // The catalogue counts from 0 while bays and names count from 1.
        const vehicle::VehicleDefinition& definition = vehicle::VehicleCatalog::Get(n - 1);
        // The bay's lines and the number post behind the bike.
        const float side = bay.position.x < 0 ? -1.0f : 1.0f;
        // Half a spacing past the bike, so the line falls midway between neighbours: bike 1 at z
        // -9 gets its line at -7.3.
        Shape(scene, "BayLine" + number, PrimitiveMesh::Box, {0.95f, 0.95f, 0.9f},
              bay.position + Vec3{0, 0.012f, kBaySpacing * 0.5f}, {3.6f, 0.01f, 0.08f});
        Shape(scene, "NumberPost" + number, PrimitiveMesh::Cylinder, {0.7f, 0.72f, 0.76f},
              bay.position + Vec3{side * 1.9f, 0.8f, 0}, {0.1f, 1.6f, 0.1f});
        Shape(scene, "NumberPlate" + number, PrimitiveMesh::Box,
              n == 1 ? Color{0.18f, 0.72f, 0.34f} : Color{1.0f, 0.62f, 0.1f}, bay.position + Vec3{side * 1.9f, 1.7f, 0},
              {0.08f, 0.5f, 0.7f});

        GameObject& bike = scene.CreateObject("Bike_" + number);
        bike.transform().SetPosition(bay.position);
        bike.transform().SetEulerAngles({0, bay.yaw, 0});
        // Length lies along the object's own z, and the yaw set above turns it across the row. The
        // centre is raised by half the height, so the box runs from the ground to 1.2.
        auto& body = bike.AddComponent<physics::BoxCollider>(Vec3{0.9f, 1.2f, definition.wheelbase + 0.8f});
        body.SetCenter({0, 0.6f, 0});
        GameObject& model = scene.CreateObject("Model" + number, &bike);
        // Only the model is lifted by a wheel radius; the bike object itself stays at ground
        // level, which the collider's centre counts on.
        model.transform().SetLocalPosition({0, definition.wheelRadius, 0});
        vehicle::BuildVehicleModel(model, definition);

        // The volume in front of the bike, in the aisle, where the rider looks the bike over.
        GameObject& volume = scene.CreateObject("CarCollider_" + number);
        volume.transform().SetPosition(bay.position + Vec3{-side * 2.2f, 1, 0});
        // The volume is not turned with the bike, so these are world sizes. Its 3.0 depth is less
        // than the 3.4 spacing, leaving 0.4 between neighbours, so no point in the aisle belongs
        // to two bikes.
        auto& trigger = volume.AddComponent<physics::BoxCollider>(Vec3{2.2f, 2, 3.0f});
        // As a trigger it reports the rider without blocking the way.
        trigger.SetTrigger(true);
        trigger.SetLayer(physics::kIgnoreRaycastLayer);
        // Bike 1 gets no spot, and the lookup loop in BuildPage starts at 2 to match.
        if (n >= 2) {
            GameObject& spot = scene.CreateObject("charBike" + number + "SpawnPos");
            // In the aisle a step short of the bike, looking up the aisle, so the camera behind
            // the rider sees the bike ahead beside them.
            spot.transform().SetPosition(bay.position + Vec3{-side * 2.4f, 0, -1.3f});
        }
    }
    GameObject& start = scene.CreateObject("CharacterDefaultPos");
    // The same point where BuildWalkingRider puts the rider, so the two have to change together.
    // At z -13 it is clear of bike 1's volume, which begins at -10.5.
    start.transform().SetPosition({0, 0, kFirstBayZ - 4});
}

void BuildWalkingRider(engine::Scene& scene) {
    GameObject& rider = scene.CreateObject("MonkeyCharacter");
    rider.transform().SetPosition({0, 0, kFirstBayZ - 4});
    auto& walker = rider.AddComponent<character::ThirdPersonCharacter>();
    walker.runSpeed = 4.0f;
    auto& input = rider.AddComponent<character::CharacterInput>();
    input.SetEnabled(false);  // the garage lets the rider walk once its camera is on
    auto& walking = rider.AddComponent<WalkingRider>();
    // Every rider figure is built and hidden, so the chosen one only needs showing. Both lists are
    // filled in the same pass, so one index names a model and its animator.
    for (int i = 0; i < kRiderCount; ++i) {
        GameObject& model = BuildRider(rider, i, FigureAnim::Idle);
        model.SetActive(false);
        walking.superheroModels.emplace_back(&model);
        walking.superheroAvatar.emplace_back(model.GetComponent<engine::Animator>());
    }

    // The pivot stays at the origin, the middle of the yard, and carries the camera as its child;
    // turning the pivot therefore swings the camera round the yard.
    GameObject& pivot = scene.CreateObject("IntroPivot");
    pivot.AddComponent<RotateGameobj>().camSpeed = 11;
    GameObject& intro = scene.CreateObject("IntroCamera", &pivot);
    intro.AddComponent<engine::Camera>().fieldOfView = 50;
    // Outside the south fence at -20 and well above it, so the view passes over the fence to the
    // bikes.
    intro.transform().SetPosition({0, 11, -24});
    intro.transform().LookAt({0, 0, 1});
    // Still reachable by name while inactive: BuildPage looks it up and hands it to the page.
    intro.SetActive(false);

    GameObject& eye = scene.CreateObject("RiderCamera");
    eye.AddComponent<engine::Camera>().fieldOfView = 55;
    auto& follow = eye.AddComponent<character::FollowCamera>();
    follow.target = &rider;
    follow.distance = 5.6f;
    follow.height = 2.9f;
    follow.lookHeight = 1.3f;
    // Gives the input the rider's camera object; it can be set only here, after the camera has
    // been made.
    input.view = &eye;
}

// Lays out the interface and connects it to the UpgradeManagerold component. Buttons are bound to
// methods by name, so renaming a method there means changing its text here. Panels for later
// moments are built now, hidden, and handed over through the page's fields.
void BuildPage(engine::Scene& scene) {
    GameObject& canvas = MakeCanvas(scene);
    // The arrows walk the rider here: Tab and the pad's shoulders move the page's focus.
    canvas.GetComponent<engine::Canvas>()->arrowsNavigate = false;
    auto& page = scene.CreateObject("UpgradeManagerold").AddComponent<UpgradeManagerold>();
    GameObject* rider = scene.FindObject("MonkeyCharacter");
    const PageFrame frame = MakePageFrame(canvas, "THE GARAGE");
    BindPage(*frame.back, page, "BackBtnClicked");
    BindPage(MakeFreeGiftButton(canvas), page, "FreeGiftBtnClicked");
    // Title and back button start hidden; the page receives both objects below so that it can
    // bring them back.
    frame.title->gameObject().SetActive(false);
    frame.back->gameObject().SetActive(false);

    // The joystick, shrunk to nothing until the rider camera is on, and the rest of the walking
    // controls, shown then.
    GameObject& controls = scene.CreateObject("JoystickControl", &canvas);
    controls.AddComponent<engine::RectTransform>().Stretch();
    // Zero scale hides the stick while its object stays active, unlike the other walking controls,
    // which are switched off.
    controls.transform().SetLocalScale({0, 0, 0});
    engine::Image& base = MakeImage(controls, "Joystick", {0, 0}, {160, 160}, {210, 210}, Color{1, 1, 1, 0.22f});
    // Half the side of 210, which makes the square a circle; the knob's 46 and the jump button's
    // 70 follow the same rule.
    base.cornerRadius = 105;
    engine::Image& knob = MakeImage(base.gameObject(), "JoystickHandle", {0.5f, 0.5f}, {0, 0}, {92, 92},
                                    Color{1, 1, 1, 0.75f});
    knob.cornerRadius = 46;
    // Touches on the knob pass through to the base, which is where the Joystick component sits.
    knob.raycastTarget = false;
    auto& stick = base.gameObject().AddComponent<character::Joystick>();
    stick.handle = knob.gameObject().GetComponent<engine::RectTransform>();
    GameObject& walkControls = scene.CreateObject("WalkControls", &canvas);
    walkControls.AddComponent<engine::RectTransform>().Stretch();
    engine::Button& jump = MakeButton(walkControls, "JumpBtn", {1, 0}, {-130, 130}, {140, 140},
                                      ShopLook(i18n::N_("JUMP"), shop::kQuiet, 28));
    jump.gameObject().GetComponent<engine::Image>()->cornerRadius = 70;
    // Without a rider the stick and the jump button stay unconnected. The input is used unchecked,
    // since BuildWalkingRider adds it to that same object.
    if (rider) {
        auto* input = rider->GetComponent<character::CharacterInput>();
        input->joystick = &stick;
        BindPage(jump, *input, "Jump");
    }
    engine::Text& hint = MakeText(walkControls, "WalkHint", "Walk up to a bike to look it over", {0.5f, 0}, {0, 36},
                                  {700, 36}, 24, palette::kMuted);
    hint.wrap = false;
    walkControls.SetActive(false);

    // The bike's details and buttons, shown while the rider stands at it.
    GameObject& details = scene.CreateObject("CarDetails", &canvas);
    details.AddComponent<engine::RectTransform>().Stretch();
    VehicleStats& stats = MakeStatsPanel(details, {1, 0.5f}, {-200, 40}, kBikes);
    // The lock hangs on the canvas and not on the details, so hiding the details does not hide it
    // and it needs its own switch.
    GameObject& lock = MakeLockBadge(canvas, "LockIcon", {1, 0.5f}, {-200, 196}, i18n::N_("LOCKED"));
    lock.SetActive(false);
    // Ride and buy share one place and size, so only one of them should be visible at a time. Both
    // start hidden.
    engine::Button& select =
        MakeButton(canvas, "SelectBtn", {0.5f, 0}, {0, 110}, {320, 82}, ShopLook(i18n::N_("RIDE"), shop::kGo, 34));
    // Made without a built-in label, because the word and the price are separate texts set side by
    // side on the button.
    engine::Button& buy =
        MakeButton(canvas, "BuyBtn", {0.5f, 0}, {0, 110}, {320, 82}, ShopLook(std::nullopt, shop::kBuy));
    engine::Text& buyLabel = MakeText(buy.gameObject(), "Label", "BUY", {0, 0.5f}, {68, 2}, {110, 60}, 34);
    buyLabel.bold = true;
    engine::Text& price = MakePriceTag(buy.gameObject(), "Price", {1, 0.5f}, {-92, 2}, 30);
    BindPage(select, page, "SelectBtnClicked");
    BindPage(buy, page, "BuyBtnClick", 0);
    details.SetActive(false);
    select.gameObject().SetActive(false);
    buy.gameObject().SetActive(false);

    engine::Button& skip = MakeButton(canvas, "SkipIntroBtn", {1, 0}, {-150, 60}, {240, 64},
                                      ShopLook(i18n::N_("SKIP INTRO >"), shop::kQuiet, 24));
    BindPage(skip, page, "EnableMonkeyCamera");

    // Said when a bike cannot be bought yet.
    engine::Image& shade = MakeImage(canvas, "UnlockBikePanel", {0.5f, 0.5f}, {0, 0}, {1280, 720}, Color{0, 0, 0, 0.55f});
    engine::Image& box = MakeImage(shade.gameObject(), "UnlockBikeBox", {0.5f, 0.5f}, {0, 0}, {600, 310}, palette::kPanel);
    box.cornerRadius = 24;
    MakeText(box.gameObject(), "UnlockBikeTitle", "NOT ENOUGH COINS", {0.5f, 1}, {0, -50}, {560, 50}, 36,
             palette::kAccent)
        .bold = true;
    engine::Text& message = MakeText(box.gameObject(), "UnlockBikeText", "", {0.5f, 0.5f}, {0, 10}, {520, 100}, 26);
    engine::Button& ok = MakeButton(box.gameObject(), "UnlockBikeOkBtn", {0.5f, 0}, {0, 60}, {200, 70},
                                    ShopLook(i18n::N_("OK"), shop::kGo, 30));
    BindPage(ok, page, "UnlockBikePanel_OkayBtnClicked");
    shade.gameObject().SetActive(false);

    // From here the page gets the objects it works on. A FindObject result can be null if a name
    // differs from the one used by an earlier step.
    page.carCostAry = VehiclePrices();
    page.carCostText = &price;
    page.totalCoinsText = frame.coins;
    page.selectBtn = &select.gameObject();
    page.buyBtn = &buy.gameObject();
    page.backBtn = &frame.back->gameObject();
    page.titleNameObj = &frame.title->gameObject();
    page.monkeyCharacter = rider;
    page.JoytickControl = &controls;
    page.walkControls = &walkControls;
    page.walkHint = &hint.gameObject();
    page.carSelectionCamera = scene.FindObject("IntroCamera");
    page.monkeyCamera = scene.FindObject("RiderCamera");
    page.characterDefaultPos = scene.FindObject("CharacterDefaultPos");
    // Indexed by bike number, not by catalogue index, and slots 0 and 1 are left as they were.
    for (int level = 2; level <= kBikes; ++level) {
        page.charBikeSpawnPos[static_cast<std::size_t>(level)] =
            scene.FindObject("charBike" + std::to_string(level) + "SpawnPos");
    }
    page.unlockBikePanel = &shade.gameObject();
    page.unlockBikePanelText = &message;
    page.carDetailsPanel = &details;
    page.lockIcon = &lock;
    page.stats = &stats;
    page.skipIntroBtn = &skip.gameObject();

    auto& entrance = canvas.AddComponent<Upgrade_TweenUI>();
    entrance.MoveObj = {scene.FindObject("CoinBalance")};
    // The stats panel is anchored to the right edge, so it belongs to the list that enters from
    // that side.
    entrance.MoveObj_FromRight = {&stats.gameObject()};
}

}  // namespace

// The page step has to come last, because it looks up the rider, both cameras and the spawn spots
// by name. Bikes and rider can be built in either order, as neither looks up the other.
void BuildCarSelection(engine::SceneBuild& build) {
    build.AddStep(BuildYard);
    build.AddStep(BuildBikes);
    build.AddStep(BuildWalkingRider);
    build.AddStep(BuildPage);
}

}  // namespace game::scenes

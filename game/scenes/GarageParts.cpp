/*
 * Supplies the garage and rider pages with prices, vehicle stats, a 3D showroom and the standing
 * interface parts. MakeCarouselUi assembles a whole page: it makes the canvas, puts the frame,
 * arrows and stats panel on it through the smaller functions, and returns pointers to the pieces.
 * Its buttons come back without an action, which the page adds with BindPage. The showroom is
 * built separately; its cars and the stats both follow the catalog's order, so one index serves
 * for both.
 */
#include "scenes/GarageParts.h"

#include <algorithm>

#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderSettings.h"
#include "gameplay/RotateGameobj.h"
#include "garage/VehicleStats.h"
#include "progress/Economy.h"
#include "ui/PageButtons.h"
#include "ui/SceneKit.h"
#include "ui/ShopKit.h"
#include "uianim/ButtonClickEffect.h"
#include "vehicle/VehicleCatalog.h"
#include "vehicle/VehicleModel.h"
#include "i18n/Translate.h"

namespace game::scenes {

using namespace ui;

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

const std::vector<int>& RiderPrices() { return Economy::Current().riderPrices; }

const std::vector<int>& VehiclePrices() { return Economy::Current().vehiclePrices; }

// The best values come from the whole catalog, even when `count` is smaller, so a bar means the
// same on every page. With a best top speed of 50, a vehicle that reaches 40 gets 0.8. The results
// are appended, so filling the same stats twice would list each vehicle twice. `count` must not
// exceed the catalog's size.
void FillVehicleStats(VehicleStats& stats, int count) {
    float topSpeed = 0, power = 0, grip = 0;
    for (int i = 0; i < vehicle::VehicleCatalog::kCount; ++i) {
        const vehicle::VehicleDefinition& d = vehicle::VehicleCatalog::Get(i);
        topSpeed = std::max(topSpeed, d.topSpeed);
        power = std::max(power, d.power);
        grip = std::max(grip, d.grip);
    }
    for (int i = 0; i < count; ++i) {
        const vehicle::VehicleDefinition& d = vehicle::VehicleCatalog::Get(i);
        stats.names.push_back(d.name);
        // The test avoids dividing by zero when no vehicle has a value above 0; the share is then
        // 0.
        stats.speed.push_back(topSpeed > 0 ? d.topSpeed / topSpeed : 0);
        stats.power.push_back(power > 0 ? d.power / power : 0);
        stats.grip.push_back(grip > 0 ? d.grip / grip : 0);
    }
}

namespace {

// Position and size are local: with a parent they are relative to it, without one they are world
// values.
GameObject& Shape(engine::Scene& scene, const std::string& name, engine::PrimitiveMesh mesh, engine::Color color,
                  Vec3 position, Vec3 size, GameObject* parent = nullptr) {
    GameObject& go = scene.CreateObject(name, parent);
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.color = color;
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalScale(size);
    return go;
}

}  // namespace

std::vector<GameObject*> BuildShowroom(engine::Scene& scene, int vehicleCount) {
    GameObject& sun = scene.CreateObject("Sun");
    sun.AddComponent<engine::Light>().intensity = 1.05f;
    sun.transform().SetEulerAngles({48, 35, 0});
    auto& env = scene.CreateObject("Environment").AddComponent<engine::RenderSettings>();
    env.ambientLight = {0.5f, 0.52f, 0.6f};
    env.fog = false;
    env.skyTopColor = {0.08f, 0.1f, 0.18f};
    env.skyHorizonColor = {0.2f, 0.24f, 0.36f};

    using engine::PrimitiveMesh;
    Shape(scene, "Floor", PrimitiveMesh::Plane, {0.16f, 0.18f, 0.24f}, {0, 0, 4}, {40, 1, 30});
    Shape(scene, "BackWall", PrimitiveMesh::Box, {0.22f, 0.26f, 0.38f}, {0, 4, 7}, {40, 8, 0.2f});
    // Stands at z 6.85, a little nearer the camera than the wall centred on 7, so the wall does
    // not hide it.
    Shape(scene, "WallSkirting", PrimitiveMesh::Box, {1.0f, 0.62f, 0.1f}, {0, 0.5f, 6.85f}, {40, 0.1f, 0.05f});
    Shape(scene, "StandBase", PrimitiveMesh::Cylinder, {0.3f, 0.32f, 0.4f}, {0, 0.08f, 0}, {3.3f, 0.16f, 3.3f});
    // Slightly wider than the base (3.4 against 3.3) and much thinner, so it shows as a band round
    // it.
    Shape(scene, "StandRing", PrimitiveMesh::Cylinder, {1.0f, 0.62f, 0.1f}, {0, 0.1f, 0}, {3.4f, 0.04f, 3.4f});

    GameObject& stand = scene.CreateObject("Turntable");
    stand.transform().SetPosition({0, 0.2f, 0});
    stand.AddComponent<RotateGameobj>().camSpeed = 22;
    // A child of the turntable, so it turns with the cars, and its zero position lies at the
    // turntable's height of 0.2.
    Shape(scene, "StandTop", PrimitiveMesh::Cylinder, {0.42f, 0.45f, 0.52f}, {0, 0, 0}, {3.0f, 0.06f, 3.0f}, &stand);

    std::vector<GameObject*> cars;
    for (int i = 0; i < vehicleCount; ++i) {
        const vehicle::VehicleDefinition& definition = vehicle::VehicleCatalog::Get(i);
        GameObject& car = scene.CreateObject("Car" + std::to_string(i), &stand);
        // Larger wheels lift the car further, so that they do not sink into the stand. A wheel
        // radius of 0.3 gives a local height of 0.33, which is 0.53 in the world with the
        // turntable at 0.2.
        car.transform().SetLocalPosition({0, definition.wheelRadius + 0.03f, 0});
        vehicle::BuildVehicleModel(car, definition);
        // The first car starts visible, so the stand is not empty before a page chooses one.
        car.SetActive(i == 0);
        cars.push_back(&car);
    }

    GameObject& camera = scene.CreateObject("ShowroomCamera");
    camera.AddComponent<engine::Camera>().fieldOfView = 29;
    camera.transform().SetPosition({3.0f, 2.3f, -6.6f});
    // Comes after SetPosition, because the direction is worked out from where the camera stands.
    camera.transform().LookAt({-0.2f, 0.55f, 0});
    return cars;
}

// Title, back button and coins hang from the top centre, top left and top right with the same
// offset of -54, which keeps them in one row at any canvas width.
PageFrame MakePageFrame(GameObject& canvas, const std::string& title) {
    PageFrame frame;
    frame.title = &MakeText(canvas, "Title", title, {0.5f, 1}, {0, -54}, {760, 70}, 46, palette::kAccent);
    frame.title->bold = true;
    frame.back =
        &MakeButton(canvas, "BackBtn", {0, 1}, {105, -54}, {170, 62}, ShopLook(i18n::N_("< BACK"), shop::kQuiet, 26));
    frame.coins = &MakeCoinBalance(canvas, "CoinBalance", {1, 1}, {-140, -54});
    return frame;
}

engine::Button& MakeFreeGiftButton(GameObject& canvas) {
    // Has the back button's x offset and width and sits 80 below it, so the two form a column.
    return MakeButton(canvas, "FreeGiftBtn", {0, 1}, {105, -134}, {170, 56},
                      ShopLook(i18n::N_("FREE GIFTS"), engine::Color{0.72f, 0.22f, 0.52f}, 22));
}

// The x offsets mirror each other from opposite edges; `height` is measured from the middle of the
// canvas.
Arrows MakeArrows(GameObject& canvas, float height) {
    Arrows arrows;
    arrows.prev = &MakeButton(canvas, "PrevBtn", {0, 0.5f}, {80, height}, {92, 92}, ShopLook("<", shop::kQuiet, 48));
    arrows.next = &MakeButton(canvas, "NextBtn", {1, 0.5f}, {-80, height}, {92, 92}, ShopLook(">", shop::kQuiet, 48));
    return arrows;
}

VehicleStats& MakeStatsPanel(GameObject& canvas, Vec2 anchor, Vec2 position, int vehicleCount) {
    engine::Image& panel = MakeImage(canvas, "StatsPanel", anchor, position, {330, 236}, palette::kPanel);
    panel.cornerRadius = 18;
    // Lets clicks pass through the panel to whatever lies behind it.
    panel.raycastTarget = false;
    GameObject& go = panel.gameObject();
    engine::Text& name = MakeText(go, "VehicleName", "", {0.5f, 1}, {0, -32}, {300, 40}, 28);
    name.bold = true;
    name.wrap = false;
    // Lives on the panel's own object and is pointed at the name and the bars made here. The name
    // starts out empty; this function only supplies the data.
    auto& stats = go.AddComponent<VehicleStats>();
    stats.nameText = &name;
    stats.speedBar = &MakeStatBar(go, "SpeedStat", "SPEED", {0.5f, 1}, {0, -84}, 280, {0.3f, 0.75f, 1.0f});
    stats.powerBar = &MakeStatBar(go, "PowerStat", "POWER", {0.5f, 1}, {0, -136}, 280, {1.0f, 0.45f, 0.3f});
    stats.gripBar = &MakeStatBar(go, "GripStat", "GRIP", {0.5f, 1}, {0, -188}, 280, {0.45f, 0.9f, 0.4f});
    FillVehicleStats(stats, vehicleCount);
    return stats;
}

CarouselUi MakeCarouselUi(engine::Scene& scene, const std::string& title, int vehicleCount) {
    CarouselUi ui;
    GameObject& canvas = MakeCanvas(scene);
    ui.canvas = &canvas;
    ui.frame = MakePageFrame(canvas, title);
    ui.arrows = MakeArrows(canvas, 20);
    ui.stats = &MakeStatsPanel(canvas, {0, 0}, {205, 148}, vehicleCount);
    ui.lock = &MakeLockBadge(canvas, "LockIcon", {0.5f, 1}, {0, -122}, i18n::N_("LOCKED"));
    ui.select =
        &MakeButton(canvas, "SelectBtn", {0.5f, 0}, {0, 114}, {320, 82}, ShopLook(i18n::N_("RIDE"), shop::kGo, 34));
    // Takes the same place and size as the select button, and both are left active here, so the
    // page has to show one and hide the other. It has no label of its own because the word and the
    // price are added as separate texts, left and right.
    ui.buy = &MakeButton(canvas, "BuyBtn", {0.5f, 0}, {0, 114}, {320, 82}, ShopLook(std::nullopt, shop::kBuy));
    engine::Text& buyLabel = MakeText(ui.buy->gameObject(), "Label", "BUY", {0, 0.5f}, {68, 2}, {110, 60}, 34);
    buyLabel.bold = true;
    ui.price = &MakePriceTag(ui.buy->gameObject(), "Price", {1, 0.5f}, {-92, 2}, 30);
    ui.dots = &MakeDotRow(canvas, "VehicleDots", {0.5f, 0}, {0, 42}, vehicleCount);
    return ui;
}

// Call it once per button: each call adds another ButtonClickEffect.
void BindPage(engine::Button& button, engine::Component& page, const std::string& method, engine::Arg arg) {
    button.Bind(page, method, std::move(arg));
    button.gameObject().AddComponent<ButtonClickEffect>();
}

}  // namespace game::scenes

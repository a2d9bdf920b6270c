// Scene "CharacterSelection": the six riders side by side on lit pedestals, the page camera
// in front of the one in view, and the rider page's buttons, price, lock and dots.
#include <string>

#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderSettings.h"
#include "garage/CharacterManager.h"
#include "progress/SceneNames.h"
#include "scenes/GarageParts.h"
#include "art/RiderFigures.h"
#include "scenes/SceneBuilders.h"
#include "ui/PageDots.h"
#include "ui/PageButtons.h"
#include "ui/SceneKit.h"
#include "ui/ShopKit.h"
#include "uianim/PageEntrances.h"
#include "i18n/Translate.h"

namespace game::scenes {

using namespace ui;
using namespace art;

namespace {

using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vec3;

// Distance between neighbours along x: rider i stands at 3 * i, so six riders stand from 0 to 15.
constexpr float kRiderSpacing = 3.0f;
// Height of the pedestal's upper face above the floor at y 0. The cylinders are centred at half of
// it, 0.15, and the riders are set from it, so changing it moves both together.
constexpr float kPedestalTop = 0.3f;

// Makes an object with no parent, carrying one coloured primitive, and returns it so that the
// caller can go on changing it, as BuildRiders does to switch the highlights off.
GameObject& Shape(engine::Scene& scene, const std::string& name, PrimitiveMesh mesh, engine::Color color, Vec3 position,
                  Vec3 size) {
    GameObject& go = scene.CreateObject(name);
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.color = color;
    go.transform().SetPosition(position);
    go.transform().SetLocalScale(size);
    return go;
}

// Lays out the light, backdrop and camera around the row of riders, which runs along x at z 0. The
// camera is at negative z looking towards positive z, so the wall at z 3 is behind the riders.
void BuildStage(engine::Scene& scene) {
    GameObject& sun = scene.CreateObject("Sun");
    sun.AddComponent<engine::Light>().intensity = 1.05f;
    sun.transform().SetEulerAngles({40, 20, 0});
    auto& env = scene.CreateObject("Environment").AddComponent<engine::RenderSettings>();
    env.ambientLight = {0.52f, 0.54f, 0.62f};
    env.fog = false;
    env.skyTopColor = {0.08f, 0.1f, 0.18f};
    env.skyHorizonColor = {0.2f, 0.24f, 0.36f};
    // Halfway between the first and the last rider, so the floor and wall are centred on the row:
    // 3 * (6 - 1) * 0.5 = 7.5 for six riders.
    const float middle = kRiderSpacing * (kRiderCount - 1) * 0.5f;
    Shape(scene, "Floor", PrimitiveMesh::Plane, {0.16f, 0.18f, 0.24f}, {middle, 0, 2}, {40, 1, 20});
    // Centred at y 4 with a height of 8, so its lower edge meets the floor at y 0.
    Shape(scene, "BackWall", PrimitiveMesh::Box, {0.2f, 0.24f, 0.36f}, {middle, 4, 3}, {40, 8, 0.2f});

    // Starts in front of rider 0, at x 0. BuildPage finds this object by its name and gives it to
    // the rider page.
    GameObject& camera = scene.CreateObject("CharacterCamera");
    camera.AddComponent<engine::Camera>().fieldOfView = 38;
    camera.transform().SetPosition({0, 1.55f, -7.2f});
    // Has to follow SetPosition, as the direction depends on where the camera stands. Going from
    // height 1.55 down to 0.75 over 7.2 units tilts the view about 6 degrees downwards.
    camera.transform().LookAt({0, 0.75f, 0});
}

// Builds each rider's stand, ring, highlight and figure at the same x. BuildPage later finds the
// highlights by "Highlight" plus the rider's name, so that prefix must match in both places.
void BuildRiders(engine::Scene& scene) {
    for (int i = 0; i < kRiderCount; ++i) {
        const float x = kRiderSpacing * static_cast<float>(i);
        Shape(scene, std::string("Pedestal") + RiderName(i), PrimitiveMesh::Cylinder, {0.3f, 0.33f, 0.42f},
              {x, kPedestalTop * 0.5f, 0}, {1.6f, kPedestalTop, 1.6f});
        // The ring and the highlight share the pedestal's centre and differ in size: 1.6 wide for
        // the pedestal, 1.66 for the ring, 1.7 for the highlight. Each therefore shows outside the
        // one before. The highlight is also taller than the ring, 0.07 against 0.05, so it hides
        // the ring when switched on.
        Shape(scene, std::string("PedestalRing") + RiderName(i), PrimitiveMesh::Cylinder, {0.45f, 0.5f, 0.62f},
              {x, kPedestalTop * 0.5f, 0}, {1.66f, 0.05f, 1.66f});
        // Lit under the rider in view.
        Shape(scene, std::string("Highlight") + RiderName(i), PrimitiveMesh::Cylinder, {1.0f, 0.62f, 0.1f},
              {x, kPedestalTop * 0.5f, 0}, {1.7f, 0.07f, 1.7f})
            .SetActive(false);
        // Even riders wave and odd ones idle, so neighbours do not move alike.
        GameObject& rider = BuildRider(scene, i, i % 2 ? FigureAnim::Idle : FigureAnim::Wave);
        // The extra 0.01 puts the figure at 0.31, just clear of the pedestal's face at 0.3, so the
        // surfaces do not coincide and flicker.
        rider.transform().SetPosition({x, kPedestalTop + 0.01f, 0});
        rider.transform().SetEulerAngles({0, 180, 0});  // facing the camera
    }
}

// Creates the widgets, binds the buttons to CharacterManager and fills in its fields. It depends
// on BuildStage for the camera and on BuildRiders for the figures and highlights, both found by
// name.
void BuildPage(engine::Scene& scene) {
    GameObject& canvas = MakeCanvas(scene);
    auto& page = scene.CreateObject("CharacterManager").AddComponent<CharacterManager>();
    const PageFrame frame = MakePageFrame(canvas, "CHOOSE YOUR RIDER");
    const Arrows arrows = MakeArrows(canvas);

    engine::Text& name = MakeText(canvas, "RiderName", "", {0.5f, 0}, {0, 196}, {500, 56}, 40);
    name.bold = true;
    GameObject& lock = MakeLockBadge(canvas, "LockIcon", {0.5f, 1}, {0, -122}, i18n::N_("LOCKED"));

    engine::Button& select =
        MakeButton(canvas, "SelectBtn", {0.5f, 0}, {0, 114}, {320, 82}, ShopLook(i18n::N_("SELECT"), shop::kGo, 34));
    // Has the same anchor, offset and size as SelectBtn, so the two cover each other if both are
    // active. The page holds both objects.
    engine::Button& buy =
        MakeButton(canvas, "BuyBtn", {0.5f, 0}, {0, 114}, {320, 82}, ShopLook(std::nullopt, shop::kBuy));
    // The look carries no caption because the button shows two texts: "BUY" anchored to its left
    // edge and the price to its right edge.
    engine::Text& buyLabel = MakeText(buy.gameObject(), "Label", "BUY", {0, 0.5f}, {68, 2}, {110, 60}, 34);
    buyLabel.bold = true;
    engine::Text& price = MakePriceTag(buy.gameObject(), "Price", {1, 0.5f}, {-92, 2}, 30);
    GameObject& dots = MakeDotRow(canvas, "RiderDots", {0.5f, 0}, {0, 42}, kRiderCount);

    BindPage(*frame.back, page, "BackBtnClicked");
    BindPage(*arrows.prev, page, "PrevBtnClicked");
    BindPage(*arrows.next, page, "NextBtnClicked");
    BindPage(select, page, "SelectBtnClicked");
    BindPage(buy, page, "BuyBtnClick", 0);

    // Fills three parallel lists: index i means the same rider in the figures, names and
    // highlights. The highlights are already inactive here, so the lookup relies on FindObject
    // reaching inactive objects.
    for (int i = 0; i < kRiderCount; ++i) {
        page.characterArray.emplace_back(scene.FindObject(RiderName(i)));
        page.characterNames.emplace_back(RiderName(i));
        page.highlights.emplace_back(scene.FindObject(std::string("Highlight") + RiderName(i)));
    }
    page.characterCostAry = RiderPrices();
    page.characterCostText = &price;
    page.totalCoinsText = frame.coins;
    page.nextBtn = &arrows.next->gameObject();
    page.prevBtn = &arrows.prev->gameObject();
    page.selectBtn = &select.gameObject();
    page.buyBtn = &buy.gameObject();
    page.mycamera = scene.FindObject("CharacterCamera");
    page.sceneToLoad = kCarSelection;
    page.characterNameText = &name;
    page.lockIcon = &lock;
    page.pageDots = dots.GetComponent<PageDots>();

    // The price needs no entry of its own: it is a child of the buy button and scales with it.
    auto& entrance = canvas.AddComponent<Upgrade_TweenUI>();
    entrance.MoveObj = {&frame.title->gameObject(), &frame.back->gameObject(), scene.FindObject("CoinBalance")};
    entrance.ScaleObj = {&arrows.prev->gameObject(), &arrows.next->gameObject(), &select.gameObject(), &buy.gameObject()};
    entrance.MoveObj_FromDown = {&name.gameObject(), &dots};
}

}  // namespace

// The order matters: the page step looks up objects that the stage and rider steps create.
void BuildCharacterSelection(engine::SceneBuild& build) {
    build.AddStep(BuildStage);
    build.AddStep(BuildRiders);
    build.AddStep(BuildPage);
}

}  // namespace game::scenes

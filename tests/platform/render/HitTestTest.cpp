// The element under the pointer: topmost first in the order the renderer draws (canvases by
// sorting order, then hierarchy pre-order), raycast targets only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace {

using engine::GameObject;

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (GameObject* go : objects) names.push_back(go->name());
    return names;
}

// Every quad the batcher emits, by the object it came from, in draw order: one colour each.
std::vector<std::string> DrawOrder(const std::vector<engine::Image*>& images) {
    for (std::size_t i = 0; i < images.size(); ++i) images[i]->color = {static_cast<float>(i + 1) / 100.0f, 0, 0};
    rendertest::FakeResources resources;
    render::UiBatch batch;
    render::BatchCanvases(resources, batch);
    std::vector<std::string> order;
    for (std::size_t v = 0; v < batch.vertices().size(); v += 6) {
        const auto index = static_cast<std::size_t>(batch.vertices()[v].r * 100.0f + 0.5f) - 1;
        order.push_back(images[index]->gameObject().name());
    }
    return order;
}

TEST(HitTest, TopmostFirstMatchesDrawOrderAcrossCanvasesAndSiblings) {
    rendertest::UiTestScene scene;
    // Built out of sorting order on purpose: the overlay canvas comes first in the scene.
    GameObject& overlay = scene.Canvas("Overlay", 5);
    GameObject& page = scene.Canvas("Page", 0);
    const engine::Vec2 centre{0.5f, 0.5f};
    std::vector<engine::Image*> images = {
        &scene.Image(page, "Background", centre, {0, 0}, {1280, 720}),
        &scene.Image(page, "Panel", centre, {0, 0}, {400, 300}),
        &scene.Image(overlay, "Popup", centre, {0, 0}, {200, 200}),
    };
    images.push_back(&scene.Image(images[1]->gameObject(), "PanelButton", centre, {0, 0}, {100, 50}));
    images.push_back(&scene.Image(page, "LaterSibling", centre, {0, 0}, {50, 50}));

    const std::vector<std::string> hits = Names(engine::EventSystem::RaycastAll({640, 360}));
    EXPECT_EQ(hits, (std::vector<std::string>{"Popup", "LaterSibling", "PanelButton", "Panel", "Background"}));

    std::vector<std::string> drawn = DrawOrder(images);
    std::reverse(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, hits) << "the element drawn on top must be the one hit first";
}

TEST(HitTest, CanvasesUnderPlainObjectsAreRootsAndNestedCanvasesDrawOnce) {
    rendertest::UiTestScene scene;
    const engine::Vec2 centre{0.5f, 0.5f};
    // A page canvas kept under a plain organising object, as scenes group their pages.
    GameObject& pages = GameObject::Create("Pages");
    GameObject& menu = scene.Canvas("Menu");
    menu.transform().SetParent(&pages.transform());
    scene.Image(menu, "Play", {0.25f, 0.5f}, {0, 0}, {100, 100});
    // A canvas inside a canvas belongs to the outer one's drawing.
    GameObject& hud = scene.Canvas("Hud");
    GameObject& inner = scene.Canvas("Inner");
    inner.transform().SetParent(&hud.transform());
    scene.Image(inner, "Badge", {0.75f, 0.5f}, {0, 0}, {100, 100});

    // Moving the organising object moves nothing on screen: a root canvas covers the screen.
    pages.transform().SetPosition({300, -200, 0});
    pages.transform().SetLocalScale({2, 2, 1});

    EXPECT_EQ(Names(engine::EventSystem::RaycastAll({320, 360})), std::vector<std::string>{"Play"});
    EXPECT_EQ(Names(engine::EventSystem::RaycastAll({960, 360})), std::vector<std::string>{"Badge"});
    rendertest::FakeResources resources;
    render::UiBatch batch;
    render::BatchCanvases(resources, batch);
    ASSERT_EQ(batch.vertices().size(), 12u) << "each image drawn exactly once";
    // Play: 100 x 100 with its pivot at its anchor, a quarter of the way across 1280 x 720.
    EXPECT_FLOAT_EQ(batch.vertices()[0].x, 295);
    EXPECT_FLOAT_EQ(batch.vertices()[0].y, 310);
}

TEST(HitTest, SkipsNonTargetsInactiveObjectsAndPointsOutside) {
    rendertest::UiTestScene scene;
    GameObject& canvas = scene.Canvas();
    const engine::Vec2 centre{0.5f, 0.5f};
    scene.Image(canvas, "Base", centre, {0, 0}, {400, 400});
    scene.Image(canvas, "Decoration", centre, {0, 0}, {400, 400}).raycastTarget = false;
    scene.Image(canvas, "Hidden", centre, {0, 0}, {400, 400}).gameObject().SetActive(false);
    scene.Image(canvas, "Disabled", centre, {0, 0}, {400, 400}).SetEnabled(false);
    engine::Image& parentOff = scene.Image(canvas, "ClosedPanel", centre, {0, 0}, {400, 400});
    scene.Image(parentOff.gameObject(), "ChildOfClosed", centre, {0, 0}, {400, 400});
    parentOff.gameObject().SetActive(false);
    auto& label = GameObject::Create("Label", &canvas).AddComponent<engine::Text>();  // texts are not targets
    label.text = "Play";

    EXPECT_EQ(Names(engine::EventSystem::RaycastAll({640, 360})), std::vector<std::string>{"Base"});
    // Base spans 440..840 x 160..560 on the 1280x720 screen: just outside hits nothing.
    EXPECT_TRUE(engine::EventSystem::RaycastAll({439, 360}).empty());
    EXPECT_TRUE(engine::EventSystem::RaycastAll({640, 561}).empty());
}

}  // namespace

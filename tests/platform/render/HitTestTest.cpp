// The element under the pointer: topmost first in the order the renderer draws (canvases by
// sorting order, then hierarchy pre-order), raycast targets only; and pointer presses from
// the mouse and from touch reaching the button on top.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "render/DesktopInput.h"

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

struct PressCase {
    const char* name;
    bool touch;
};

SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 7;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST(HitTest, ATapOrClickReachesTheTopButtonOnly) {
    for (const PressCase& c : {PressCase{"mouse", false}, PressCase{"touch", true}}) {
        SCOPED_TRACE(c.name);
        rendertest::UiTestScene scene;
        GameObject& canvas = scene.Canvas();
        const engine::Vec2 centre{0.5f, 0.5f};
        int under = 0, top = 0;
        scene.Image(canvas, "Under", centre, {0, 0}, {300, 100}).gameObject().AddComponent<engine::Button>().AddListener(
            [&] { ++under; });
        scene.Image(canvas, "Top", centre, {0, 0}, {300, 100}).gameObject().AddComponent<engine::Button>().AddListener(
            [&] { ++top; });

        render::DesktopInput input;
        input.SetScreen(1, 1280, 720);
        // Down and up inside one frame, as a quick tap is: still a press and a release.
        if (c.touch) {
            input.Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.5f));
            input.Handle(Finger(SDL_FINGERUP, 0.5f, 0.5f));
        } else {
            input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 640, 360));
            input.Handle(MouseButton(SDL_MOUSEBUTTONUP, 640, 360));
        }
        for (int frame = 0; frame < 2; ++frame) {
            scene.engine().input().BeginFrame();
            input.Apply(scene.engine().input());
            scene.engine().Frame(1.0f / 60);
        }
        EXPECT_EQ(top, 1);
        EXPECT_EQ(under, 0);
    }
}

TEST(HitTest, TouchFollowsTheFirstFingerAndIgnoresSynthesisedMouseEvents) {
    rendertest::UiTestScene scene(1920, 1080);
    render::DesktopInput input;
    input.SetScreen(1, 1920, 1080);
    input.Handle(Finger(SDL_FINGERDOWN, 0.25f, 0.5f));
    SDL_Event second = Finger(SDL_FINGERDOWN, 0.9f, 0.9f);
    second.tfinger.fingerId = 8;
    input.Handle(second);
    SDL_Event fromTouch{};
    fromTouch.type = SDL_MOUSEMOTION;
    fromTouch.motion.which = SDL_TOUCH_MOUSEID;
    fromTouch.motion.x = 5;
    fromTouch.motion.y = 5;
    input.Handle(fromTouch);
    input.Apply(scene.engine().input());
    EXPECT_EQ(scene.engine().input().pointerPosition, (engine::Vec2{480, 540}));
    EXPECT_TRUE(scene.engine().input().pointerButtons[0] & engine::InputState::kHeld);
}

}  // namespace

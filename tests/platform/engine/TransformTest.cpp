#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/World.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// A parent squashed flat on an axis maps every local coordinate on it to one world point, so no
// world position can say where a child sits along it: the child keeps its own coordinate there.
TEST(Transforms, AChildOfAParentAtZeroScaleKeepsItsPlaceOnTheFlatAxes) {
    struct Case {
        const char* name;
        Vec3 parentScale;
        bool flatGrandparent;  // the zero scale sits one level higher, the parent is at scale 1
        Vec3 world;            // asked of the child
        Vec3 local;            // the child ends at
    };
    const Case cases[] = {
        {"all axes flat", {0, 0, 0}, false, {10, 1000, 0}, {50, 60, 0}},
        {"y flat", {2, 0, 1}, false, {120, 999, 5}, {10, 60, 5}},
        {"grandparent flat", {1, 1, 1}, true, {-4000, 7, 3}, {50, 60, 0}},
        {"nothing flat", {2, 2, 2}, false, {120, 40, 4}, {10, 20, 2}},
    };
    harness::Harness h(harness::EngineOnly());
    engine::Scene& scene = engine::World::Current().activeScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& root = scene.CreateObject("Root");
        GameObject& panel = scene.CreateObject("Panel", &root);
        GameObject& button = scene.CreateObject("Button", &panel);
        panel.transform().SetLocalPosition({100, 0, 0});
        panel.transform().SetLocalScale(c.parentScale);
        if (c.flatGrandparent) root.transform().SetLocalScale({0, 0, 0});
        button.transform().SetLocalPosition({50, 60, 0});

        button.transform().SetPosition(c.world);
        EXPECT_EQ(button.transform().localPosition(), c.local);
    }

    // Nearly flat, the way through world space loses the digits; a coordinate the move does not
    // change is kept exactly.
    GameObject& panel = scene.CreateObject("Shrunk");
    GameObject& button = scene.CreateObject("Button", &panel);
    panel.transform().SetLocalPosition({100, 0, 0});
    panel.transform().SetLocalScale({1e-6f, 1e-6f, 1e-6f});
    button.transform().SetLocalPosition({50, 60, 0});
    const Vec3 at = button.transform().position();
    button.transform().SetPosition({at.x, at.y + 1e-6f, at.z});
    EXPECT_EQ(button.transform().localPosition().x, 50);
    EXPECT_EQ(button.transform().localPosition().z, 0);
}

}  // namespace

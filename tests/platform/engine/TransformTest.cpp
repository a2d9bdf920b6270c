#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Harness.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"

using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;

namespace {

// The world values composed from the local ones up the chain, in the order the engine has always
// composed them (the position point by point from the transform up, the rotation and scale from
// the root down), so a kept value must equal these float for float.
struct Composed {
    Vec3 position, scale;
    Quat rotation;
    explicit Composed(const Transform& t) {
        position = t.localPosition();
        for (const Transform* a = t.parent(); a; a = a->parent()) {
            position = a->localPosition() + a->localRotation() * (a->localScale() * position);
        }
        std::vector<const Transform*> chain;
        for (const Transform* a = &t; a; a = a->parent()) chain.insert(chain.begin(), a);
        rotation = Quat{};
        scale = Vec3::One();
        for (const Transform* a : chain) {
            rotation = a == chain.front() ? a->localRotation() : rotation * a->localRotation();
            scale = a == chain.front() ? a->localScale() : scale * a->localScale();
        }
    }
};

void ExpectComposed(const Transform& t) {
    const Composed want(t);
    EXPECT_EQ(t.position(), want.position);
    EXPECT_EQ(t.rotation(), want.rotation);
    EXPECT_EQ(t.lossyScale(), want.scale);
}

// Each change is made after the hand's world values were read (and so kept): the hand must
// follow every change above it, and its count of changes must rise, but not for a read.
TEST(Transforms, KeptWorldValuesFollowEveryChangeAboveAndEqualTheComposition) {
    struct Case {
        const char* name;
        std::function<void(GameObject& root, GameObject& arm, GameObject& other)> change;
    };
    const Case cases[] = {
        {"root moved", [](GameObject& root, GameObject&, GameObject&) { root.transform().SetLocalPosition({3, -2, 7}); }},
        {"root turned", [](GameObject& root, GameObject&, GameObject&) { root.transform().SetLocalEulerAngles({10, 75, -5}); }},
        {"root stretched", [](GameObject& root, GameObject&, GameObject&) { root.transform().SetLocalScale({2, 0.5f, 3}); }},
        {"arm moved in world space", [](GameObject&, GameObject& arm, GameObject&) { arm.transform().SetPosition({-1, 4, 2}); }},
        {"arm turned in world space", [](GameObject&, GameObject& arm, GameObject&) { arm.transform().SetRotation(Quat::Euler({0, -40, 30})); }},
        {"arm moved under another parent", [](GameObject&, GameObject& arm, GameObject& other) { arm.transform().SetParent(&other.transform(), false); }},
        {"arm moved under another parent, staying", [](GameObject&, GameObject& arm, GameObject& other) { arm.transform().SetParent(&other.transform()); }},
        {"arm made a root", [](GameObject&, GameObject& arm, GameObject&) { arm.transform().SetParent(nullptr, false); }},
    };
    harness::Harness h(harness::EngineOnly());
    engine::Scene& scene = engine::World::Current().activeScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& root = scene.CreateObject("Root");
        GameObject& arm = scene.CreateObject("Arm", &root);
        GameObject& hand = scene.CreateObject("Hand", &arm);
        GameObject& other = scene.CreateObject("Other");
        root.transform().SetLocalPosition({1, 2, 3});
        root.transform().SetLocalEulerAngles({0, 30, 0});
        root.transform().SetLocalScale({1.5f, 1, 0.5f});
        arm.transform().SetLocalPosition({0.3f, 1.1f, -0.7f});
        arm.transform().SetLocalEulerAngles({20, 0, 45});
        hand.transform().SetLocalPosition({0.9f, -0.2f, 0.4f});
        hand.transform().SetLocalEulerAngles({0, 0, -30});
        other.transform().SetLocalPosition({-5, 0, 2});
        other.transform().SetLocalEulerAngles({0, 90, 0});
        ExpectComposed(hand.transform());
        const auto changes = hand.transform().worldChanges();
        hand.transform().position();
        EXPECT_EQ(hand.transform().worldChanges(), changes) << "a read changes nothing";

        c.change(root, arm, other);
        EXPECT_NE(hand.transform().worldChanges(), changes);
        ExpectComposed(hand.transform());
        ExpectComposed(arm.transform());
    }
}

// A RectTransform's local position follows fields the layout code sets directly: everything
// below one is composed on each read; once it goes, the transform keeps its values again.
TEST(Transforms, BelowARectTransformWorldValuesFollowItsFieldsUntilItIsDestroyed) {
    harness::Harness h(harness::EngineOnly());
    engine::Scene& scene = engine::World::Current().activeScene();
    GameObject& panel = scene.CreateObject("Panel");
    auto& rect = panel.AddComponent<engine::RectTransform>();
    GameObject& icon = scene.CreateObject("Icon", &panel);
    icon.transform().SetLocalPosition({5, 5, 0});
    EXPECT_TRUE(icon.transform().followsLayout());
    EXPECT_EQ(icon.transform().position(), (Vec3{5, 5, 0}));

    rect.anchoredPosition = {100, 20};
    EXPECT_EQ(icon.transform().position(), (Vec3{105, 25, 0}));

    GameObject& loose = scene.CreateObject("Loose");
    loose.transform().SetLocalPosition({1, 1, 1});
    loose.transform().position();
    loose.transform().SetParent(&icon.transform(), false);
    EXPECT_TRUE(loose.transform().followsLayout()) << "joined the layout";
    EXPECT_EQ(loose.transform().position(), (Vec3{106, 26, 1}));

    GameObject::Destroy(&rect);
    h.Step();
    EXPECT_FALSE(icon.transform().followsLayout());
    EXPECT_FALSE(loose.transform().followsLayout());
    EXPECT_EQ(panel.transform().localPosition(), (Vec3{100, 20, 0})) << "keeps where the layout put it";
    ExpectComposed(loose.transform());
    panel.transform().SetLocalPosition({0, 0, 0});
    EXPECT_EQ(loose.transform().position(), (Vec3{6, 6, 1}));
}

// Destroying objects one by one leaves the scene's slots empty and closes them now and then: the
// objects left are still found, first created first, and the roots keep their order.
TEST(Transforms, ASceneEmptiedObjectByObjectKeepsTheRestInOrder) {
    harness::Harness h(harness::EngineOnly());
    engine::Scene& scene = engine::World::Current().activeScene();
    const int before = scene.objectCount();
    std::vector<GameObject*> roots;
    for (int i = 0; i < 40; ++i) {
        GameObject& root = scene.CreateObject("Root" + std::to_string(i % 4));
        GameObject& child = scene.CreateObject("Child", &root);
        scene.CreateObject("Leaf", &child);
        child.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
        roots.push_back(&root);
    }
    // The first 30 go: most with their children in one frame, some a child first.
    for (int i = 0; i < 30; ++i) GameObject::Destroy(i % 4 == 3 ? &roots[i]->transform().GetChild(0)->gameObject() : roots[i]);
    h.Step();
    for (int i = 0; i < 30; ++i) {
        if (i % 4 == 3) {
            EXPECT_EQ(roots[i]->transform().childCount(), 0);
            GameObject::Destroy(roots[i]);
        }
    }
    h.Step();
    EXPECT_EQ(scene.objectCount(), before + 10 * 3);
    EXPECT_EQ(scene.FindObject("Root2"), roots[30]);
    EXPECT_EQ(scene.FindObject("Root1/Child/Leaf"), &roots[33]->transform().GetChild(0)->GetChild(0)->gameObject());
    const auto left = scene.GetRootGameObjects();
    ASSERT_GE(left.size(), 10u);
    const std::vector<GameObject*> lastTen(left.end() - 10, left.end());
    EXPECT_EQ(lastTen, std::vector<GameObject*>(roots.begin() + 30, roots.end()));
    for (GameObject* root : lastTen) ExpectComposed(*root->transform().GetChild(0)->GetChild(0));
}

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

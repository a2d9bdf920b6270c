/*
 * Checks the order and contents of the lists the world keeps of running components, of scene roots
 * and of root canvases. Most cases build the same few objects, change something through the public
 * calls, and compare names in list order both right away and after a frame. The second look
 * matters because destruction is finished by the frame, and the order must not shift when that
 * happens. Each test or table row makes its own harness, so no row sees another's objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Harness.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"

namespace {

struct Probe : engine::Component {};
struct Other : engine::Component {};
// A class that lists its subclasses with it, as the camera, meshes and canvases do.
struct Shape : engine::Component {
    // The type returned here names the list the component goes into. Wheel inherits it, so a Wheel
    // turns up when the running Shapes are walked.
    std::type_index ListedAs() const override { return typeid(Shape); }
};
struct Wheel : Shape {};

// Names come in list order, and an object with two running Probes appears twice.
std::vector<std::string> RunningProbes() {
    std::vector<std::string> names;
    for (Probe* p : engine::World::Current().Running<Probe>()) names.push_back(p->gameObject().name());
    return names;
}

// Two roots, A with a child A1, and B; each with a Probe. The persistent scene holds P.
struct Objects {
    // Plain pointers to objects the scene owns. One that has been destroyed must not be used after
    // the next frame.
    engine::GameObject* a;
    engine::GameObject* a1;
    engine::GameObject* b;
};

// The Probes are added in the order A, A1, B, which is the list order every case starts from. Only
// B gets an Other, so its list can be told apart from the Probes'.
Objects Build() {
    auto& a = engine::GameObject::Create("A");
    auto& a1 = engine::GameObject::Create("A1", &a);
    auto& b = engine::GameObject::Create("B");
    for (auto* go : {&a, &a1, &b}) go->AddComponent<Probe>();
    b.AddComponent<Other>();
    return {&a, &a1, &b};
}

struct ListCase {
    const char* name;
    // Runs once the objects have been through one frame, so it changes lists already in use. It
    // may step further frames itself.
    std::function<void(harness::Harness&, Objects&)> change;
    std::vector<std::string> running;
};

TEST(ComponentLists, FollowEnablingDisablingDestructionAndSceneChanges) {
    const std::vector<ListCase> cases = {
        {"built", [](harness::Harness&, Objects&) {}, {"A", "A1", "B"}},
        {"component disabled", [](harness::Harness&, Objects& o) { o.a1->GetComponent<Probe>()->SetEnabled(false); },
         {"A", "B"}},
        {"disabled and enabled again goes last",
         [](harness::Harness&, Objects& o) {
             // Disabling gives up the place in the list and enabling joins at the end, so A moves
             // from first to last.
             o.a->GetComponent<Probe>()->SetEnabled(false);
             o.a->GetComponent<Probe>()->SetEnabled(true);
         },
         {"A1", "B", "A"}},
        {"parent deactivated takes its children", [](harness::Harness&, Objects& o) { o.a->SetActive(false); },
         {"B"}},
        {"child of an inactive parent enabled stays out",
         [](harness::Harness&, Objects& o) {
             // The child's own switch ends up on, but its parent is still inactive, and a
             // component runs only when both allow it.
             o.a->SetActive(false);
             o.a1->GetComponent<Probe>()->SetEnabled(false);
             o.a1->GetComponent<Probe>()->SetEnabled(true);
         },
         {"B"}},
        {"destroyed: left out at once, gone after the frame",
         [](harness::Harness& h, Objects& o) {
             engine::GameObject::Destroy(o.b);
             // Checked before the frame: the object still waits for its destruction but must
             // already be missing from the walk.
             EXPECT_THAT(RunningProbes(), ::testing::ElementsAre("A", "A1"));
             h.Step();
         },
         {"A", "A1"}},
        {"component destroyed", [](harness::Harness& h, Objects& o) {
             engine::GameObject::Destroy(o.a->GetComponent<Probe>());
             h.Step();
         },
         {"A1", "B"}},
        {"added to a running object", [](harness::Harness&, Objects& o) { o.b->AddComponent<Probe>(); },
         {"A", "A1", "B", "B"}},
        {"built inactive (a hidden theme)",
         [](harness::Harness&, Objects&) {
             // The theme is switched off before its child exists, so the Probe is added under an
             // inactive parent and never starts running.
             auto& theme = engine::GameObject::Create("Theme");
             theme.SetActive(false);
             engine::GameObject::Create("Prop", &theme).AddComponent<Probe>();
         },
         {"A", "A1", "B"}},
        {"scene change: the old scene's leave, the persistent stay, the new come",
         [](harness::Harness& h, Objects& o) {
             // B leaves the scene that is about to go and keeps its place in the list, so it comes
             // before N, which joins when the new scene is built.
             engine::GameObject::DontDestroyOnLoad(o.b);
             engine::SceneTable::Register("Next", [](engine::SceneBuild& build) {
                 build.AddStep([](engine::Scene& s) { s.CreateObject("N").AddComponent<Probe>(); });
             });
             h.LoadScene("Next");
         },
         {"B", "N"}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that each case starts from a new engine and the old one is
        // gone first.
        harness::Harness h(harness::EngineOnly());
        Objects objects = Build();
        h.Step();
        c.change(h, objects);
        EXPECT_EQ(RunningProbes(), c.running);
        h.Step();
        EXPECT_EQ(RunningProbes(), c.running) << "after the gaps are closed";
    }
}

TEST(ComponentLists, AListHoldsOneClassAndAWalkSurvivesChangesUnderIt) {
    harness::Harness h(harness::EngineOnly());
    Objects o = Build();
    int others = 0;
    for (Other* other : engine::World::Current().Running<Other>()) others += other ? 1 : 0;
    // Three Probes are running as well, so a count of one shows that the lists are kept apart by
    // class.
    EXPECT_EQ(others, 1);
    o.a->AddComponent<Shape>();
    o.b->AddComponent<Wheel>();
    int shapes = 0;
    for (Shape* shape : engine::World::Current().Running<Shape>()) shapes += shape ? 1 : 0;
    EXPECT_EQ(shapes, 2) << "a subclass is listed with the class that lists it";

    std::vector<std::string> seen;
    // The walk meets A first, while A1 and B are still ahead of it. Switching A1 off must make the
    // walk pass over it, and the Probe added at the end must neither be visited now nor upset the
    // walk.
    for (Probe* p : engine::World::Current().Running<Probe>()) {
        seen.push_back(p->gameObject().name());
        if (p->gameObject().name() == "A") {
            o.a1->SetActive(false);                              // not yet visited: skipped
            engine::GameObject::Create("Late").AddComponent<Probe>();  // enabled during the walk: next time
        }
    }
    EXPECT_THAT(seen, ::testing::ElementsAre("A", "B"));
    EXPECT_THAT(RunningProbes(), ::testing::ElementsAre("A", "B", "Late"));
}

TEST(SceneRoots, KeepTheirOrderThroughReparentingAndDestruction) {
    harness::Harness h(harness::EngineOnly());
    Objects o = Build();
    auto& c = engine::GameObject::Create("C");
    auto names = [] {
        std::vector<std::string> out;
        for (auto* root : engine::World::Current().activeScene().GetRootGameObjects()) out.push_back(root->name());
        return out;
    };
    EXPECT_THAT(names(), ::testing::ElementsAre("A", "B", "C"));
    // A1 was created after A and before B, so it takes its place between them rather than at the
    // end. It also no longer goes down with A when that is destroyed below.
    o.a1->transform().SetParent(nullptr);
    EXPECT_THAT(names(), ::testing::ElementsAre("A", "A1", "B", "C")) << "a root again, in the order it came";
    o.b->transform().SetParent(&c.transform());
    EXPECT_THAT(names(), ::testing::ElementsAre("A", "A1", "C"));
    engine::GameObject::Destroy(o.a);
    EXPECT_THAT(names(), ::testing::ElementsAre("A1", "C")) << "queued for destruction";
    h.Step();
    EXPECT_THAT(names(), ::testing::ElementsAre("A1", "C"));
    // B kept its identity through the move and is now found by its path under C.
    EXPECT_EQ(engine::World::Current().activeScene().FindObject("C/B"), o.b);
    // C takes B along to the persistent scene, which still counts one root because B is a child.
    engine::GameObject::DontDestroyOnLoad(&c);
    EXPECT_THAT(names(), ::testing::ElementsAre("A1"));
    EXPECT_EQ(engine::World::Current().persistentScene().roots().size(), 1u);
}

// Banner is enabled first yet drawn last, being in the persistent scene. Popup's lower sorting
// order puts it ahead of the ties, and Nested is missing from the result because it lies under
// Page's canvas and is not a root.
TEST(Canvases, TiesDrawInHierarchyOrderWhateverOrderTheyWereEnabledIn) {
    harness::Harness h(harness::EngineOnly());
    auto& banner = engine::GameObject::Create("Banner");  // survives loads: drawn after the scene's
    banner.AddComponent<engine::Canvas>();
    engine::GameObject::DontDestroyOnLoad(&banner);
    auto& page = engine::GameObject::Create("Page");
    page.AddComponent<engine::Canvas>();
    auto& popup = engine::GameObject::Create("Popup");
    popup.AddComponent<engine::Canvas>().sortingOrder = -1;
    auto& dialog = engine::GameObject::Create("Dialog");
    dialog.AddComponent<engine::Canvas>();
    auto& nested = engine::GameObject::Create("Nested", &page);
    nested.AddComponent<engine::Canvas>();
    page.SetActive(false);  // enabled again: last in its list, still drawn before Dialog
    page.SetActive(true);
    std::vector<std::string> order;
    for (auto* canvas : engine::Canvas::RootCanvasesInDrawOrder()) order.push_back(canvas->gameObject().name());
    EXPECT_THAT(order, ::testing::ElementsAre("Popup", "Page", "Dialog", "Banner"));
}

}  // namespace

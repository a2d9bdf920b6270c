/*
 * Checks the order in which components hear of creation, activation, frames and destruction, and
 * what handles, lookups and scene loads make of objects along the way. Recorder components write
 * the name of each step into a Journal owned by the test, which is compared with the expected
 * list. Waking and switching on or off are reported at once, inside the call that causes them,
 * while Start, the updates and destruction wait for a frame. So where the harness is stepped
 * decides what a journal holds. Every test sets up its harness first, since objects are made in
 * the current world's active scene.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Harness.h"
#include "Recorder.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

using engine::GameObject;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

// One row of the table: what is done to a fresh object and the whole journal that must result,
// from its Awake onwards.
struct LifecycleCase {
    const char* name;
    std::function<void(harness::Harness&, GameObject&, Recorder&)> act;
    Journal expected;
    // GoogleTest finds this by argument lookup and prints the case's name in messages instead of
    // the raw bytes of the struct.
    friend void PrintTo(const LifecycleCase& c, std::ostream* out) { *out << c.name; }
};

class LifecycleTest : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTest, StepsArriveInOrder) {
    harness::Harness h(harness::EngineOnly());
    Journal journal;
    GameObject& go = engine::World::Current().activeScene().CreateObject("Thing");
    // Awake and OnEnable are already in the journal when this returns, so each expected list
    // starts with them.
    auto& recorder = go.AddComponent<Recorder>(journal);
    // Update and LateUpdate are written down only with this set, and it has to be set before the
    // case steps its first frame.
    recorder.recordFrames = true;
    GetParam().act(h, go, recorder);
    EXPECT_EQ(journal, GetParam().expected);
}

// The last argument names each test after its row, so row names must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, LifecycleTest,
    ::testing::Values(
        LifecycleCase{"FirstFrame",
                      [](harness::Harness& h, GameObject&, Recorder&) { h.Step(); },
                      {"Awake", "OnEnable", "Start", "Update", "LateUpdate"}},
        LifecycleCase{"DeactivateAndReactivate",
                      [](harness::Harness& h, GameObject& go, Recorder&) {
                          h.Step();
                          // Both changes are reported though no frame runs between them, and
                          // coming back does not bring a second Start.
                          go.SetActive(false);
                          go.SetActive(true);
                      },
                      {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnEnable"}},
        LifecycleCase{"DisabledBeforeFirstFrameStartsWhenEnabled",
                      [](harness::Harness& h, GameObject&, Recorder& r) {
                          // Switched off before any frame, the component misses the first step
                          // altogether; its Start is kept for the first frame in which it is
                          // enabled.
                          r.SetEnabled(false);
                          h.Step();
                          r.SetEnabled(true);
                          h.Step();
                      },
                      {"Awake", "OnEnable", "OnDisable", "OnEnable", "Start", "Update", "LateUpdate"}},
        LifecycleCase{"DestroyRunsAtTheEndOfTheFrame",
                      [](harness::Harness& h, GameObject& go, Recorder&) {
                          h.Step();
                          // The object still lives through the whole next frame, hence a second
                          // Update and LateUpdate before it is torn down.
                          GameObject::Destroy(&go);
                          h.Step();
                      },
                      {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "Update", "LateUpdate", "OnDisable",
                       "OnDestroy"}},
        LifecycleCase{"DeactivatedAndDestroyedBeforeItsFirstFrameNeverStarts",
                      [](harness::Harness& h, GameObject& go, Recorder&) {
                          // OnDisable comes from this call and is not repeated on destruction.
                          // OnDestroy still arrives, since the object had been awake.
                          go.SetActive(false);
                          GameObject::Destroy(&go);
                          h.Step();
                      },
                      {"Awake", "OnEnable", "OnDisable", "OnDestroy"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Activation, FollowsTheHierarchyAndWakesLateStarters) {
    harness::Harness h(harness::EngineOnly());
    Journal journal;
    engine::Scene& scene = engine::World::Current().activeScene();
    GameObject& parent = scene.CreateObject("Parent");
    // The parent is switched off before the child exists, so the child has never been active and
    // even its Awake is held back.
    parent.SetActive(false);
    GameObject& child = scene.CreateObject("Child", &parent);
    child.AddComponent<Recorder>(journal, "child");
    h.Step(3);
    EXPECT_TRUE(journal.empty()) << "an object that starts inactive is not created yet";
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag stays on; only its parent makes it inactive.
    EXPECT_TRUE(child.activeSelf());

    parent.SetActive(true);
    // No frame has run since the parent came on, so these two arrive inside SetActive; Start
    // follows with the next step.
    EXPECT_EQ(journal, (Journal{"child:Awake", "child:OnEnable"}));
    h.Step();
    EXPECT_EQ(journal.back(), "child:Start");

    journal.clear();
    // With the child's own flag off, switching the parent off and on again changes nothing for it,
    // so one OnDisable is all there is.
    child.SetActive(false);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"child:OnDisable"})) << "an inactive child stays off under a re-enabled parent";
}

TEST(Handles, ReadEmptyOnceTheTargetIsDestroyed) {
    harness::Harness h(harness::EngineOnly());
    Journal journal;
    GameObject& parent = engine::World::Current().activeScene().CreateObject("Parent");
    GameObject& child = engine::World::Current().activeScene().CreateObject("Child", &parent);
    engine::Handle<GameObject> parentHandle = &parent;
    engine::Handle<Recorder> childRecorder = &child.AddComponent<Recorder>(journal);
    // Only the parent is named here, yet the child and its component go too, and the scene ends up
    // empty.
    GameObject::Destroy(&parent);
    EXPECT_TRUE(parentHandle) << "destruction waits for the end of the frame";
    h.Step();
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childRecorder) << "children go with their parent";
    EXPECT_EQ(engine::World::Current().activeScene().objectCount(), 0);
}

TEST(Handles, DelayedDestroyWaitsForGameTime) {
    harness::Harness h(harness::EngineOnly());
    GameObject& go = engine::World::Current().activeScene().CreateObject("Short");
    engine::Handle<GameObject> handle = &go;
    GameObject::Destroy(&go, 0.5f);
    // The checks fall at 0.4 s and 0.6 s, a good way either side of the 0.5 s delay, so frame
    // rounding cannot tip them.
    h.RunFor(0.4);
    EXPECT_TRUE(handle);
    h.RunFor(0.2);
    EXPECT_FALSE(handle);
}

TEST(Lookup, ByNameTagAndTypeSeeActiveObjectsOnly) {
    harness::Harness h(harness::EngineOnly());
    Journal journal;
    engine::Scene& scene = engine::World::Current().activeScene();
    GameObject& bike = scene.CreateObject("Bike");
    bike.SetTag("Player");
    bike.AddComponent<Recorder>(journal);
    // Hidden has the same tag and component as Bike, so being inactive is the only thing that can
    // keep it out of the results.
    GameObject& hidden = scene.CreateObject("Hidden");
    hidden.SetTag("Player");
    hidden.AddComponent<Recorder>(journal);
    hidden.SetActive(false);

    EXPECT_EQ(GameObject::Find("Bike"), &bike);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), std::vector<GameObject*>{&bike});
    EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>().size(), 1u);
    // Passing true counts inactive objects as well.
    EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>(true).size(), 2u);
    // Looking a name up through the scene finds inactive objects too, unlike GameObject::Find.
    EXPECT_EQ(scene.FindObject("Hidden"), &hidden);
}

TEST(SceneLoads, DestroyTheOldSceneButNotPersistentObjects) {
    harness::Harness h(harness::EngineOnly());
    // The builder runs when the scene is loaded, not here, so NewThing does not exist until then.
    engine::SceneTable::Register("Next", [](engine::SceneBuild& b) {
        b.AddStep([](engine::Scene& s) { s.CreateObject("NewThing"); });
    });
    Journal journal;
    engine::Scene& first = engine::World::Current().activeScene();
    first.CreateObject("Old").AddComponent<Recorder>(journal, "old");
    GameObject& keeper = first.CreateObject("Keeper");
    keeper.AddComponent<Recorder>(journal, "keeper");
    GameObject::DontDestroyOnLoad(&keeper);
    h.Step();
    // Dropping the start-up entries leaves only what the load itself causes. Keeper must add
    // nothing, which shows it was neither switched off nor woken again.
    journal.clear();

    h.LoadScene("Next");
    EXPECT_EQ(h.ActiveSceneName(), "Next");
    EXPECT_EQ(journal, (Journal{"old:OnDisable", "old:OnDestroy"}));
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_NE(GameObject::Find("NewThing"), nullptr);
    EXPECT_EQ(GameObject::Find("Old"), nullptr);
}

}  // namespace

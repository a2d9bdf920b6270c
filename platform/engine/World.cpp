/*
 * Takes components through waking, enabling, starting, stepping and destruction as their objects
 * are created, switched on or off, moved or removed. The On... hooks end in Wake, Enable and
 * Disable, which keep running_, the step lists and the start queue in agreement. RunStartQueue
 * sets started_, without which RunList passes a component over, so it has to come before the
 * update stages for new components to step in the same frame. Destruction waits in queues until
 * FlushDestroyed or ReplaceActiveScene drains them. Callbacks can re-enter this code, so flags are
 * set before the calls they guard.
 */
#include "engine/World.h"

#include <algorithm>
#include <cassert>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RoutineScheduler.h"

namespace engine {
namespace {
World* g_world = nullptr;
}

World::World(RoutineScheduler& routines)
    : routines_(routines),
      active_(std::make_unique<Scene>("")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    active_->loaded_ = true;
    persistent_->loaded_ = true;
    // The newest World becomes Current(). The destructor clears the pointer only while it still
    // names that World, so destroying an older one leaves a newer one in place.
    g_world = this;
}

World::~World() {
    // Objects are freed without lifecycle calls: the process is shutting the world down.
    if (g_world == this) g_world = nullptr;
}

World& World::Current() {
    assert(g_world && "no engine is running");
    return *g_world;
}

// ---- creation and activation ------------------------------------------------------------

void World::OnObjectCreated(GameObject& object) {
    object.awake_ = object.scene().isLoaded() && object.activeInHierarchy();
}

void World::OnComponentAttached(Component& c) {
    GameObject& go = c.gameObject();
    if (!go.scene().isLoaded() || !go.activeInHierarchy()) return;
    Wake(c);
    // Checked afresh because Awake may have disabled the component, deactivated its object, or
    // already had it enabled through OnEnabledChanged.
    if (c.enabled_ && go.activeInHierarchy() && !c.running_) Enable(c);
}

void World::OnActiveChanged(GameObject& object, bool nowActive) {
    Transform* parent = object.transform().parent();
    // Under an inactive parent the object is inactive either way, so its own switch changes
    // nothing for its components.
    if (parent && !parent->gameObject().activeInHierarchy()) return;
    OnHierarchyActiveChanged(object, nowActive);
}

void World::OnHierarchyActiveChanged(GameObject& object, bool nowActive) {
    if (!object.scene().isLoaded()) return;
    if (nowActive) {
        ActivateSubtree(object);
    } else {
        DeactivateSubtree(object);
    }
}

void World::MoveToScene(GameObject& object, Scene& scene) {
    Scene& from = object.scene();
    std::vector<GameObject*> subtree;
    // The subtree is collected before any ownership moves, so the walk does not run over a scene
    // that is changing.
    object.ForEachInSubtree([&](GameObject& go) { subtree.push_back(&go); }, true);
    for (GameObject* go : subtree) scene.Adopt(from.Release(go));
}

void World::OnEnabledChanged(Component& c) {
    GameObject& go = c.gameObject();
    // An object whose awake_ is still false has not been reached by ActivateSubtree, which will
    // wake and enable the component in its turn.
    if (!go.scene().isLoaded() || !go.awake_ || !go.activeInHierarchy()) return;
    if (c.enabled_ && !c.running_) {
        Wake(c);
        Enable(c);
    } else if (!c.enabled_ && c.running_) {
        Disable(c);
    }
}

void World::ActivateSubtree(GameObject& object) {
    if (!object.activeSelf_ || object.destroyQueued_) return;
    object.awake_ = true;
    // Index loops: Awake and OnEnable may add components or children.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroyQueued_) continue;
        Wake(c);
        // Awake may have deactivated the object. A component added by an earlier callback may
        // already be running, and is not enabled twice.
        if (c.enabled_ && !c.running_ && object.activeInHierarchy()) Enable(c);
    }
    auto& children = object.transform().children_;
    for (std::size_t i = 0; i < children.size(); ++i) ActivateSubtree(children[i]->gameObject());
}

void World::DeactivateSubtree(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.running_) Disable(c);
        // Routines stop even on components that were not running; disabling a component alone,
        // through OnEnabledChanged, leaves its routines be.
        if (c.routineCount_ > 0) routines_.StopAll(c);
    }
    auto& children = object.transform().children_;
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->gameObject();
        // A child that is switched off itself was already inactive, and so was everything below
        // it.
        if (child.activeSelf_) DeactivateSubtree(child);
    }
}

void World::Wake(Component& c) {
    if (c.awake_) return;
    // Set before the call, so a re-entrant Wake from inside Awake returns at once.
    c.awake_ = true;
    c.Awake();
}

void World::Enable(Component& c) {
    c.running_ = true;
    c.OnEnable();
    if (!c.running_) return;  // OnEnable disabled it again
    if (c.wantsFixedUpdate_) Register(fixed_, c, &Component::fixedSlot_);
    if (c.wantsUpdate_) Register(update_, c, &Component::updateSlot_);
    if (c.wantsLateUpdate_) Register(late_, c, &Component::lateSlot_);
    lists_.Add(c);
    // One queue entry per component: disabling and re-enabling it before the queue runs adds no
    // second one, and a component that has started is not queued again.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.emplace_back(&c);
    }
}

void World::Disable(Component& c) {
    c.running_ = false;
    Unregister(fixed_, c, &Component::fixedSlot_);
    Unregister(update_, c, &Component::updateSlot_);
    Unregister(late_, c, &Component::lateSlot_);
    lists_.Remove(c);
    c.OnDisable();
}

// ---- step lists -------------------------------------------------------------------------

void World::Register(StepList& list, Component& c, int Component::*slot) {
    // A slot is the component's index in the list, or negative when it is not listed.
    if (c.*slot >= 0) return;
    c.*slot = static_cast<int>(list.items.size());
    list.items.push_back(&c);
}

void World::Unregister(StepList& list, Component& c, int Component::*slot) {
    if (c.*slot < 0) return;
    // The entry is blanked, not erased, so a RunList loop in progress keeps its indices and the
    // other components' slots stay right.
    list.items[static_cast<std::size_t>(c.*slot)] = nullptr;
    c.*slot = -1;
    list.dirty = true;
}

// Closes the gaps in order and rewrites the slots: [A, null, C] becomes [A, C], and C's slot goes
// from 2 to 1.
void World::Compact(StepList& list, int Component::*slot) {
    if (!list.dirty) return;
    std::size_t out = 0;
    for (Component* c : list.items) {
        if (!c) continue;
        c->*slot = static_cast<int>(out);
        list.items[out++] = c;
    }
    list.items.resize(out);
    list.dirty = false;
}

template <typename Step, typename Wants>
void World::RunList(StepList& list, int Component::*slot, Step step, Wants wants) {
    // Components enabled during the loop are appended and wait for the next frame.
    const std::size_t count = list.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list.items[i];
        if (!c || !c->started_) continue;
        (c->*step)();
        // A component whose wants flag is now false leaves the list. The slot is tested because
        // the step itself may have disabled the component.
        if (!(c->*wants) && c->*slot >= 0) Unregister(list, *c, slot);
    }
    Compact(list, slot);
}

void World::RunStartQueue() {
    // Start of components enabled during another Start runs in this same pass.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].get();
        if (!c) continue;
        // Cleared even if the component was disabled while waiting, so a later Enable can queue it
        // again.
        c->startQueued_ = false;
        if (!c->running_ || c->started_) continue;
        c->started_ = true;
        c->Start();
    }
    startQueue_.clear();
}

void World::RunFixedUpdate() {
    RunList(fixed_, &Component::fixedSlot_, &Component::FixedUpdate, &Component::wantsFixedUpdate_);
}
void World::RunUpdate() { RunList(update_, &Component::updateSlot_, &Component::Update, &Component::wantsUpdate_); }
void World::RunLateUpdate() {
    RunList(late_, &Component::lateSlot_, &Component::LateUpdate, &Component::wantsLateUpdate_);
}

// ---- destruction ------------------------------------------------------------------------

void World::QueueDestroy(GameObject& object, double atGameTime) {
    if (object.destroyQueued_) return;
    if (atGameTime > 0) {
        // atGameTime is a moment on the game clock, not a delay. destroyQueued_ stays false until
        // then, so the object can still be activated or destroyed sooner.
        timedDestroys_.push_back({&object, atGameTime});
        return;
    }
    object.destroyQueued_ = true;
    destroyQueue_.emplace_back(&object);
}

void World::QueueDestroy(Component& c) {
    if (c.destroyQueued_) return;
    c.destroyQueued_ = true;
    componentDestroyQueue_.emplace_back(&c);
}

void World::FlushDestroyed(double gameTime) {
    std::erase_if(timedDestroys_, [&](TimedDestroy& t) {
        GameObject* go = t.object.get();
        if (!go) return true;
        if (t.at > gameTime) return false;
        // Passing 0 sends the object to destroyQueue_, not back into timedDestroys_, which is
        // being filtered here. With gameTime 5, an entry at 5 is destroyed in this flush and one
        // at 5.1 stays.
        QueueDestroy(*go, 0);
        return true;
    });
    DrainDestroyQueue();
    lists_.Compact();
}

void World::DrainDestroyQueue() {
    // OnDestroy may queue more; keep going until nothing is left.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Each batch is moved out first, so callbacks append to the member queues without
        // disturbing the loop. A handle comes back null if its target went earlier, as a child
        // does when its parent was destroyed first.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& h : components) {
            if (Component* c = h.get()) DestroyComponentNow(*c);
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& h : objects) {
            if (GameObject* go = h.get()) DestroyNow(*go);
        }
    }
}

void World::DestroyComponentNow(Component& c) {
    if (c.running_) Disable(c);
    if (c.routineCount_ > 0) routines_.StopAll(c);
    // A component that was never woken gets no OnDestroy.
    if (c.awake_) c.OnDestroy();
    c.lifetime_.End();
    auto& list = c.gameObject().components_;
    // Erasing the owning pointer frees the component, so `c` must not be used after this.
    std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void World::DestroyNow(GameObject& object) {
    // Children first go through the same steps, then the object leaves its parent and scene.
    object.destroyQueued_ = true;
    while (!object.transform().children_.empty()) {
        // Each call takes the child out of this list through LeaveParentForGood, which is what
        // ends the loop.
        DestroyNow(object.transform().children_.back()->gameObject());
    }
    // Every component is disabled before the first OnDestroy runs, so none of them is still
    // running when a sibling is torn down.
    for (auto& c : object.components_) {
        if (c->running_) Disable(*c);
        if (c->routineCount_ > 0) routines_.StopAll(*c);
    }
    for (auto& c : object.components_) {
        if (c->awake_) c->OnDestroy();
        c->lifetime_.End();
    }
    object.lifetime_.End();
    object.transform().LeaveParentForGood();
    Scene& scene = object.scene();
    auto owned = scene.Release(&object);
    // `owned` frees the object here.
}

void World::MakePersistent(GameObject& root) {
    if (&root.scene() == persistent_.get()) return;
    MoveToScene(root, *persistent_);
}

void World::ReplaceActiveScene(std::unique_ptr<Scene> next) {
    for (GameObject* root : active_->GetRootGameObjects()) {
        QueueDestroy(*root, 0);
    }
    // The old scene is still the active one while its objects' OnDisable and OnDestroy run. Other
    // destructions already queued, persistent objects included, are carried out here too.
    DrainDestroyQueue();
    active_ = std::move(next);
    // Must come before activation: the hooks ignore objects in a scene that is not loaded, so
    // changes made from Awake or OnEnable would be lost.
    active_->loaded_ = true;
    for (GameObject* root : active_->GetRootGameObjects()) ActivateSubtree(*root);
}

}  // namespace engine

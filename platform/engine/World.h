// The loaded scenes and the lifecycle machinery of their objects: activation that follows the
// hierarchy, the queue of components waiting for Start, the per-frame step lists, and the
// deferred destruction at the end of the frame.
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/ComponentLists.h"
#include "engine/Handle.h"
#include "engine/Scene.h"

namespace engine {

class Component;
class GameObject;
class RoutineScheduler;

class World {
public:
    explicit World(RoutineScheduler& routines);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    // Active scene first, then the objects that survive loads.
    std::vector<Scene*> loadedScenes() { return {active_.get(), persistent_.get()}; }

    // Unloads the active scene (destroying its objects) and makes `next` the active one:
    // its objects wake up and are enabled; their Start runs on the next frame.
    void ReplaceActiveScene(std::unique_ptr<Scene> next);

    // Frame stages.
    void RunStartQueue();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed(double gameTime);

    void QueueDestroy(GameObject& object, double atGameTime);
    void QueueDestroy(Component& component);
    void MakePersistent(GameObject& root);

    // Hooks called by GameObject and Component.
    void OnObjectCreated(GameObject& object);
    void OnComponentAttached(Component& component);
    void OnActiveChanged(GameObject& object, bool nowActive);
    void OnEnabledChanged(Component& component);
    // After a re-parent changed whether the object is active in the hierarchy.
    void OnHierarchyActiveChanged(GameObject& object, bool nowActive);
    void MoveToScene(GameObject& object, Scene& scene);

    std::size_t updateCount() const { return update_.items.size(); }

    // The running components listed as class T in the loaded scenes (T's own, and its
    // subclasses' where T overrides ListedAs), in the order they were enabled (ComponentLists).
    template <typename T> RunningComponents<T> Running() const {
        return RunningComponents<T>(lists_.Find(std::type_index(typeid(T))));
    }

private:
    struct StepList {
        std::vector<Component*> items;
        bool dirty = false;
    };

    void ActivateSubtree(GameObject& object);
    void DeactivateSubtree(GameObject& object);
    void Wake(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void DrainDestroyQueue();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& c);
    static void Register(StepList& list, Component& c, int Component::*slot);
    static void Unregister(StepList& list, Component& c, int Component::*slot);
    static void Compact(StepList& list, int Component::*slot);
    template <typename Step, typename Wants>
    void RunList(StepList& list, int Component::*slot, Step step, Wants wants);

    RoutineScheduler& routines_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Handle<Component>> startQueue_;
    StepList fixed_, update_, late_;
    ComponentLists lists_;
    struct TimedDestroy {
        Handle<GameObject> object;
        double at;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;
};

}  // namespace engine

// The base of every behaviour attached to a GameObject.
//
// Lifecycle, in order: Awake (once, when the object is first active in the hierarchy),
// OnEnable (each time the component becomes active and enabled), Start (once, before its first
// Update), FixedUpdate / Update / LateUpdate (every frame while active and enabled), OnDisable,
// OnDestroy (once, at the end of the frame it was destroyed in, if it was ever awake).
// Physics calls OnTriggerEnter/Exit and OnCollisionEnter during its fixed steps.
#pragma once

#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "engine/Arg.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"

namespace physics {
class Collider;
struct Collision;
}  // namespace physics

namespace engine {

class GameObject;
class Transform;

class Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return running_; }
    // Destroy was called on it; it goes at the end of the frame.
    bool isDestroyQueued() const { return destroyQueued_; }

    // Methods callable by name on this component; each class with such methods overrides this.
    virtual const MethodTable& Methods() const;

    // Delayed call by name on scaled game time. It survives deactivation and dies with the object.
    void Invoke(std::string_view method, float delaySeconds, Arg arg = {});
    void InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds);
    // Waiting routine: runs now until its first wait, then on later frames. It stops when the
    // object is deactivated or destroyed.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    template <typename T> T* GetComponent() const;

    // The class whose running list (World::Running) holds this component: its own class, unless
    // a class the renderer and lookups read (a camera, a mesh, a canvas...) names itself here so
    // that its subclasses are found with it.
    virtual std::type_index ListedAs() const { return typeid(*this); }

    const Lifetime& GetLifetime() const { return lifetime_; }

protected:
    Component() = default;

    // Called once when added to its object, before any lifecycle step (even in a scene
    // that is still being built).
    virtual void OnAttached() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults mark the component as not needing the step, so the frame loop drops it.
    virtual void FixedUpdate() { wantsFixedUpdate_ = false; }
    virtual void Update() { wantsUpdate_ = false; }
    virtual void LateUpdate() { wantsLateUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Physics events (platform/physics), delivered after the physics step to every component
    // of both objects while the object is active.
    virtual void OnTriggerEnter(physics::Collider&) {}
    virtual void OnTriggerExit(physics::Collider&) {}
    virtual void OnCollisionEnter(const physics::Collision&) {}

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;
    friend class ComponentLists;

    GameObject* owner_ = nullptr;
    Lifetime lifetime_;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool running_ = false;      // OnEnable was called without a matching OnDisable
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    bool wantsUpdate_ = true;
    bool wantsFixedUpdate_ = true;
    bool wantsLateUpdate_ = true;
    int routineCount_ = 0;
    int updateSlot_ = -1;
    int fixedSlot_ = -1;
    int lateSlot_ = -1;
    int listSlot_ = -1;  // in the running list of its class (ComponentLists)
};

}  // namespace engine

// GameObject completes the templates declared above.
#include "engine/GameObject.h"

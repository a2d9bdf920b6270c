/*
 * Keeps a scene object's own flags and component list, and passes whatever reaches beyond the
 * object to its scene or the world. Creation goes through a Scene, while activation, attachment
 * and destruction are reported to World::Current(). Lookups by name and tag walk the active scene,
 * then the persistent one, and pass over objects already queued for destruction.
 */
#include "engine/GameObject.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene)
    : name_(std::move(name)), scene_(&scene), arrival_(NextArrival()), transform_(*this) {}

// One counter serves all scenes and starts at 1, so sorting by it gives the order of arrival even
// after objects change scene.
std::uint64_t GameObject::NextArrival() {
    static std::uint64_t next = 0;
    return ++next;
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    Scene& scene = parent ? parent->scene() : World::Current().activeScene();
    return scene.CreateObject(std::move(name), parent);
}

// Walks up to the root and stops at the first inactive ancestor; nothing is cached, so the cost
// grows with depth.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void SetActive(const Handle<GameObject>& object, bool active) {
    if (GameObject* go = object.get()) go->SetActive(active);
}

void GameObject::SetActive(bool active) {
    // Setting the flag to its present value must not notify the world again.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Current().OnActiveChanged(*this, active);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The owner has to be set before OnAttached, since a component's GetComponent goes through it.
    // The reference `c` outlives the move below because only the pointer changes hands.
    c.owner_ = this;
    components_.push_back(std::move(component));
    c.OnAttached();
    World::Current().OnComponentAttached(c);
    return c;
}

bool GameObject::SendMessage(std::string_view method, const Arg& arg) {
    bool any = false;
    // Index loop: a called method may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        // A component queued for destruction counts as lacking the method, so if it was the only
        // one offering it, the error is logged and false returned.
        if (c.destroyQueued_ || !c.Methods().Find(method)) continue;
        any = true;
        CallMethod(c, method, arg);
    }
    if (!any) Log::Error("No component on ", name_, " has a method \"", method, "\"");
    return any;
}

std::array<Scene*, 2> GameObject::LoadedScenes() {
    World& world = World::Current();
    return {&world.activeScene(), &world.persistentScene()};
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    ForEachLoaded(
        [&](GameObject& go) {
            // The walk cannot stop early, so `!found` keeps the first match in hierarchy order.
            if (!found && !go.destroyQueued_ && go.name_ == name) found = &go;
        },
        false);
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    ForEachLoaded(
        [&](GameObject& go) {
            if (!go.destroyQueued_ && go.tag_ == tag) out.push_back(&go);
        },
        false);
    return out;
}

void GameObject::Destroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    // With game time at 12 and a delay of 2 the object is due at 14; a zero or negative delay
    // passes 0.
    double at = delaySeconds > 0 ? Time::time() + delaySeconds : 0.0;
    World::Current().QueueDestroy(*object, at);
}

void GameObject::Destroy(Component* component) {
    if (component) World::Current().QueueDestroy(*component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->transform_.parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: ", object->name_);
        return;
    }
    World::Current().MakePersistent(*object);
}

}  // namespace engine

// A scene object: a name, a tag, an active flag, a transform in a hierarchy, and components.
// Objects are created in a Scene and owned by it; Destroy takes effect at the end of the frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Arg.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // Creates an object in the active scene (or in parent's scene), active and at the origin.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    template <typename T, typename... Args> T& AddComponent(Args&&... args);
    template <typename T> T* GetComponent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    // This object and its descendants in hierarchy order; inactive ones only when asked.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls `method` on every component of this object that offers it; logs an error when none does.
    bool SendMessage(std::string_view method, const Arg& arg = {});

    // Lookups over the loaded scenes, active objects only.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <typename T> static T* FindObjectOfType(bool includeInactive = false);
    template <typename T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Destroys the object and its children at the end of the frame (or after a delay in game time).
    static void Destroy(GameObject* object, float delaySeconds = 0.0f);
    static void Destroy(Component* component);
    // Moves a root object (with its children) out of the scene so it survives scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    bool IsDestroyQueued() const { return destroyQueued_; }
    const Lifetime& GetLifetime() const { return lifetime_; }
    // Rises with every object created or moved into a scene: the order of a scene's roots.
    std::uint64_t arrival() const { return arrival_; }

    // Every object of every loaded scene, in hierarchy order, calling fn(GameObject&).
    template <typename Fn> static void ForEachLoaded(Fn&& fn, bool includeInactive);

private:
    friend class Scene;
    friend class World;
    friend class Transform;

    GameObject(std::string name, Scene& scene);
    Component& Attach(std::unique_ptr<Component> component);
    template <typename Fn> void ForEachInSubtree(Fn&& fn, bool includeInactive);
    static std::uint64_t NextArrival();
    static std::array<Scene*, 2> LoadedScenes();

    std::string name_;
    std::string tag_ = "Untagged";
    Scene* scene_;
    std::size_t sceneSlot_ = 0;  // where its scene keeps it
    std::uint64_t arrival_;
    bool activeSelf_ = true;
    bool awake_ = false;
    bool destroyQueued_ = false;  // next to the transform: read with it in every frame's walks
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    Lifetime lifetime_;
};

// Sets a referenced object active or inactive; an unset reference, or one whose object is gone,
// is skipped (a missing entry does nothing).
void SetActive(const Handle<GameObject>& object, bool active);

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->destroyQueued_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->destroyQueued_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <typename Fn>
void GameObject::ForEachInSubtree(Fn&& fn, bool includeInactive) {
    if (!includeInactive && !activeSelf_) return;
    fn(*this);
    for (Transform* child : transform_.children()) child->gameObject().ForEachInSubtree(fn, includeInactive);
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    auto* self = const_cast<GameObject*>(this);
    if (!includeInactive && !activeInHierarchy()) return out;
    auto collect = [&](GameObject& go) {
        for (T* t : go.GetComponents<T>()) out.push_back(t);
    };
    collect(*self);
    for (Transform* child : transform_.children()) child->gameObject().ForEachInSubtree(collect, includeInactive);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename Fn>
void GameObject::ForEachLoaded(Fn&& fn, bool includeInactive) {
    for (Scene* scene : LoadedScenes()) {
        // Index loop over the scene's own list: fn may create objects (they are not visited).
        const auto& roots = scene->roots();
        const std::size_t count = roots.size();
        for (std::size_t i = 0; i < count && i < roots.size(); ++i) {
            GameObject* root = roots[i];
            if (!root->destroyQueued_) root->ForEachInSubtree(fn, includeInactive);
        }
    }
}

template <typename T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <typename T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    ForEachLoaded(
        [&](GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
        },
        includeInactive);
    return out;
}

template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine

/*
 * Owns the objects of one scene in creation order and looks them up by name or path. CreateObject
 * stores the object, parents it and only then reports it to World, which judges it by its place in
 * the hierarchy. World moves and frees objects through Adopt and Release.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), *this));
    GameObject& ref = *object;
    objects_.push_back(std::move(object));
    if (parent) ref.transform().SetParent(&parent->transform(), false);
    World::Current().OnObjectCreated(ref);
    return ref;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_) {
        if (!o->transform().parent() && !o->IsDestroyQueued()) roots.push_back(o.get());
    }
    return roots;
}

GameObject* Scene::FindObject(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->IsDestroyQueued()) continue;
        // A bare name matches at any depth, the earliest created first. A path starts at a root:
        // for "Canvas/Menu" each root named Canvas is searched for Menu until one has it.
        if (slash == std::string_view::npos) {
            if (o->name() == path) return o.get();
        } else if (!o->transform().parent() && o->name() == first) {
            if (Transform* t = o->transform().Find(path.substr(slash + 1))) return &t->gameObject();
        }
    }
    return nullptr;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
    if (it == objects_.end()) return nullptr;
    auto owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

}  // namespace engine

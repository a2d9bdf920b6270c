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
    AddRoot(ref);
    if (parent) ref.transform().SetParent(&parent->transform(), false);
    World::Current().OnObjectCreated(ref);
    return ref;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (GameObject* o : roots_) {
        if (!o->IsDestroyQueued()) roots.push_back(o);
    }
    return roots;
}

GameObject* Scene::FindObject(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    if (slash == std::string_view::npos) {
        for (const auto& o : objects_) {
            if (!o->IsDestroyQueued() && o->name() == path) return o.get();
        }
        return nullptr;
    }
    for (GameObject* o : roots_) {
        if (o->IsDestroyQueued() || o->name() != first) continue;
        if (Transform* t = o->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->arrival_ = GameObject::NextArrival();
    GameObject& ref = *object;
    objects_.push_back(std::move(object));
    if (!ref.transform().parent()) AddRoot(ref);
}

namespace {
bool ArrivedBefore(const GameObject* a, const GameObject* b) { return a->arrival() < b->arrival(); }
}  // namespace

void Scene::AddRoot(GameObject& object) {
    // Nearly always the newest: the search is for a root whose parent was taken away.
    auto at = std::upper_bound(roots_.begin(), roots_.end(), &object, ArrivedBefore);
    roots_.insert(at, &object);
}

void Scene::RemoveRoot(GameObject& object) {
    auto at = std::lower_bound(roots_.begin(), roots_.end(), &object, ArrivedBefore);
    if (at != roots_.end() && *at == &object) roots_.erase(at);
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
    if (it == objects_.end()) return nullptr;
    if (!object->transform().parent()) RemoveRoot(*object);
    auto owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

}  // namespace engine

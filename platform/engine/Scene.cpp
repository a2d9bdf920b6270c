/*
 * Owns a scene's objects in a slot list and keeps a second, non-owning list of its parentless
 * ones, sorted by arrival. Each object remembers its slot, so release needs no search, and both
 * lists must change together as objects come, go or change parent.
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
    Keep(std::move(object));
    AddRoot(ref);
    // The object must already be a root here, because SetParent takes it off the root list; the
    // world is told only once it is in place.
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
            if (o && !o->IsDestroyQueued() && o->name() == path) return o.get();
        }
        return nullptr;
    }
    for (GameObject* o : roots_) {
        if (o->IsDestroyQueued() || o->name() != first) continue;
        // A root lacking the rest of the path does not end the search: a later root of the same
        // name may have it.
        if (Transform* t = o->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->arrival_ = GameObject::NextArrival();
    GameObject& ref = *object;
    Keep(std::move(object));
    if (!ref.transform().parent()) AddRoot(ref);
}

void Scene::Keep(std::unique_ptr<GameObject> object) {
    object->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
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
    // Binary search works only while an object's arrival number stays unchanged during its time in
    // the list.
    auto at = std::lower_bound(roots_.begin(), roots_.end(), &object, ArrivedBefore);
    if (at != roots_.end() && *at == &object) roots_.erase(at);
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    const std::size_t slot = object->sceneSlot_;
    // Another scene's object may carry a slot number valid here, so the pointer must match too.
    if (slot >= objects_.size() || objects_[slot].get() != object) return nullptr;
    if (!object->transform().parent()) RemoveRoot(*object);
    auto owned = std::move(objects_[slot]);
    // With four slots, the second release gives 4 > 4 and waits; the third gives 6 > 4 and closes
    // them.
    if (++released_ * 2 > objects_.size()) CloseReleasedSlots();
    return owned;
}

void Scene::CloseReleasedSlots() {
    std::erase(objects_, nullptr);
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneSlot_ = i;
    released_ = 0;
}

}  // namespace engine

// A scene: the objects built for one scene name. A scene is "loaded" once it is activated;
// until then (while a builder fills it) its objects receive no lifecycle calls.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }

    // Creates an object in this scene, under parent when given (parent must be in this scene).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // The objects without a parent, in the order they came into the scene; the scene keeps the
    // list as objects are created, re-parented and destroyed. Those whose destruction is queued
    // are left out of the copy and included in `roots()`.
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<GameObject*>& roots() const { return roots_; }
    // An object by name or by a path from a root ("Canvas/Menu/PlayBtn"), active or not.
    GameObject* FindObject(std::string_view nameOrPath) const;
    int objectCount() const { return static_cast<int>(objects_.size() - released_); }

private:
    friend class World;
    friend class GameObject;
    friend class Transform;

    void Adopt(std::unique_ptr<GameObject> object);
    void Keep(std::unique_ptr<GameObject> object);
    // Takes an object out of the scene in constant time: its slot is left empty, and the empty
    // slots are closed once they are half the list, so a scene emptied object by object costs
    // time in proportion to its objects.
    std::unique_ptr<GameObject> Release(GameObject* object);
    void CloseReleasedSlots();
    // Called by Transform when the object gains or loses its parent.
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);

    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; empty where released
    std::size_t released_ = 0;                          // empty slots in objects_
    std::vector<GameObject*> roots_;                    // by GameObject::arrival_
};

}  // namespace engine

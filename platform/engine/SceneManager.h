// The scene table and scene loading by name.
//
// A scene's builder adds build steps; a plain load runs them all at the end of the frame, an
// asynchronous load runs one step per frame (progress 0 to 0.9) and activates the scene once
// allowed (progress 1). A name missing from the table logs an error and changes nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class SceneBuild {
public:
    using Step = std::function<void(Scene&)>;
    // Adds a build step; an asynchronous load runs one step per frame.
    void AddStep(Step step) { steps_.push_back(std::move(step)); }
    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

using SceneBuilder = std::function<void(SceneBuild&)>;

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // While false, the load stops at progress 0.9 and the new scene waits to be activated.
    bool allowSceneActivation = true;

private:
    friend class SceneLoader;
    float progress_ = 0;
    bool done_ = false;
};

class SceneTable {
public:
    static void Register(std::string name, SceneBuilder builder);
    static bool Contains(std::string_view name);
    static const SceneBuilder* Find(std::string_view name);
    static std::vector<std::string> Names();
    static void Clear();
};

// Performs the loads requested through SceneManager, at the end of each frame.
class SceneLoader {
public:
    void RequestLoad(std::string_view name);
    std::shared_ptr<AsyncOperation> RequestLoadAsync(std::string_view name);
    // Runs at the end of the frame: builds, activates, and tells the listeners.
    void EndOfFrame();
    bool busy() const { return pendingSync_ || async_; }

    using Listener = std::function<void(Scene&)>;
    void AddLoadedListener(Listener listener) { listeners_.push_back(std::move(listener)); }

private:
    void Activate(std::unique_ptr<Scene> scene);

    struct AsyncLoad {
        std::shared_ptr<AsyncOperation> op;
        std::unique_ptr<Scene> scene;
        SceneBuild build;
        std::size_t nextStep = 0;
        bool shownComplete = false;
    };
    std::unique_ptr<std::string> pendingSync_;
    std::unique_ptr<AsyncLoad> async_;
    std::vector<Listener> listeners_;
};

class SceneManager {
public:
    static void LoadScene(std::string_view name);  // at the end of this frame
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);  // null for an unknown name
    static Scene& GetActiveScene();
    static void AddSceneLoadedListener(SceneLoader::Listener listener);
};

}  // namespace engine

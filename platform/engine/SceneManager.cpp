/*
 * Keeps the table of scene builders and carries out load requests at the end of the frame. A
 * request only records what to load; EndOfFrame then builds the scene, and Activate hands it to
 * World before telling the listeners. SceneManager is a static front for the running engine's
 * loader.
 */
#include "engine/SceneManager.h"

#include <map>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {
namespace {
std::map<std::string, SceneBuilder, std::less<>>& Table() {
    static std::map<std::string, SceneBuilder, std::less<>> table;
    return table;
}

bool Known(std::string_view name) {
    if (SceneTable::Contains(name)) return true;
    Log::Error("Scene \"", name, "\" is not in the scene table; staying on the current scene");
    return false;
}
}  // namespace

void SceneTable::Register(std::string name, SceneBuilder builder) { Table()[std::move(name)] = std::move(builder); }
bool SceneTable::Contains(std::string_view name) { return Table().find(name) != Table().end(); }
const SceneBuilder* SceneTable::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}
std::vector<std::string> SceneTable::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Table()) names.push_back(name);
    return names;
}
void SceneTable::Clear() { Table().clear(); }

void SceneLoader::RequestLoad(std::string_view name) {
    if (!Known(name)) return;
    // A second plain request in the same frame replaces the first.
    pendingSync_ = std::make_unique<std::string>(name);
}

std::shared_ptr<AsyncOperation> SceneLoader::RequestLoadAsync(std::string_view name) {
    if (!Known(name)) return nullptr;
    auto load = std::make_unique<AsyncLoad>();
    load->op = std::make_shared<AsyncOperation>();
    load->scene = std::make_unique<Scene>(std::string(name));
    (*SceneTable::Find(name))(load->build);
    // The handle is copied out first because load is null once it has been moved into async_.
    auto op = load->op;
    async_ = std::move(load);
    return op;
}

void SceneLoader::EndOfFrame() {
    if (pendingSync_) {
        // A plain load wins over a pending asynchronous one.
        std::string name = std::move(*pendingSync_);
        // Both requests are cleared before the build, so a load requested by a build step, an
        // Awake or a listener is kept for the next EndOfFrame.
        pendingSync_.reset();
        async_.reset();
        auto scene = std::make_unique<Scene>(name);
        SceneBuild build;
        (*SceneTable::Find(name))(build);
        for (const auto& step : build.steps()) step(*scene);
        Activate(std::move(scene));
        return;
    }
    if (!async_) return;
    AsyncLoad& load = *async_;
    const std::size_t total = load.build.steps().size();
    // With four steps, calls one to four build and report 0.225, 0.45, 0.675 and 0.9; call five
    // only marks the full bar as shown, and call six is the first that can activate. With no steps
    // the division is never reached.
    if (load.nextStep < total) {
        load.build.steps()[load.nextStep++](*load.scene);
        load.op->progress_ = 0.9f * static_cast<float>(load.nextStep) / static_cast<float>(total);
        return;
    }
    // The scene is activated no earlier than one whole frame after it was built, so a page
    // showing the progress gets to draw its full bar.
    load.op->progress_ = 0.9f;
    if (!load.shownComplete) {
        load.shownComplete = true;
        return;
    }
    if (!load.op->allowSceneActivation) return;
    // The handle and the scene are taken out first, since the reset frees the AsyncLoad that load
    // refers to. Resetting before Activate also keeps a load requested during activation from
    // being wiped.
    auto op = load.op;
    auto scene = std::move(load.scene);
    async_.reset();
    Activate(std::move(scene));
    // Set last, so isDone turns true only after the scene is active and the listeners have run.
    op->progress_ = 1.0f;
    op->done_ = true;
}

void SceneLoader::Activate(std::unique_ptr<Scene> scene) {
    Scene& ref = *scene;
    World::Current().ReplaceActiveScene(std::move(scene));
    for (auto& listener : listeners_) listener(ref);
}

void SceneManager::LoadScene(std::string_view name) { Engine::Get().scenes().RequestLoad(name); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return Engine::Get().scenes().RequestLoadAsync(name);
}
Scene& SceneManager::GetActiveScene() { return World::Current().activeScene(); }
void SceneManager::AddSceneLoadedListener(SceneLoader::Listener listener) {
    Engine::Get().scenes().AddLoadedListener(std::move(listener));
}

}  // namespace engine

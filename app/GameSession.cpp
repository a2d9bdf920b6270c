#include "GameSession.h"

#include "engine/Application.h"
#include "engine/EngineConfig.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/GameObject.h"
#include "pages/SaveNotice.h"
#include "scenes/Assets.h"
#include "scenes/SceneBuilders.h"
#include "progress/SceneNames.h"
#include "vehicle/Autopilot.h"
#include "vehicle/VehicleCatalog.h"

namespace app {

std::unique_ptr<GameSession> GameSession::Start(const AppOptions& options, engine::DeviceServices devices,
                                                std::string& error) {
    engine::EngineConfig config;
    config.app.dataDirectory = options.dataDir;
    if (options.offline) config.app.reachability = engine::NetworkReachability::NotReachable;
    config.devices = std::move(devices);
    auto engine = std::make_unique<engine::Engine>(std::move(config));
    if (!engine->startupError().empty()) {
        // Playing on without the player's saved progress would lose it: stop instead.
        error = engine->startupError();
        return nullptr;
    }
    game::scenes::RegisterScenes();
    game::SaveNotice::Install();
    if (!options.assetsDir.empty()) {
        game::scenes::SetAssetsDirectory(options.assetsDir);
        vehicle::VehicleCatalog::SetDirectory(options.assetsDir / "vehicles");
    }
    engine::SceneManager::AddSceneLoadedListener(
        [](engine::Scene& scene) { engine::Log::Info("Scene loaded: ", scene.name()); });
    if (options.autopilot) {
        engine::SceneManager::AddSceneLoadedListener([](engine::Scene&) {
            for (engine::GameObject* player : engine::GameObject::FindGameObjectsWithTag("Player")) {
                vehicle::HandToAutopilot(*player);
            }
        });
    }
    engine::SceneManager::LoadScene(options.startScene.empty() ? game::scenes::kFirstScene : options.startScene);
    return std::unique_ptr<GameSession>(new GameSession(std::move(engine)));
}

GameSession::~GameSession() = default;

bool GameSession::quitRequested() const { return engine_->app().quitRequested; }

}  // namespace app

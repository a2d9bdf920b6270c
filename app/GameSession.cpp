#include "GameSession.h"

#include "engine/Application.h"
#include "engine/EngineConfig.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"
#include "engine/SceneManager.h"
#include "engine/GameObject.h"
#include "pages/SaveNotice.h"
#include "notify/DesktopNotifications.h"
#include "progress/SceneNames.h"
#include "remoteconfig/RemoteSettings.h"
#include "scenes/Assets.h"
#include "scenes/SceneBuilders.h"
#include "vehicle/Autopilot.h"
#include "vehicle/VehicleCatalog.h"

namespace app {

std::unique_ptr<GameSession> GameSession::Start(const AppOptions& options, engine::DeviceServices devices,
                                                std::string& error) {
    engine::EngineConfig config;
    config.app.dataDirectory = options.dataDir;
    if (options.offline) config.app.reachability = engine::NetworkReachability::NotReachable;
    config.devices = std::move(devices);
    if (options.now) {
        config.devices.clock = std::make_unique<engine::StartedClock>(engine::SystemClock().FromLocal(*options.now));
    }
    const bool desktopNotifications = !config.devices.notifications;
    auto engine = std::make_unique<engine::Engine>(std::move(config));
    if (!engine->startupError().empty()) {
        // Playing on without the player's saved progress would lose it: stop instead.
        error = engine->startupError();
        return nullptr;
    }
    // Only a copy that holds the store takes the reminders over from the user's timers.
    if (desktopNotifications) {
        engine->devices().notifications =
            notify::DesktopNotifications::ForDesktop(engine->app().info.dataDirectory, engine->app().info.productName);
    }
    game::scenes::RegisterScenes();
    game::SaveNotice::Install();
    if (!options.configHost.empty()) {
        game::RemoteSettings::Current().configHost = options.configHost;
    } else if (!options.assetsDir.empty()) {
        game::RemoteSettings::Current().configHost = game::RemoteSettings::FileUrl(options.assetsDir / "confighost");
    }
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

#include "GameSession.h"

#include "RamplineVersion.h"
#include "engine/Application.h"
#include "engine/EngineConfig.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"
#include "engine/SceneManager.h"
#include "engine/GameObject.h"
#include "garage/CharacterManager.h"
#include "pages/LanguageChoice.h"
#include "garage/UpgradeManager.h"
#include "garage/UpgradeManagerold.h"
#include "pages/ModeSelectManager.h"
#include "progress/GameEnumsManager.h"
#include "pages/SaveNotice.h"
#include "notify/DesktopNotifications.h"
#include "progress/SceneNames.h"
#include "remoteconfig/RemoteSettings.h"
#include "scenes/Assets.h"
#include "scenes/SceneBuilders.h"
#include "vehicle/Autopilot.h"
#include "vehicle/VehicleCatalog.h"
#include "vehicle/VehicleSettings.h"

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
            notify::DesktopNotifications::ForDesktop(engine->app().info.dataDirectory, RAMPLINE_APP_ID);
    }
    game::StartInChosenLanguage();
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
    auto session = std::unique_ptr<GameSession>(new GameSession(std::move(engine), options.presses));
    engine::SceneManager::AddSceneLoadedListener(
        [](engine::Scene& scene) { engine::Log::Info("Scene loaded: ", scene.name()); });
    engine::SceneManager::AddSceneLoadedListener([page = session->resultPage_](engine::Scene& scene) {
        if (scene.name() == game::scenes::kLevelComplete || scene.name() == game::scenes::kLevelFail) *page = scene.name();
    });
    if (options.controls != ControlChoice::Unchanged) {
        vehicle::VehicleSettings::SetControlType(options.controls == ControlChoice::OnScreen
                                                     ? vehicle::ControlType::OnScreen
                                                     : vehicle::ControlType::KeyboardGamepad);
    }
    if (options.autopilot) {
        // A gameplay scene brings its player's vehicle into play when it starts, so the hand-over
        // waits for the scene's first frames.
        engine::SceneManager::AddSceneLoadedListener(
            [wait = session->autopilotWait_](engine::Scene&) { *wait = kAutopilotWaitFrames; });
    }
    std::string first = options.startScene.empty() ? game::scenes::kFirstScene : options.startScene;
    if (options.mode) {
        const std::string gameplay = ChooseRun(options);
        if (options.startScene.empty()) first = gameplay;
    }
    engine::SceneManager::LoadScene(first);
    return session;
}

GameSession::GameSession(std::unique_ptr<engine::Engine> engine, std::vector<ScheduledPress> presses)
    : engine_(std::move(engine)), presses_(std::move(presses)) {}

void GameSession::Frame(float unscaledDelta) {
    engine_->Frame(unscaledDelta);
    if (*autopilotWait_ > 0 && --*autopilotWait_ == 0) {
        for (engine::GameObject* player : engine::GameObject::FindGameObjectsWithTag("Player")) {
            vehicle::HandToAutopilot(*player);
        }
    }
    presses_.Step();
}

std::string GameSession::ChooseRun(const AppOptions& options) {
    using game::ModeType;
    const RunMode mode = options.mode.value_or(RunMode::Levels);
    game::ModeSelectManager::modetype = mode == RunMode::Levels     ? ModeType::Levels
                                        : mode == RunMode::FreeRoam ? ModeType::freeRoam
                                                                    : ModeType::specialEvent;
    game::GameEnumsManager::currentLevelNumber = options.level;
    game::UpgradeManager::carIndex = options.vehicle;
    game::UpgradeManagerold::carIndex = options.vehicle;
    game::CharacterManager::characterIndex = options.rider;
    return mode == RunMode::FreeRoam ? game::scenes::kIngameFreeRoam : game::scenes::kIngameLevels;
}

GameSession::~GameSession() = default;

bool GameSession::quitRequested() const { return engine_->app().quitRequested; }

}  // namespace app

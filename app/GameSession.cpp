/*
 * Builds a game session from the command-line options and steps it one frame at a time. Start
 * fills an engine configuration, creates the engine, then sets up settings, scene listeners and
 * the run's statics before it asks for the first scene. Scene-load listeners report back through
 * two shared values, the result page's name and a countdown to the autopilot hand-over, which
 * Frame and the callers read between frames. EndRun closes whatever run is left when the loop
 * stops.
 */
#include "GameSession.h"

#include <system_error>

#include "GameTimeClock.h"
#include "QuitSignals.h"
#include "RamplineVersion.h"
#include "RunDigest.h"

#include "engine/Application.h"
#include "engine/AssetsRoot.h"
#include "engine/EngineConfig.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/GameObject.h"
#include "gameplay/InGameManager.h"
#include "garage/CharacterManager.h"
#include "pages/LanguageChoice.h"
#include "garage/UpgradeManager.h"
#include "garage/UpgradeManagerold.h"
#include "pages/ModeSelectManager.h"
#include "progress/Economy.h"
#include "progress/GameEnumsManager.h"
#include "progress/LevelCatalog.h"
#include "pages/SaveNotice.h"
#include "notify/DesktopNotifications.h"
#include "gameplay/RunTape.h"
#include "progress/SceneNames.h"
#include "remoteconfig/RemoteSettings.h"
#include "scenes/SceneBuilders.h"
#include "scenes/StartupServices.h"
#include "vehicle/Autopilot.h"
#include "vehicle/VehicleSettings.h"

namespace app {

std::unique_ptr<GameSession> GameSession::Start(const AppOptions& options, engine::DeviceServices devices,
                                                std::string& error) {
    engine::EngineConfig config;
    config.app.dataDirectory = options.dataDir;
    if (options.offline) config.app.reachability = engine::NetworkReachability::NotReachable;
    config.devices = std::move(devices);
    config.randomSeed = options.seed;
    if (options.now) {
        const engine::TimePoint start = engine::SystemClock().FromLocal(*options.now);
        if (options.screenshot.empty()) {
            config.devices.clock = std::make_unique<engine::StartedClock>(start);
        } else {
            // A screenshot run steps fixed 1/60 s frames as fast as it can draw, so real time
            // passing would not match the game time in the picture.
            config.devices.clock = std::make_unique<GameTimeClock>(start);
        }
    }
    // Read before the move below, which leaves config.devices without its contents. A notifier
    // supplied by the caller is kept.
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
    if (!options.assetsDir.empty()) engine::SetAssetsRoot(options.assetsDir);
    game::Economy::Current();  // read now, so a faulty field is named at start
    game::RemoteSettings::Current().configHost =
        options.configHost.empty() ? game::RemoteSettings::FileUrl(game::RemoteSettings::BundledHost()) : options.configHost;
    // The constructor is private, so std::make_unique cannot call it.
    auto session = std::unique_ptr<GameSession>(new GameSession(std::move(engine), options.presses));
    // The callback holds a bare pointer, so it may run only while the session lives.
    PrintDigestAtEveryRunEnd([s = session.get()] { s->LogRunSummary(); });
    engine::SceneManager::AddSceneLoadedListener(
        [](engine::Scene& scene) { engine::Log::Info("Scene loaded: ", scene.name()); });
    // The listener shares ownership of the string, so its write stays valid however long the
    // listener is kept.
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
    // ChooseRun is called even when a start scene is given, because that scene still needs the
    // statics it sets; only its returned scene is dropped.
    if (options.mode) {
        const std::string gameplay = ChooseRun(options);
        if (options.startScene.empty()) first = gameplay;
    }
    // Comes last, so the listeners and statics above are in place before the first scene loads.
    game::scenes::StartIn(first);
    return session;
}

GameSession::GameSession(std::unique_ptr<engine::Engine> engine, std::vector<ScheduledPress> presses)
    : engine_(std::move(engine)), presses_(std::move(presses)) {}

void GameSession::Frame(float unscaledDelta) {
    engine_->Frame(unscaledDelta);
    summary_.Step(engine::Time::deltaTime());
    // Zero means no hand-over is pending, and testing it first keeps the count from going
    // negative. A scene loaded inside engine_->Frame sets 2, this line makes it 1 in the same
    // call, and the next call reaches 0 and hands over. Another load in between starts again at 2.
    if (*autopilotWait_ > 0 && --*autopilotWait_ == 0) {
        for (engine::GameObject* player : engine::GameObject::FindGameObjectsWithTag("Player")) {
            vehicle::HandToAutopilot(*player);
        }
    }
    presses_.Step();
}

// With no mode given it counts as Levels. Any mode but free roam, special events included, rides
// in the levels scene.
std::string GameSession::ChooseRun(const AppOptions& options) {
    using game::ModeType;
    const RunMode mode = options.mode.value_or(RunMode::Levels);
    game::ModeSelectManager::modetype = mode == RunMode::Levels     ? ModeType::Levels
                                        : mode == RunMode::FreeRoam ? ModeType::freeRoam
                                                                    : ModeType::specialEvent;
    // A level file rides as the level after the built-in ones, as a player's level does.
    std::error_code ec;
    // With the error code, a path that cannot be resolved gives an empty path instead of an
    // exception.
    game::RunChoice::levelFile = options.levelFile.empty() ? std::filesystem::path()
                                                           : std::filesystem::absolute(options.levelFile, ec);
    // With 10 built-in levels, a level file rides as number 11 and options.level is ignored.
    game::GameEnumsManager::currentLevelNumber =
        options.levelFile.empty() ? options.level : game::LevelCatalog::Count() + 1;
    game::UpgradeManager::carIndex = options.vehicle;
    game::UpgradeManagerold::carIndex = options.vehicle;
    game::CharacterManager::characterIndex = options.rider;
    game::InGameManager::chosenTheme = options.theme;
    return mode == RunMode::FreeRoam ? game::scenes::kIngameFreeRoam : game::scenes::kIngameLevels;
}

GameSession::~GameSession() = default;

void GameSession::LogRunSummary() {
    engine::Log::Info(summary_.Line());
    summaryLogged_ = true;
}

void GameSession::EndRun() {
    // A run still under way ends here, its summary and digest logged as it ends; the proving
    // ground, which keeps no tape, prints its vehicle's own digest.
    if (game::RunTape::instance) {
        game::RunTape::EndCurrentRun();
        return;
    }
    // The flag is never reset, so once any run has logged its summary, a call without a tape
    // prints nothing more.
    if (summaryLogged_) return;
    LogRunSummary();
    PrintProvingGroundDigest();
}

bool GameSession::quitRequested() const { return engine_->app().quitRequested || QuitSignal() != 0; }

}  // namespace app

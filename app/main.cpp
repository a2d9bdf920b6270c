// rampline: the desktop game, or with --headless the same game without a window.
#include <cstdio>
#include <string>
#include <vector>

#include <iostream>

#include "AppOptions.h"
#include "AssetsLocation.h"
#include "ConfigLint.h"
#include "GameSession.h"
#include "HeldKeys.h"
#include "LevelCommands.h"
#include "NotificationsListing.h"
#include "QuitSignals.h"
#include "ReplayRun.h"
#include "engine/AssetsRoot.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "scenes/SceneBuilders.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseArguments(args);
    // A value the game cannot use is one line naming the flag and the value: the usage would
    // bury it.
    if (!parsed.ok) {
        std::fprintf(stderr, "rampline: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    if (parsed.version) {
        std::fputs(app::VersionText().c_str(), stdout);
        return 0;
    }
    app::AppOptions& options = parsed.options;
    engine::Log::SetMinimumLevel(options.logLevel);
    if (options.listNotifications) return app::ListNotifications(options);
    if (!options.lintConfig.empty()) return app::LintConfig(options.lintConfig, std::cout);

    game::scenes::RegisterScenes();
    if (!options.startScene.empty() && !engine::SceneTable::Contains(options.startScene)) {
        std::fprintf(stderr, "rampline: --scene: there is no scene \"%s\"\n", options.startScene.c_str());
        return 2;
    }
    // Before any window or store is opened: a game without its assets would start and show empty pages.
    const app::AssetsLocation assets = app::LocateAssets(options.assetsDir);
    if (assets.root.empty()) {
        std::fprintf(stderr, "rampline: %s\n", assets.error.c_str());
        return 1;
    }
    engine::SetAssetsRoot(assets.root);
    options.assetsDir = assets.root;
    if (const std::string problem = app::SettleLevelChoice(options); !problem.empty()) {
        std::fprintf(stderr, "rampline: %s\n", problem.c_str());
        return 2;
    }
    if (!options.checkLevels.empty()) return app::CheckLevelFiles(options, std::cout);
    if (options.listLevels) return app::ListLevels(options, std::cout);
    if (const std::string fault = app::LevelFileFault(options); !fault.empty()) {
        std::fprintf(stderr, "rampline: %s\n", fault.c_str());
        return 1;
    }
    std::shared_ptr<app::ReplayVerdict> replay;
    if (!options.replay.empty()) {
        std::string error;
        replay = app::ReplayVerdict::Prepare(options, error);
        if (!replay) {
            std::fprintf(stderr, "rampline: %s\n", error.c_str());
            return 1;
        }
    }
    app::CatchQuitSignals();
    int code = 0;
    if (options.headless) {
        const std::unique_ptr<app::KeyEvents> keys = app::MakeKeyEvents();
        code = app::RunHeadless(options, *keys, replay.get());
    } else {
        code = app::RunDesktop(options, replay.get());
    }
    if (const int signal = app::QuitSignal()) {
        // Closed as on the quit page; the code says what ended the run, as a shell would.
        engine::Log::Info("Quit on ", app::SignalName(signal));
        return 128 + signal;
    }
    return code;
}

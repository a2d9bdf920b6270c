// rampline: the desktop game, or with --headless the same game without a window.
#include <cstdio>
#include <string>
#include <vector>

#include <iostream>

#include "AppOptions.h"
#include "ConfigLint.h"
#include "GameSession.h"
#include "LevelCommands.h"
#include "NotificationsListing.h"
#include "engine/SceneManager.h"
#include "scenes/SceneBuilders.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseArguments(args);
    if (!parsed.ok) {
        std::fprintf(stderr, "rampline: %s\n%s", parsed.error.c_str(), app::UsageText().c_str());
        return 2;
    }
    if (parsed.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    app::AppOptions& options = parsed.options;
    engine::Log::SetMinimumLevel(options.logLevel);
    if (options.listNotifications) return app::ListNotifications(options);
    if (!options.lintConfig.empty()) return app::LintConfig(options.lintConfig, std::cout);

    game::scenes::RegisterScenes();
    if (!options.startScene.empty() && !engine::SceneTable::Contains(options.startScene)) {
        std::fprintf(stderr, "rampline: --scene: there is no scene \"%s\"\n%s", options.startScene.c_str(),
                     app::UsageText().c_str());
        return 2;
    }
    if (options.assetsDir.empty()) options.assetsDir = RAMPLINE_DEFAULT_ASSETS_DIR;
    if (const std::string problem = app::SettleLevelChoice(options); !problem.empty()) {
        std::fprintf(stderr, "rampline: %s\n%s", problem.c_str(), app::UsageText().c_str());
        return 2;
    }
    if (!options.checkLevels.empty()) return app::CheckLevelFiles(options, std::cout);
    if (options.listLevels) return app::ListLevels(options, std::cout);
    if (const std::string fault = app::LevelFileFault(options); !fault.empty()) {
        std::fprintf(stderr, "rampline: %s\n", fault.c_str());
        return 1;
    }
    return options.headless ? app::RunHeadless(options) : app::RunDesktop(options);
}

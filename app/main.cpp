// rampline: the desktop game, or with --headless the same game without a window.
#include <cstdio>
#include <string>
#include <vector>

#include <iostream>

#include "AppOptions.h"
#include "ConfigLint.h"
#include "GameSession.h"
#include "NotificationsListing.h"
#include "ReplayRun.h"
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
    std::shared_ptr<app::ReplayVerdict> replay;
    if (!options.replay.empty()) {
        std::string error;
        replay = app::ReplayVerdict::Prepare(options, error);
        if (!replay) {
            std::fprintf(stderr, "rampline: %s\n", error.c_str());
            return 1;
        }
    }
    return options.headless ? app::RunHeadless(options, replay.get()) : app::RunDesktop(options, replay.get());
}

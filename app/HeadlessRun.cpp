#include <cstdio>

#include "GameSession.h"
#include "engine/Application.h"

namespace app {

int RunHeadless(const AppOptions& options) {
    std::string error;
    engine::DeviceServices devices;  // sound stays the silent default
    devices.urlOpener = std::make_unique<engine::SystemUrlOpener>();
    auto session = GameSession::Start(options, std::move(devices), error);
    if (!session) {
        std::fprintf(stderr, "rampline: %s\n", error.c_str());
        return 1;
    }
    constexpr float kFrame = 1.0f / 60.0f;
    const double seconds = options.seconds.value_or(10.0);
    const auto frames = static_cast<long long>(seconds * 60.0 + 0.5);
    for (long long i = 0; i < frames && !session->quitRequested(); ++i) session->Frame(kFrame);
    return 0;
}

}  // namespace app

// Built when the desktop renderer is left out (RAMPLINE_BUILD_DESKTOP=OFF).
#include <cstdio>

#include "GameSession.h"
#include "HeldKeys.h"

namespace app {

int RunDesktop(const AppOptions&, ReplayVerdict*) {
    std::fputs("rampline: this build has no window; run it with --headless\n", stderr);
    return 1;
}

std::unique_ptr<KeyEvents> MakeKeyEvents() { return std::make_unique<EngineKeyEvents>(); }

}  // namespace app

// Replays --press NAME@SECONDS: at that moment of game time the active object named NAME gets
// a pointer down, up and click, the path a player's tap takes, and the log says whether a
// button answered it.
#pragma once

#include <vector>

#include "AppOptions.h"

namespace app {

class ButtonPresses {
public:
    explicit ButtonPresses(std::vector<ScheduledPress> presses);

    // Makes every press whose time has come; call once a frame after the engine's step.
    void Step();
    bool done() const { return next_ >= presses_.size(); }

private:
    std::vector<ScheduledPress> presses_;  // in order of time
    std::size_t next_ = 0;
};

}  // namespace app

// `--now YYYY-MM-DDTHH:MM[:SS]`: the local date and time a run starts at.
#pragma once

#include <optional>
#include <string>

#include "engine/WallClock.h"

namespace app {

// The local time the text names, or nothing with `error` set to one line. A time the local
// clocks skip (a daylight-saving gap) is refused, as no clock ever reads it.
std::optional<engine::LocalTime> ParseNow(const std::string& text, std::string& error);

}  // namespace app

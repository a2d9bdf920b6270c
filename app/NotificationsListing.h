// `rampline --notifications`: prints what is scheduled and when, in local time.
#pragma once

#include "AppOptions.h"

namespace app {

// Reads the schedule in the data directory without changing it; returns the exit code.
int ListNotifications(const AppOptions& options);

}  // namespace app

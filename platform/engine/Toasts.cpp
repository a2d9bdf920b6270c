/*
 * Writes each message to the log at info level.
 */
#include "engine/Toasts.h"

#include "engine/Log.h"

namespace engine {

void LoggingToastDisplay::Show(const std::string& message) { Log::Info("Toast: ", message); }

}  // namespace engine

/*
 * Writes the subject and text as one info log line.
 */
#include "engine/Sharing.h"

#include "engine/Log.h"

namespace engine {

void LoggingShareSheet::Share(const ShareMessage& message) {
    Log::Info("Share \"", message.subject, "\": ", message.text);
}

}  // namespace engine

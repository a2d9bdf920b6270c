/*
 * Gives each device service the configuration left empty a fallback, so later engine code can use
 * it without a null check; supplied services are kept.
 */
#include "engine/DeviceServices.h"

namespace engine {

void DeviceServices::FillDefaults() {
    if (!urlOpener) urlOpener = std::make_unique<RefusingUrlOpener>();
    if (!audio) audio = std::make_unique<SilentAudioBackend>();
    if (!clock) clock = std::make_unique<SystemClock>();
    if (!notifications) notifications = std::make_unique<UnshownNotifications>();
    if (!shareSheet) shareSheet = std::make_unique<LoggingShareSheet>();
    if (!toasts) toasts = std::make_unique<LoggingToastDisplay>();
}

}  // namespace engine

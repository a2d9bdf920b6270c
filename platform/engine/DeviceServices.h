// The device's services as the engine reaches them, each behind a small interface so that a
// platform or a test replaces one without touching the others. The engine gives every member
// left empty its default. A service a later module brings (sharing, toasts, ads,
// notifications) joins as one more member here, with a default that works on every device.
#pragma once

#include <memory>

#include "engine/Application.h"
#include "engine/NotificationService.h"
#include "engine/Sharing.h"
#include "engine/Toasts.h"
#include "engine/WallClock.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

struct DeviceServices {
    std::unique_ptr<UrlOpener> urlOpener;    // default: refuses every link and logs it
    std::unique_ptr<AudioBackend> audio;     // default: silent
    std::unique_ptr<Clock> clock;            // default: the system clock
    std::unique_ptr<ShareSheet> shareSheet;  // default: writes the message to the log
    std::unique_ptr<ToastDisplay> toasts;    // default: writes each toast to the log
    // default: keeps the schedule for the run and shows nothing
    std::unique_ptr<NotificationService> notifications;

    // Gives every empty member its default.
    void FillDefaults();
};

}  // namespace engine

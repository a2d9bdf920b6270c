#include "notify/LibnotifyShower.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"

namespace notify {
namespace {

// The comparison relies on the importance values being declared in rising order. Low and whatever
// lies below it become low urgency, the rest normal; critical urgency is not used.
NotifyUrgency UrgencyOf(engine::NotificationImportance importance) {
    return importance <= engine::NotificationImportance::Low ? NOTIFY_URGENCY_LOW : NOTIFY_URGENCY_NORMAL;
}

}  // namespace

LibnotifyShower::LibnotifyShower(std::string appName) : appName_(std::move(appName)) {}

LibnotifyShower::~LibnotifyShower() {
    if (initialised_) notify_uninit();
}

bool LibnotifyShower::SessionBusPresent() {
    // An address that is set but empty counts as none and falls through to the socket check. With
    // XDG_RUNTIME_DIR=/run/user/1000 that looks for /run/user/1000/bus; a relative directory is
    // refused.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return runtime && *runtime == '/' && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored);
}

bool LibnotifyShower::Available() {
    // Without a bus, libnotify would try to launch one on the X display; there is nothing to ask.
    if (!SessionBusPresent()) return false;
    // Kept across calls, so libnotify is initialised once, while a failed attempt is tried again
    // on the next call.
    if (!initialised_) initialised_ = notify_init(appName_.c_str());
    if (!initialised_) return false;
    char *name = nullptr, *vendor = nullptr, *version = nullptr, *protocolVersion = nullptr;
    const bool answered = notify_get_server_info(&name, &vendor, &version, &protocolVersion);
    // The strings belong to the caller. They stay null when the server does not answer, which
    // g_free accepts.
    g_free(name);
    g_free(vendor);
    g_free(version);
    g_free(protocolVersion);
    return answered;
}

std::optional<std::uint32_t> LibnotifyShower::Show(const engine::ScheduledNotification& notification,
                                                   const engine::NotificationChannel& channel) {
    if (!initialised_) return std::nullopt;
    NotifyNotification* shown =
        notify_notification_new(notification.title.c_str(), notification.text.c_str(), appName_.c_str());
    notify_notification_set_app_name(shown, appName_.c_str());
    // The desktop takes the game's name and icon from its entry.
    notify_notification_set_hint_string(shown, "desktop-entry", appName_.c_str());
    notify_notification_set_urgency(shown, UrgencyOf(channel.importance));
    notify_notification_set_category(shown, "x-rampline.reminder");
    GError* error = nullptr;
    std::optional<std::uint32_t> id;
    if (notify_notification_show(shown, &error)) {
        gint desktopId = 0;
        g_object_get(shown, "id", &desktopId, nullptr);
        if (desktopId > 0) id = static_cast<std::uint32_t>(desktopId);
    } else {
        engine::Log::Warning("The desktop did not show a notification: ", error ? error->message : "no reason given");
        g_clear_error(&error);
    }
    g_object_unref(shown);
    return id;
}

void LibnotifyShower::Close(std::uint32_t desktopId) {
    if (!initialised_ || desktopId == 0) return;
    // libnotify closes by the id a notification object carries, so one made for the id reaches
    // a notification shown by an earlier run or by the user timer.
    NotifyNotification* shown = notify_notification_new("", nullptr, nullptr);
    g_object_set(shown, "id", static_cast<gint>(desktopId), nullptr);
    GError* error = nullptr;
    if (!notify_notification_close(shown, &error)) g_clear_error(&error);
    g_object_unref(shown);
}

}  // namespace notify

#include "rewards/LocalNotificationsManager.h"

#include <chrono>

#include "engine/DeviceServices.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/WallClock.h"
#include "i18n/Translate.h"

namespace game {

using engine::Prefs;

void LocalNotificationsManager::Awake() {
    if (instance && instance.get() != this) {
        duplicate_ = true;
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void LocalNotificationsManager::Start() {
    if (duplicate_ || notificationDurations.empty()) return;
    engine::NotificationService& service = *engine::Engine::Get().devices().notifications;
    service.CancelAllDisplayed();
    if (Prefs::HasKey(kScheduledKey)) return;
    // Marked before anything is sent, so a run that stops halfway never sends the series twice.
    Prefs::SetInt(kScheduledKey, 0);
    Prefs::Save();
    service.RegisterChannel({LOCAL_NOTIFICATION_CHANNEL_ID, LOCAL_NOTIFICATION_CHANNEL_TITLE,
                             engine::NotificationImportance::Default, LOCAL_NOTIFICATION_CHANNEL_DESCRIPTION});
    ScheduleSeries();
}

void LocalNotificationsManager::ScheduleSeries() {
    engine::NotificationService& service = *engine::Engine::Get().devices().notifications;
    const int count = static_cast<int>(notificationDurations.size());
    while (scheduledNotifications < count) {
        const int index = scheduledNotifications++;
        service.Schedule(BuildNotification(index, engine::WallClock::Now()));
    }
}

engine::ScheduledNotification LocalNotificationsManager::BuildNotification(int index, engine::TimePoint now) {
    const auto hours = [this](int i) { return std::chrono::hours{notificationDurations[static_cast<std::size_t>(i)]}; };
    engine::ScheduledNotification notification;
    // In the language being played when it is scheduled: the desktop shows it as stored.
    notification.title = i18n::Tr(EntryOr(notificationTitles, randomTitles ? DrawIndex() : index));
    notification.text = i18n::Tr(EntryOr(notificationTexts, randomText ? DrawIndex() : index));
    notification.channelId = LOCAL_NOTIFICATION_CHANNEL_ID;
    // Our series' own timing: each fire time adds only the entry before it to its own, not
    // every earlier entry (24, 48, 72 fire at +24 h, +72 h and +120 h).
    notification.fireTime = now + hours(index) + (index > 0 ? hours(index - 1) : std::chrono::hours{0});
    // Our choice: the one before the last repeats, at its own interval; the last fires once.
    const int count = static_cast<int>(notificationDurations.size());
    if (repeatedNotifications && index + 1 == count - 1) notification.repeatInterval = hours(index);
    return notification;
}

// Our draw over the texts' count leaves out the last entry (with one text it gives 0), for
// titles as for texts.
int LocalNotificationsManager::DrawIndex() const {
    return engine::Random::Range(0, static_cast<int>(notificationTexts.size()) - 1);
}

std::string LocalNotificationsManager::EntryOr(const std::vector<std::string>& list, int index) {
    if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<std::size_t>(index)];
    engine::Log::Warning("notification ", index, " has no title or text in the scene; it is sent without");
    return {};
}

}  // namespace game

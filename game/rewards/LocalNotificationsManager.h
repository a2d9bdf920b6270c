// Reminders to come back: on the first run the game registers its notification channel and
// schedules a fixed series of local notifications, each a set number of hours after that run;
// one of them may repeat. Every start clears the game's notifications showing. The manager
// lives for the whole run; a second one made by a later visit of its scene removes itself.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/NotificationService.h"

namespace game {

class LocalNotificationsManager : public engine::Component {
public:
    static constexpr const char* LOCAL_NOTIFICATION_CHANNEL_ID = "notification_channel_id";
    static constexpr const char* LOCAL_NOTIFICATION_CHANNEL_TITLE = "Get back to the game!";
    static constexpr const char* LOCAL_NOTIFICATION_CHANNEL_DESCRIPTION = "Notification from Game";
    // Present (0) once the series has been scheduled; only its presence counts.
    static constexpr const char* kScheduledKey = "rnd__local__notification__setted";

    static inline engine::Handle<LocalNotificationsManager> instance;

    // Set by the scene. Titles and texts hold at least as many entries as the durations.
    bool randomTitles = false;
    std::vector<std::string> notificationTitles;
    bool randomText = false;
    std::vector<std::string> notificationTexts;
    std::vector<int> notificationDurations;  // hours; one notification each
    bool repeatedNotifications = false;      // the one before the last repeats

    int scheduledNotifications = 0;  // in this run

protected:
    void Awake() override;
    void Start() override;

private:
    void ScheduleSeries();
    // Notification `index` of the series as it is sent, its fire time counted from `now`.
    engine::ScheduledNotification BuildNotification(int index, engine::TimePoint now);
    int DrawIndex() const;
    static std::string EntryOr(const std::vector<std::string>& list, int index);

    bool duplicate_ = false;
};

}  // namespace game

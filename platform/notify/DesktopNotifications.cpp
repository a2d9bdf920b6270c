/*
 * Keeps a stored schedule of reminders and passes each one either to the desktop or to session
 * timers. The constructor opens the store and takes back what the timers held, FrameStart shows
 * what falls due while the game runs, and the destructor arms timers for what remains. A stored
 * timer unit name marks a reminder as handed over, and it is what lets the next start disarm that
 * timer. Reminders that cannot be shown stay in the store.
 */
#include "notify/DesktopNotifications.h"

#include <algorithm>
#include <map>

#include "engine/Log.h"
#include "notify/LibnotifyShower.h"
#include "notify/SystemdUserTimers.h"

namespace notify {
namespace {

constexpr auto kCheckEvery = std::chrono::seconds{1};

// Built afresh from the store at each use, so a channel registered or changed since the last call
// is taken into account.
std::map<std::string, engine::NotificationChannel> ChannelsById(NotificationStore& store) {
    std::map<std::string, engine::NotificationChannel> byId;
    for (auto& channel : store.Channels()) byId.emplace(channel.id, channel);
    return byId;
}

}  // namespace

std::unique_ptr<DesktopNotifications> DesktopNotifications::ForDesktop(const std::filesystem::path& dataDirectory,
                                                                       const std::string& appName) {
    DesktopNotificationsSetup setup;
    setup.storeFile = dataDirectory / kStoreFileName;
    setup.shownFile = ShownList::SessionFile();
    setup.shower = std::make_unique<LibnotifyShower>(appName);
    // The timers get the same shown file as the ShownList of this object, so both refer to one
    // record. The path has to be set before this line.
    setup.timers = std::make_unique<SystemdUserTimers>(appName, setup.shownFile);
    return std::make_unique<DesktopNotifications>(std::move(setup));
}

DesktopNotifications::DesktopNotifications(DesktopNotificationsSetup setup)
    : shower_(std::move(setup.shower)), timers_(std::move(setup.timers)), shownList_(std::move(setup.shownFile)) {
    if (!setup.storeFile.empty()) {
        auto opened = NotificationStore::Open(setup.storeFile);
        store_ = std::move(opened.store);
        if (!store_) {
            engine::Log::Error("Reminders are kept for this run only: ", opened.message);
        } else if (!store_->writable()) {
            engine::Log::Warning("Reminders: ", opened.message);
        } else if (!opened.message.empty()) {
            engine::Log::Warning("The reminder schedule starts afresh: ", opened.message);
        }
    }
    // From here on store_ is set, and the other methods use it without a null check.
    if (!store_) store_ = NotificationStore::OpenInMemory();
    showerReached_ = shower_ && shower_->Available();
    // canShow_ drops to false once a show fails, while showerReached_ keeps the answer from the
    // start, so notifications already on screen can still be closed.
    canShow_ = showerReached_;
    haveTimers_ = timers_ && timers_->Available();

    // The timers handed the schedule when the game last closed give it back: from now on the
    // game shows it, and two copies of one reminder must never appear.
    std::vector<std::string> units;
    for (const StoredNotification& stored : store_->Notifications()) {
        if (stored.timerUnit.empty()) continue;
        units.push_back(stored.timerUnit);
        // Remembers which reminders the timers were responsible for, because the unit name that
        // says so is cleared on the next line.
        heldByTimers_.insert(stored.notification.id);
        store_->SetTimerUnit(stored.notification.id, "");
    }
    if (haveTimers_) timers_->Disarm(units);
    if (!canShow_ && !haveTimers_ && !store_->Notifications().empty()) SayUnshownOnce();
}

// The hand-over runs in the destructor body, while the store and the timers still exist.
DesktopNotifications::~DesktopNotifications() { HandToTimers(); }

void DesktopNotifications::HandToTimers() {
    if (!haveTimers_) return;
    const auto channels = ChannelsById(*store_);
    for (const StoredNotification& stored : store_->Notifications()) {
        auto channel = channels.find(stored.notification.channelId);
        // A reminder whose channel is unknown or switched off gets no timer, as nothing would
        // check the channel again once the game is closed.
        if (channel == channels.end() || channel->second.importance == engine::NotificationImportance::None) continue;
        const std::string unit = timers_->Arm(stored.notification, channel->second);
        // An empty unit name means that no timer was armed, so the reminder stays unmarked and the
        // next start will not count it as held.
        if (!unit.empty()) store_->SetTimerUnit(stored.notification.id, unit);
    }
}

void DesktopNotifications::RegisterChannel(const engine::NotificationChannel& channel) {
    if (channel.id.empty()) {
        engine::Log::Warning("A notification channel needs an id; it was not registered");
        return;
    }
    if (!store_->PutChannel(channel)) engine::Log::Error("Could not save the notification channel \"", channel.id, "\"");
}

// Returns 0 for each refusal and for a failed save. A repeat interval of zero is accepted and
// means a single showing. A reminder that cannot be shown at present is still stored and gets its
// id.
int DesktopNotifications::Schedule(const engine::ScheduledNotification& notification) {
    const auto channels = ChannelsById(*store_);
    if (!channels.contains(notification.channelId)) {
        engine::Log::Warning("No notification channel \"", notification.channelId, "\" is registered; \"",
                             notification.title, "\" was not scheduled");
        return 0;
    }
    if (notification.repeatInterval.count() < 0) {
        engine::Log::Warning("A notification cannot repeat at a negative interval; \"", notification.title,
                             "\" was not scheduled");
        return 0;
    }
    const int id = store_->Add(notification);
    if (id == 0) engine::Log::Error("Could not save the notification \"", notification.title, "\"");
    if (!canShow_ && !haveTimers_) SayUnshownOnce();
    return id;
}

bool DesktopNotifications::Cancel(int id) { return store_->Remove(id); }

void DesktopNotifications::CancelAllScheduled() { store_->RemoveAll(); }

void DesktopNotifications::CancelAllDisplayed() {
    if (!showerReached_) return;  // nothing of this run was shown, and earlier ones stay on record
    std::vector<std::uint32_t> ids = shownList_.Read();
    ids.insert(ids.end(), shownThisRun_.begin(), shownThisRun_.end());
    // Ids shown in this run can be in both lists, and std::unique drops only neighbouring
    // duplicates, hence the sort: 7, 3 and 7 become 3 and 7, and each is closed once.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (std::uint32_t id : ids) shower_->Close(id);
    shownList_.Clear();
    shownThisRun_.clear();
}

std::vector<engine::NotificationChannel> DesktopNotifications::Channels() { return store_->Channels(); }

std::vector<engine::ScheduledNotification> DesktopNotifications::Scheduled() {
    std::vector<engine::ScheduledNotification> scheduled;
    for (StoredNotification& stored : store_->Notifications()) scheduled.push_back(std::move(stored.notification));
    return scheduled;
}

void DesktopNotifications::FrameStart(engine::TimePoint now) {
    // A clock set back counts as a new second, so a check is never held off by it.
    if (checked_ && now >= lastCheck_ && now - lastCheck_ < kCheckEvery) return;
    lastCheck_ = now;
    ShowDue(now);
    checked_ = true;
    // Cleared only after ShowDue has read it. Later checks must show these reminders themselves,
    // including the next repeat of one that a timer has already shown.
    heldByTimers_.clear();
}

void DesktopNotifications::ShowDue(engine::TimePoint now) {
    const auto due = store_->DueBy(now);
    if (due.empty()) return;
    const auto channels = ChannelsById(*store_);
    for (const StoredNotification& stored : due) {
        const engine::ScheduledNotification& n = stored.notification;
        auto channel = channels.find(n.channelId);
        const bool silenced =
            channel == channels.end() || channel->second.importance == engine::NotificationImportance::None;
        if (silenced || heldByTimers_.contains(n.id)) {
            // Nothing is shown, yet the reminder still moves on; left in place, it would be due
            // again at every check.
            Delivered(n, now);
        } else if (canShow_) {
            if (auto desktopId = shower_->Show(n, channel->second)) {
                shownThisRun_.push_back(*desktopId);
                shownList_.Add(*desktopId);
                Delivered(n, now);
            } else {
                // One failure stops further attempts for this run. The reminder is not marked as
                // delivered, so it stays on the schedule, and HandToTimers can pass it on at
                // closing if there are timers.
                canShow_ = false;
                if (!haveTimers_) SayUnshownOnce();
            }
        } else if (!haveTimers_) {
            SayUnshownOnce();
        }
    }
}

void DesktopNotifications::Delivered(const engine::ScheduledNotification& n, engine::TimePoint now) {
    // A reminder without a repeat is finished once delivered and leaves the store.
    if (n.repeatInterval.count() <= 0) {
        store_->Remove(n.id);
        return;
    }
    // Repeats missed while nobody could show them are not made up for: one shows, the next follows.
    const auto interval = std::chrono::duration_cast<engine::TimePoint::duration>(n.repeatInterval);
    // Counts the whole intervals since the fire time, and the extra one lands after now. An hourly
    // reminder due at 10:00 and delivered at 12:30 has missed 2, so it moves to 13:00; delivered
    // at exactly 12:00, it also moves to 13:00. Adding to the old fire time rather than to now
    // keeps the repeats on their original minute.
    const auto missed = (now - n.fireTime) / interval;
    store_->Reschedule(n.id, n.fireTime + (missed + 1) * interval);
}

void DesktopNotifications::SayUnshownOnce() {
    // ShowDue can get here every second while a reminder stays due, so the flag keeps the log to
    // one warning a run.
    if (toldUnshown_) return;
    toldUnshown_ = true;
    engine::Log::Warning("Reminders cannot be shown: there is no desktop notification service and no user session "
                         "of systemd to show them; the schedule is kept");
}

}  // namespace notify

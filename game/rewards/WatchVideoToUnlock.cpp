#include "rewards/WatchVideoToUnlock.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "garage/UpgradeManager.h"
#include "progress/GameEnumsManager.h"
#include "progress/UnlockString.h"

namespace game {

using engine::Prefs;

namespace {

// An empty value reads as absent: the counts start again from the default.
std::string StoredCounts() {
    std::string counts = Prefs::GetString(WatchVideoToUnlock::kCountsKey);
    return counts.empty() ? WatchVideoToUnlock::kDefaultCounts : counts;
}

}  // namespace

const engine::MethodTable& WatchVideoToUnlock::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("WatchVideoSuccessEvent", &WatchVideoToUnlock::WatchVideoSuccessEvent),
    }};
    return table;
}

int WatchVideoToUnlock::VideosNeeded(std::string_view counts, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= counts.size()) return -1;
    const char digit = counts[static_cast<std::size_t>(index)];
    return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}

WatchVideoToUnlock::Counted WatchVideoToUnlock::CountVideo(int index) {
    std::string counts = StoredCounts();
    const int needed = VideosNeeded(counts, index);
    if (needed <= 0) return {needed, false};
    const int left = needed - 1;
    counts[static_cast<std::size_t>(index)] = static_cast<char>('0' + left);
    std::vector<engine::PreferencesStore::Write> writes{{kCountsKey, counts}};
    if (left == 0) {
        // The whole unlock string in the same transaction as the digit, never one character
        // at a time, so a crash cannot leave the vehicle half unlocked or the string cut short.
        auto unlocks = UnlockString::WithUnlocked(GameEnumsManager::VehiclesUnlocked(), index);
        if (unlocks) writes.push_back({GameEnumsManager::kVehicleKey, *unlocks});
    }
    if (!Prefs::SetAll(writes)) {
        engine::Log::Warning("the video for vehicle ", index, " could not be counted: ", Prefs::writeProblemMessage());
        return {needed, false};
    }
    return {left, left == 0};
}

void WatchVideoToUnlock::OnEnable() {
    instance = this;
    if (Prefs::GetString(kCountsKey).empty()) Prefs::SetString(kCountsKey, kDefaultCounts);
    videoIndex = UpgradeManager::carIndex;
    UpgradeWatchVideoCount = StoredCounts();
    videosCount = VideosNeeded(UpgradeWatchVideoCount, videoIndex);
    ShowCount();
}

void WatchVideoToUnlock::WatchVideoSuccessEvent() {
    const Counted counted = CountVideo(videoIndex);
    videosCount = counted.videosLeft;
    UpgradeWatchVideoCount = StoredCounts();
    if (counted.unlocked) {
        engine::Log::Info("vehicle ", videoIndex, " unlocked by videos");
        // The garage puts the select button where the buy and watch-video buttons were.
        if (auto* garage = UpgradeManager::_instance.get()) garage->CarUnlockCheck(videoIndex);
    }
    ShowCount();
}

// A vehicle the videos cannot unlock shows 0 rather than a negative count.
void WatchVideoToUnlock::ShowCount() {
    if (auto* text = videosCountText.get()) text->text = std::to_string(std::max(videosCount, 0));
}

}  // namespace game

// The video unlock of vehicles, on the carousel garage's watch-video button: each completed
// rewarded video takes one off the number of videos a locked vehicle still needs, and the last
// one unlocks it. The counts are one decimal digit per vehicle index under "watchVideoToUnlock".
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace game {

class WatchVideoToUnlock : public engine::Component {
public:
    static constexpr const char* kCountsKey = "watchVideoToUnlock";
    // Vehicle 0 needs none, vehicle 1 three, then 4, 5, 6, 7, 8, 8, 9, 8 for vehicles 2 to 9.
    static constexpr const char* kDefaultCounts = "0345678898";

    static inline engine::Handle<WatchVideoToUnlock> instance;  // the one enabled last

    int videoIndex = 0;                  // the vehicle the videos count for
    std::string UpgradeWatchVideoCount;  // the stored counts as last read
    int videosCount = 0;                 // videos still needed for videoIndex
    engine::Handle<engine::Text> videosCountText;

    // One completed video for videoIndex.
    void WatchVideoSuccessEvent();

    // The videos `counts` says vehicle `index` still needs: its digit, or -1 where it has no
    // digit (another character, or past the end of the string), so that vehicle gains nothing.
    static int VideosNeeded(std::string_view counts, int index);

    struct Counted {
        int videosLeft = -1;    // after this video; the count unchanged when nothing was stored
        bool unlocked = false;  // this video was the last one: the vehicle is now unlocked
    };
    // Counts one video for `index` in the store: the new digit, and with the last video the
    // vehicle's unlock, in one transaction. Also what a video pays once the garage has closed.
    static Counted CountVideo(int index);

    const engine::MethodTable& Methods() const override;

protected:
    void OnEnable() override;

private:
    void ShowCount();
};

}  // namespace game

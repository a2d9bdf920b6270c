// A page's rewarded video: its watch-video button asks the ad mediator for a video, and the
// mediator's report of a completed one pays the reward of this page's kind. The component
// created last is the one that pays (`instance`), so each scene pays with its own settings.
//
// A request stays open until one completion settles it: a report that arrives twice, or
// without a request, pays nothing. A report that arrives after the page asking for it has
// closed pays into the store what was asked for, and says so in the log.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "rewards/RewardType.h"

namespace game {

class RewardedAds : public engine::Component {
public:
    static constexpr const char* kCoinsAddedToast = " Coins added Successfully.";

    static inline engine::Handle<RewardedAds> instance;

    RewardType rewardtype = RewardType::coins;
    int videoRewardCoins = 100;  // for coins and doublesCoins; lcFourTimesScore writes the amount paid

    // The watch-video button.
    void ShowRewardedAds();
    // Pays the open request with this component's settings.
    void VideoComplete();

    // The ad mediator's report of a completed video: paid by `instance`, or into the store
    // when no page is there to take it.
    static void DeliverCompletedVideo();
    // A video has been asked for and not yet paid.
    static bool requestOpen();

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
};

}  // namespace game

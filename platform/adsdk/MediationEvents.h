// The notifications of the mediation network, one event each, raised on the main thread on a
// frame after the call or tap that caused them.
#pragma once

#include <string>

#include "adsdk/AdEvent.h"
#include "adsdk/AdTypes.h"

namespace adsdk {

// A rewarded placement: what watching one of its videos to the end pays.
struct RewardPlacement {
    std::string name = "DefaultRewardedVideo";
    std::string rewardName = "Reward";
    int rewardAmount = 1;
};

struct MediationEvents {
    // Rewarded videos. The network loads them itself: availability turns true when one is
    // loaded and false when it starts showing.
    AdEvent<bool> rewardedVideoAvailabilityChanged;
    AdEvent<> rewardedVideoOpened;
    AdEvent<> rewardedVideoStarted;
    AdEvent<> rewardedVideoEnded;                     // watched to the end
    AdEvent<RewardPlacement> rewardedVideoRewarded;   // once per video watched to the end
    AdEvent<> rewardedVideoClosed;
    AdEvent<AdError> rewardedVideoShowFailed;
    AdEvent<RewardPlacement> rewardedVideoClicked;

    // Interstitials, loaded on request.
    AdEvent<> interstitialReady;
    AdEvent<AdError> interstitialLoadFailed;
    AdEvent<> interstitialOpened;
    AdEvent<> interstitialShowSucceeded;
    AdEvent<AdError> interstitialShowFailed;
    AdEvent<> interstitialClicked;
    AdEvent<> interstitialClosed;

    // Banners. A tap opens the advertised game's link and so leaves the game; the desktop has
    // no in-game screen for a banner to present, so the two screen events are never raised.
    AdEvent<> bannerLoaded;
    AdEvent<AdError> bannerLoadFailed;
    AdEvent<> bannerClicked;
    AdEvent<> bannerScreenPresented;
    AdEvent<> bannerScreenDismissed;
    AdEvent<> bannerLeftApplication;
};

}  // namespace adsdk

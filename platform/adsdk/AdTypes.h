// The vocabulary both simulated ad networks share: the kinds of ad, where a banner sits, and
// the error a failed load or show reports.
#pragma once

#include <string>

namespace adsdk {

enum class AdKind { Interstitial = 0, Rewarded = 1, Banner = 2 };
inline constexpr int kAdKindCount = 3;

enum class BannerPosition { Top, Bottom };

struct AdError {
    int code = 0;
    std::string description;

    // The codes a simulated network reports.
    static constexpr int kNotInitialised = 1;
    static constexpr int kNoFill = 2;          // the network had no ad to give
    static constexpr int kNetworkError = 3;    // the load failed on its way
    static constexpr int kNotReady = 4;        // shown before an ad was loaded
    static constexpr int kAnotherAdShowing = 5;
};

const char* KindName(AdKind kind);

}  // namespace adsdk

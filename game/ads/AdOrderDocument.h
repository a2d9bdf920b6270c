// The ad-order document: which networks serve interstitials and rewarded videos, in which
// order, and how many shows each gets before the next takes over. Read value by value with the
// remote documents' rule: the first value that is missing or does not convert ends the read,
// what was read before it stands and the rest keeps its old contents.
//
//   <Tallowfinch>
//     <AdNetworkPriority interstitialPriority="3_2" rewardedPriority="2_3"
//                        interstitialAdInterval="2" rewardedAdInterval="1"/>
//   </Tallowfinch>
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "remoteconfig/DocumentRead.h"

namespace game {

inline constexpr const char* kAdOrderRoot = "Tallowfinch";
inline constexpr const char* kAdOrderFileName = "adorder.xml";

// The network codes of the priority lists.
inline constexpr int kAdMobNetwork = 1;     // no adapter: choosing it only writes a log line
inline constexpr int kPlatformNetwork = 2;  // PlatformAdsController
inline constexpr int kIronsourceNetwork = 3;  // IronsourceController

struct AdOrder {
    std::string interstitialAdNetworkPriority;
    std::string rewardedAdNetworkPriority;
    std::int32_t interstitialAdNetworkInterval = 0;
    std::int32_t rewardedAdNetworkInterval = 0;
    std::vector<float> interstitialAdNetworkPriorityArray;
    std::vector<float> rewardedAdNetworkPriorityArray;
};

// Reads `text` into `order` and says what it took and where and why it stopped (the record
// the lint tool prints); fields after a stop keep what they held.
DocumentRead ReadAdOrder(std::string_view text, AdOrder& order);

}  // namespace game

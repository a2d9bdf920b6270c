// libFuzzer entry for the ad-order document:
//   build-fuzz/tests/game/ads/ad_order_fuzz assets/confighost
// All six values are accounted for in the record, and a list that was split holds one number
// for each piece of the text it came from.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdOrderDocument.h"

namespace {

bool HoldsEveryPiece(const std::string& text, const std::vector<float>& list) {
    return list.size() == static_cast<std::size_t>(std::count(text.begin(), text.end(), '_')) + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::AdOrder order;
    const game::DocumentRead record =
        game::ReadAdOrder(std::string_view(reinterpret_cast<const char*>(data), size), order);
    const int accounted = record.count() + static_cast<int>(record.notRead.size()) + (record.problem ? 1 : 0);
    if (accounted != 6 || record.complete() != (record.count() == 6)) std::abort();
    if (record.count() >= 5 && !HoldsEveryPiece(order.interstitialAdNetworkPriority, order.interstitialAdNetworkPriorityArray))
        std::abort();
    if (record.count() == 6 && !HoldsEveryPiece(order.rewardedAdNetworkPriority, order.rewardedAdNetworkPriorityArray))
        std::abort();
    if (record.problem) (void)record.problem->Describe();
    return 0;
}

#include "adsdk/HouseAd.h"

namespace adsdk {

void HouseAdRotation::Set(std::vector<HouseAd> ads) {
    ads_ = std::move(ads);
    next_ = 0;
}

HouseAd HouseAdRotation::Next() {
    if (ads_.empty()) return BuiltIn();
    HouseAd ad = ads_[next_ % ads_.size()];
    next_ = (next_ + 1) % ads_.size();
    return ad;
}

HouseAd HouseAdRotation::BuiltIn() {
    return {"Rampline", "Ramps, loops and a clock to beat", "", "", {0.3f, 0.34f, 0.42f, 1}};
}

}  // namespace adsdk

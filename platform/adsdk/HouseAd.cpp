/*
 * Hands out house ads in turn, wrapping at the end of the list, after clearing image names that
 * could act as paths.
 */
#include "adsdk/HouseAd.h"

#include <algorithm>

#include "engine/Log.h"

namespace adsdk {
namespace {

bool IsPlainTextureName(const std::string& name) {
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    };
    // "card_1.png" passes; "../card" fails on its leading dot, "art/card" on the slash.
    return !name.empty() && name.front() != '.' && std::all_of(name.begin(), name.end(), plain);
}

}  // namespace

void HouseAdRotation::Set(std::vector<HouseAd> ads) {
    for (HouseAd& ad : ads) {
        if (ad.image.empty() || IsPlainTextureName(ad.image)) continue;
        engine::Log::Warning("House ad \"", ad.name, "\": image \"", ad.image,
                             "\" is not a plain texture name; showing its colour instead");
        ad.image.clear();
    }
    ads_ = std::move(ads);
    // With next_ at 5, a new list of 3 goes on at index 2. An empty list resets to 0, avoiding a
    // modulo by zero.
    next_ = ads_.empty() ? 0 : next_ % ads_.size();
}

HouseAd HouseAdRotation::Next() {
    if (ads_.empty()) return BuiltIn();
    HouseAd ad = ads_[next_ % ads_.size()];
    next_ = (next_ + 1) % ads_.size();
    return ad;
}

HouseAd HouseAdRotation::BuiltIn() {
    return {"More games", "New games are on their way", "", "", {0.3f, 0.34f, 0.42f, 1}};
}

}  // namespace adsdk

// What a simulated ad advertises: one of the maker's games. Whoever configures the network
// gives the list; an empty list shows a built-in card for this game itself.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace adsdk {

struct HouseAd {
    std::string name;
    std::string tagline;
    std::string image;                            // texture name; empty shows `panel` with the name's initial
    std::string link;                             // opened by the install button; empty hides the button
    engine::Color panel{0.28f, 0.32f, 0.4f, 1};   // the artwork's colour when there is no image
};

// The ads in turn, one per show, starting from the first.
class HouseAdRotation {
public:
    // The list may come from a downloaded document, so an image that is not a plain texture
    // name (a path, "..") is dropped with a warning and the ad shows its coloured panel.
    void Set(std::vector<HouseAd> ads);
    HouseAd Next();

    static HouseAd BuiltIn();

private:
    std::vector<HouseAd> ads_;
    std::size_t next_ = 0;
};

}  // namespace adsdk

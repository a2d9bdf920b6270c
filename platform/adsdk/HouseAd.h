// What a simulated ad advertises: one of the maker's games. Whoever configures the network
// gives the list; an empty list shows a built-in card with nothing to install.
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
    // A picture the game saved itself (a downloaded card), drawn instead of `image`; set by
    // code, never read from a document, so it is not held to the texture-name rule.
    std::string imageFile = {};
};

// The ads in turn, one per show, starting from the first.
class HouseAdRotation {
public:
    // The list may come from a downloaded document, so an image that is not a plain texture
    // name (a path, "..") is dropped with a warning and the ad shows its coloured panel.
    // A new list (the same games with their pictures arrived) goes on from the turn reached.
    void Set(std::vector<HouseAd> ads);
    HouseAd Next();

    static HouseAd BuiltIn();

private:
    std::vector<HouseAd> ads_;
    std::size_t next_ = 0;
};

}  // namespace adsdk

// The colours and stacking of the simulated ads' pages. The defaults are neutral greys; the
// game passes its palette in through AdScreen::SetLook.
#pragma once

#include "engine/Math.h"

namespace adsdk {

struct AdLook {
    engine::Color backdrop{0.04f, 0.04f, 0.05f, 0.96f};  // covers the page under the ad
    engine::Color card{0.15f, 0.15f, 0.17f, 1};
    engine::Color text{0.96f, 0.96f, 0.96f};
    engine::Color mutedText{0.7f, 0.7f, 0.74f};
    engine::Color accent{0.3f, 0.55f, 0.95f};             // the install button and the video's progress
    engine::Color accentText{1, 1, 1};
    engine::Color control{0.26f, 0.26f, 0.29f, 0.95f};    // the close button, the badge, the progress track
    float cornerRadius = 24;
    int sortingOrder = 1050;  // above every page and the save banner, below the share sheet and toasts
};

}  // namespace adsdk

// The objects of a full-screen ad page and of a banner, on the 1280x720 reference canvas.
#pragma once

#include <string>

#include "adsdk/AdLook.h"
#include "adsdk/AdPage.h"
#include "adsdk/AdScreen.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace adsdk {

struct AdPageParts {
    engine::GameObject* root = nullptr;
    AdPage* page = nullptr;
    engine::Button* close = nullptr;
    engine::Button* install = nullptr;  // null when the ad has no link
};

AdPageParts BuildAdPage(engine::GameObject& parent, const AdPresentation& presentation, const AdLook& look);

// The whole strip is the button.
engine::Button& BuildBanner(engine::GameObject& parent, BannerPosition position, const HouseAd& ad, const AdLook& look);

}  // namespace adsdk

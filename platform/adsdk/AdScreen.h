// Where the simulated networks show their ads: a canvas of its own that survives scene loads
// and sorts above every page. One full-screen ad at a time; while it shows, its backdrop takes
// every tap, so nothing below it can be pressed, and it takes the back key (Escape), which
// closes it once its close button shows. The game's time scale is left alone: pausing
// the game for an ad is the adapters' choice. Banners sit at the top or bottom edge and leave
// the rest of the screen to the game.
//
// A full-screen ad is a house ad for one of the maker's games: artwork (an image by texture
// name, or a coloured panel with the name's initial), the name, a tagline and an install
// button that opens the game's link through the engine's link opener. An interstitial offers
// its close button after a countdown; a rewarded video fills a progress bar and counts as
// watched only at its end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "adsdk/AdLook.h"
#include "adsdk/AdTypes.h"
#include "adsdk/HouseAd.h"
#include "engine/EngineSystem.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "i18n/Translate.h"

namespace adsdk {

struct AdPresentation {
    AdKind kind = AdKind::Interstitial;  // Interstitial or Rewarded
    HouseAd ad;
    std::string badge = i18n::N_("Ad");
    float closeDelaySeconds = 3;
    float videoSeconds = 15;
    std::function<void()> onInstall;                 // after the link went to the link opener
    std::function<void()> onVideoEnd;                // a rewarded video was watched to its end
    std::function<void(bool watchedToEnd)> onClosed; // the player closed the ad
};

class AdScreen : public engine::EngineSystem {
public:
    // The engine's one screen, made on first use.
    static AdScreen& Get();

    void SetLook(const AdLook& look);
    const AdLook& look() const { return look_; }

    // Shows a full-screen ad; false, showing nothing, while another one is up.
    bool Present(AdPresentation presentation);
    bool showing() const;
    // How many interstitials have been put up since the engine started, so a page can tell
    // whether one came up while it was open.
    std::uint64_t interstitialsPresented() const { return interstitialsPresented_; }

    void ShowBanner(BannerPosition position, const HouseAd& ad, std::function<void()> onClick);
    void HideBanner(BannerPosition position);
    bool bannerShown(BannerPosition position) const;

    void FrameStart() override;

    // Object names, for the game's tests and for pressing through the harness.
    static constexpr const char* kCanvasName = "AdCanvas";
    static constexpr const char* kPageName = "AdPage";
    static constexpr const char* kCloseButtonName = "AdCloseBtn";
    static constexpr const char* kInstallButtonName = "AdInstallBtn";
    static const char* BannerName(BannerPosition position);

private:
    engine::GameObject& Root();
    void Install(const HouseAd& ad, const std::function<void()>& then);
    void Close();

    AdLook look_;
    engine::Handle<engine::GameObject> root_;
    engine::Handle<engine::GameObject> pages_;    // drawn above the banners
    engine::Handle<engine::GameObject> banners_;
    engine::Handle<engine::GameObject> page_;
    engine::Handle<engine::GameObject> banner_[2];
    AdPresentation current_;
    std::uint64_t interstitialsPresented_ = 0;
};

}  // namespace adsdk

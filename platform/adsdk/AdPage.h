// The running part of a shown ad: counts the ad's time on unscaled time (the game may pause
// its own) while the window has the focus (a video left in the background waits), shows the
// close button once the close delay has passed, and fills a rewarded video's progress,
// reporting its end once. AdScreen builds the page and owns what a close means.
#pragma once

#include <functional>

#include "adsdk/AdTypes.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Graphic.h"

namespace adsdk {

class AdPage : public engine::Component {
public:
    AdKind kind = AdKind::Interstitial;
    float closeDelaySeconds = 3;
    float videoSeconds = 15;
    std::function<void()> onVideoEnd;  // rewarded only, once

    engine::Handle<engine::GameObject> countdownPanel;  // shown until the close button shows
    engine::Handle<engine::Text> countdown;             // "Close in 3"
    engine::Handle<engine::GameObject> closeButton;
    engine::Handle<engine::Image> progress;       // rewarded: the video's progress bar (filled)
    engine::Handle<engine::Text> progressLabel;   // rewarded: "Reward in 12 s", then "Reward earned"
    engine::Color earnedColor = engine::Color::White();  // the label's colour once earned

    bool watchedToEnd() const { return watchedToEnd_; }
    bool closable() const { return elapsed_ >= closeDelaySeconds; }

    // Shows the parts as they stand after `elapsed_` seconds.
    void Refresh();

protected:
    void Update() override;

private:
    float elapsed_ = 0;
    bool watchedToEnd_ = false;
};

}  // namespace adsdk

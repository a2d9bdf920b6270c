// The adapter of the mediation network (network code 3): initialises it with the mediator's
// app key, shows interstitials and rewarded videos on request, and reports a rewarded video
// watched to the end to the mediator. Added by AdsController to its own object.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class AdsController;

class IronsourceController : public engine::Component {
public:
    std::string adUnitID;  // the app key, copied from the mediator when the adapter starts
    engine::Handle<AdsController> adscntrl;

    void InitializeAds();
    void ShowInterstitial();
    void ShowRewarded();
    void LoadInterstitial();
    void ShowBanner();
    void HideBanner();
    void OnVideoComplete();

    const engine::MethodTable& Methods() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Subscribe();
    void Unsubscribe();

    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace game

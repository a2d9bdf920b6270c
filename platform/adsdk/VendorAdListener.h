// What the vendor ad network tells its listeners, on the main thread on a frame after the
// call or tap that caused it. A listener destroyed without being removed is skipped.
#pragma once

#include <string>

#include "engine/Handle.h"

namespace adsdk {

enum class ShowResult { Failed, Skipped, Finished };

class VendorAdListener {
public:
    virtual ~VendorAdListener() = default;

    virtual void OnAdReady(const std::string& placementId) = 0;
    virtual void OnAdError(const std::string& message) = 0;
    virtual void OnAdStart(const std::string& placementId) = 0;
    // Failed: it could not be shown. Skipped: a rewarded video closed before its end.
    // Finished: an interstitial closed, or a rewarded video watched to its end.
    virtual void OnAdFinish(const std::string& placementId, ShowResult result) = 0;

    const engine::Lifetime& listenerLifetime() const { return lifetime_; }

private:
    engine::Lifetime lifetime_;
};

}  // namespace adsdk

/*
 * Turns an ad kind into lower-case words for messages, with "ad" for unlisted values.
 */
#include "adsdk/AdTypes.h"

namespace adsdk {

const char* KindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded video";
        case AdKind::Banner: return "banner";
    }
    return "ad";
}

}  // namespace adsdk

/*
 * Turns finished rewarded videos into rewards. ShowRewardedAds notes the terms in one request
 * shared by all buttons, then asks for an ad. DeliverCompletedVideo hands a completion to the live
 * instance's VideoComplete, or settles it from the request when no instance is left. Both paths go
 * through TakeRequest first, so one press pays at most once.
 */
#include "rewards/RewardedAds.h"

#include <optional>
#include <string>

#include "ads/AdsController.h"
#include "engine/Log.h"
#include "gameplay/InGameManager.h"
#include "ui/SoundManager.h"
#include "progress/Coins.h"
#include "remoteconfig/Gameconfigs.h"
#include "rewards/RewardHooks.h"
#include "rewards/RewardPayout.h"
#include "rewards/WatchVideoToUnlock.h"

namespace game {

using engine::Log;

namespace {

// What the open request asked for, kept apart from the page so that a completion reported
// after the page has closed is still paid.
struct Request {
    // Only this flag says whether the rest counts; the other fields keep their old values after
    // the request is taken.
    bool open = false;
    RewardType type = RewardType::coins;
    int coins = 0;         // the coin kinds: the amount
    int videoIndex = -1;   // watchVideoToUnlockUpgrade: the vehicle
};
Request request;

// Closes the request and tells whether it was open, so a second completion gets false. Type, coins
// and index stay readable, which DeliverCompletedVideo relies on.
bool TakeRequest() {
    if (!request.open) return false;
    request.open = false;
    return true;
}

void ToastCoins(int amount) { ShowRewardToast(std::to_string(amount) + RewardedAds::kCoinsAddedToast); }

const char* PageName(Pagetype page) {
    switch (page) {
        case Pagetype::none: return "none";
        case Pagetype::menu: return "menu";
        case Pagetype::levelselection: return "levelselection";
        case Pagetype::upgrade: return "upgrade";
        case Pagetype::playarea: return "playarea";
        case Pagetype::levelcomplete: return "levelcomplete";
        case Pagetype::levelfail: return "levelfail";
        case Pagetype::pause: return "pause";
    }
    return "unknown";
}

// The hook may be unset, and calling an empty std::function throws, so it is tested first. Unset
// and no open page both give nullopt.
std::optional<int> LevelCompleteOfferCoins() {
    const RewardHooks& hooks = RewardHooks::Get();
    return hooks.levelCompleteOfferCoins ? hooks.levelCompleteOfferCoins() : std::nullopt;
}

// The amount as known now: 100 coins doubled give 200, with the sum capped instead of overflowing.
// The level-complete kind takes the open page's offer and falls back to the button's own coins.
int CoinsFor(RewardType type, int videoRewardCoins) {
    switch (type) {
        case RewardType::doublesCoins: return SaturatingAdd(videoRewardCoins, videoRewardCoins);
        case RewardType::lcFourTimesScore: return LevelCompleteOfferCoins().value_or(videoRewardCoins);
        default: return videoRewardCoins;
    }
}

}  // namespace

const engine::MethodTable& RewardedAds::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("ShowRewardedAds", &RewardedAds::ShowRewardedAds),
        engine::Method("VideoComplete", &RewardedAds::VideoComplete),
    }};
    return table;
}

bool RewardedAds::requestOpen() { return request.open; }

// The last one to awake wins, so with several buttons alive the instance need not be the one
// pressed.
void RewardedAds::Awake() { instance = this; }

void RewardedAds::ShowRewardedAds() {
    Log::Info("rewardedAds Btn Clicked");
    SoundManager::Click();
    // The terms come from the instance, since that is the object whose VideoComplete will run; the
    // pressed button serves only when there is none.
    const RewardedAds& payer = instance ? *instance : *this;
    // Filled in before the ad is asked for, so even an immediate completion finds it open. It
    // replaces a request still open from an earlier press.
    request = {true, payer.rewardtype, CoinsFor(payer.rewardtype, payer.videoRewardCoins), -1};
    if (payer.rewardtype == RewardType::watchVideoToUnlockUpgrade && WatchVideoToUnlock::instance) {
        request.videoIndex = WatchVideoToUnlock::instance->videoIndex;
    }
    if (AdsController::instance) AdsController::instance->ShowRewardedAd();
}

// The request only opens the gate here: kind and amount are read from this component. Cases that
// break have coins to pay and reach the last line; cases that return pay none there.
void RewardedAds::VideoComplete() {
    if (!TakeRequest()) {
        Log::Warning("a rewarded video completed without an open request; nothing is paid");
        return;
    }
    Log::Info("reward type in video completed condition::", RewardTypeName(rewardtype));
    int paid = 0;
    switch (rewardtype) {
        case RewardType::coins:
            Log::Info("reward type::", RewardTypeName(rewardtype));
            paid = videoRewardCoins;
            break;
        case RewardType::doublesCoins:
            Log::Info("reward type::", RewardTypeName(rewardtype), "page type::",
                      Gameconfigs::instance ? PageName(Gameconfigs::instance->pagetype) : "none");
            paid = CoinsFor(rewardtype, videoRewardCoins);
            break;
        case RewardType::getfullnitro:
            Log::Info("reward type::", RewardTypeName(rewardtype), "give full nitro here");
            return;
        case RewardType::extraLives:
            Log::Info("reward type::", RewardTypeName(rewardtype), "give extra lives here");
            if (auto* run = InGameManager::instance.get()) run->PreLevelFailSuccessEvent();
            return;
        case RewardType::lcFourTimesScore: {
            // Asked again now, as the page may have closed during the video; without an offer
            // nothing is paid.
            const std::optional<int> offered = LevelCompleteOfferCoins();
            if (!offered) return;
            videoRewardCoins = *offered;
            paid = videoRewardCoins;
            if (const auto& close = RewardHooks::Get().closeLevelCompleteOffer) close();
            break;
        }
        case RewardType::watchVideoToUnlockUpgrade:
            if (auto* unlock = WatchVideoToUnlock::instance.get()) unlock->WatchVideoSuccessEvent();
            return;
        default:
            Log::Info("nothing...Give the reward type to get reward");
            return;
    }
    // The toast depends on the coins having been stored, so the player is not told of coins the
    // store refused.
    if (PayCoinsInPages(paid)) ToastCoins(paid);
}

void RewardedAds::DeliverCompletedVideo() {
    if (auto* ads = instance.get()) {
        // VideoComplete takes the request itself; taking it here first would make it refuse the
        // payment.
        ads->VideoComplete();
        return;
    }
    if (!TakeRequest()) {
        Log::Warning("a rewarded video completed without an open request; nothing is paid");
        return;
    }
    switch (request.type) {
        case RewardType::coins:
        case RewardType::doublesCoins:
        case RewardType::lcFourTimesScore:
            // Pays the amount fixed at the press, since the component that held it is gone. Plain
            // PayCoins, with no balance on a page to refresh.
            if (PayCoins(request.coins)) {
                Log::Info("the page of a rewarded video had closed: ", request.coins, " coins paid into the store");
            }
            return;
        case RewardType::watchVideoToUnlockUpgrade:
            // The index is still -1 when no WatchVideoToUnlock existed at the press; then there is
            // no vehicle to count for.
            if (request.videoIndex >= 0) {
                WatchVideoToUnlock::CountVideo(request.videoIndex);
                Log::Info("the garage had closed: the video counted for vehicle ", request.videoIndex);
            }
            return;
        default:
            Log::Info("the page of a rewarded video had closed: its ", RewardTypeName(request.type),
                      " reward is gone with it");
            return;
    }
}

}  // namespace game

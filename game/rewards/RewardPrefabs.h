// The rewards' prefabs, which a page's scene builder places on its canvas: the daily-bonus
// popup, the social rewards popup, a rewarded-video button and the video-unlock button.
// Positions and sizes are in units of the 1280x720 reference canvas.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "rewards/DailyBonusController.h"
#include "rewards/RewardPopup.h"
#include "rewards/RewardType.h"
#include "rewards/RewardedAds.h"
#include "rewards/WatchVideoToUnlock.h"

namespace game::rewards {

// The controller (object "DailyBonus") and its popup ("DailyBonusPopup", closed): day slots
// "Day1".."Day7" with their rewards (the economy's), each with a "CollectBtn" shown on the day it is due,
// the "TOMORROW" banners, the claimed panel ("DailyRewardClaimed", "ClaimedOkBtn") and a
// close button ("DailyBonusCloseBtn").
DailyBonusController& BuildDailyBonusPopup(engine::GameObject& canvas);

// "RewardsPopup", closed: the four social buttons "FbLike", "Subscribe", "Instagram" and
// "Twitter" with their amounts (the economy's), and "CloseBtn".
RewardPopup& BuildSocialRewardsPopup(engine::GameObject& canvas);

// A button that asks for a rewarded video paying `type`; `coins` is its videoRewardCoins.
RewardedAds& BuildRewardedVideoButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                                      RewardType type, int coins, engine::Vec2 anchor, engine::Vec2 position,
                                      engine::Vec2 size = {300, 72});

// The carousel's watch-video button ("watchVideoToUnlocKBtn"): a rewarded video that counts
// towards the browsed vehicle, with the videos still needed ("VideosCountText").
WatchVideoToUnlock& BuildVideoUnlockButton(engine::GameObject& parent, engine::Vec2 anchor, engine::Vec2 position);

}  // namespace game::rewards

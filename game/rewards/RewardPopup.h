// The social rewards popup: coins, once each, for following the game's four social pages.
// A button opens its page and pays at once (the game cannot see whether the player really
// follows), then hides for good; its key holds "true" from then on.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

class RewardPopup : public engine::Component {
public:
    static constexpr const char* isFbLiked = "isFBLiked";
    static constexpr const char* isSubscribed = "isSubscribed";
    static constexpr const char* isInstagramFollowed = "isInstagram";
    static constexpr const char* isTwitterFollowed = "isTwitterFollowed";

    // The Facebook like, the YouTube subscription, the Instagram follow, the Twitter follow.
    std::array<int, 4> SocialAmounts{250, 250, 250, 250};
    engine::Handle<engine::GameObject> FbLikeText, SubscribeText, instagramText, twitterText;
    engine::Handle<engine::GameObject> fbLikeBtn, subscribeBtn, instagramBtn, twitterBtn;
    std::string FBPageLink, YoutubeChannelLink, InstaPageLink, twitterPageLink;
    std::vector<engine::Handle<engine::GameObject>> AllBottomBtns;  // one of them pulses

    void OnButtonClicked(std::string BtnName);
    void TweenRandomButtons();

    const engine::MethodTable& Methods() const override;

protected:
    void Start() override;

private:
    // Opens the page and pays the action once: a key already "true" pays nothing.
    void Reward(const std::string& link, const char* key, int amount, engine::GameObject* button);
};

}  // namespace game

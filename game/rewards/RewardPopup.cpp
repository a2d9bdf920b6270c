/*
 * Fills and runs the social popup. Start writes the amounts and hides the buttons whose reward was
 * taken; a tap comes back by name through OnButtonClicked to Reward, which opens the page and
 * stores the payment. The stored key of each action links one session to the next: Taken reads it,
 * Reward writes it.
 */
#include "rewards/RewardPopup.h"

#include <string_view>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/ui/Graphic.h"
#include "progress/GameEnumsManager.h"
#include "rewards/RewardPayout.h"
#include "tween/Tween.h"

namespace game {

using engine::Prefs;

namespace {

constexpr const char* kTaken = "true";

// The comparison is exact, so a stored text other than "true" counts as not yet taken.
bool Taken(const char* key) { return Prefs::GetString(key) == kTaken; }

void WriteAmount(engine::GameObject* holder, int amount) {
    if (!holder) return;
    if (auto* text = holder->GetComponentInChildren<engine::Text>(true)) text->text = std::to_string(amount);
}

// Hides but never shows: with `hide` false the button keeps the state it already had.
void HideIf(engine::GameObject* button, bool hide) {
    if (button && hide) button->SetActive(false);
}

}  // namespace

const engine::MethodTable& RewardPopup::Methods() const {
    // Invoke and the prefab's button bindings use these names as text, so renaming one means
    // changing it there too.
    static const engine::MethodTable table{{
        engine::Method("OnButtonClicked", &RewardPopup::OnButtonClicked),
        engine::Method("TweenRandomButtons", &RewardPopup::TweenRandomButtons),
    }};
    return table;
}

void RewardPopup::Start() {
    WriteAmount(FbLikeText.get(), SocialAmounts[0]);
    WriteAmount(SubscribeText.get(), SocialAmounts[1]);
    WriteAmount(instagramText.get(), SocialAmounts[2]);
    WriteAmount(twitterText.get(), SocialAmounts[3]);
    Invoke("TweenRandomButtons", 1.0f);
    HideIf(fbLikeBtn.get(), Taken(isFbLiked));
    HideIf(subscribeBtn.get(), Taken(isSubscribed));
    HideIf(instagramBtn.get(), Taken(isInstagramFollowed));
    HideIf(twitterBtn.get(), Taken(isTwitterFollowed));
}

void RewardPopup::TweenRandomButtons() {
    if (AllBottomBtns.empty()) return;
    // The index must stay below the size: four buttons allow 0 to 3.
    engine::GameObject* button = AllBottomBtns[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(AllBottomBtns.size())))].get();
    if (!button) return;
    tween::ScaleTo(*button, tween::Axes().X(1.08f).Y(1.08f), tween::Args().Time(0.25f).Loop(tween::LoopType::loop));
}

void RewardPopup::OnButtonClicked(std::string BtnName) {
    if (BtnName == "FbLike") Reward(FBPageLink, isFbLiked, SocialAmounts[0], fbLikeBtn.get());
    if (BtnName == "Subscribe") Reward(YoutubeChannelLink, isSubscribed, SocialAmounts[1], subscribeBtn.get());
    if (BtnName == "Instagram") Reward(InstaPageLink, isInstagramFollowed, SocialAmounts[2], instagramBtn.get());
    if (BtnName == "CloseBtn") gameObject().SetActive(false);
    if (BtnName == "Twitter") Reward(twitterPageLink, isTwitterFollowed, SocialAmounts[3], twitterBtn.get());
}

// The link opens whatever happens to the payment. Key and coins go into one SetAll, so a refused
// write changes neither, and the early return leaves the button up for another try.
void RewardPopup::Reward(const std::string& link, const char* key, int amount, engine::GameObject* button) {
    engine::Application::OpenURL(link);
    if (Taken(key)) {
        engine::Log::Info(key, " was rewarded before; nothing more is paid");
    } else if (Prefs::SetAll({{key, std::string(kTaken)}, CoinsWrite(amount)})) {
        // The string_view makes this compare the text of the keys, not their addresses.
        if (std::string_view(key) == isFbLiked) {
            engine::Log::Info("fb like clicked ::", amount, " Added total coisn are::", GameEnumsManager::TotalCoins());
        }
    } else {
        engine::Log::Warning(key, " could not be rewarded: ", Prefs::writeProblemMessage());
        return;
    }
    // Reached after a payment and also for a key already taken, so a leftover button goes too.
    if (button) button->SetActive(false);
}

}  // namespace game

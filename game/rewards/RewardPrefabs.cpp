/*
 * Builds the reward widgets in code: first the objects, pictures and texts, then the handles and
 * button bindings that tie them to their components. Both popups start from MakeModal and end
 * switched off. BuildDaySlot adds one day's objects to the daily popup and appends them to the
 * controller's parallel lists, while the social popup fills its handles from two local arrays.
 * Reward amounts are copied from the current economy at build time. BuildVideoUnlockButton reuses
 * BuildRewardedVideoButton and puts a second component on the same object.
 */
#include "rewards/RewardPrefabs.h"

#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "progress/Economy.h"
#include "ui/PageButtons.h"
#include "ui/SceneKit.h"
#include "i18n/Translate.h"

namespace game::rewards {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using ui::FlatLook;
using ui::MakeButton;
using ui::MakeImage;
using ui::MakeText;
namespace palette = ui::palette;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Color kDim{0.02f, 0.03f, 0.06f, 0.78f};
constexpr Color kPanel{0.12f, 0.15f, 0.24f};  // opaque: the page under a popup stays out of sight
constexpr Color kSlotAhead{0.18f, 0.22f, 0.34f};
constexpr Color kSlotToday{0.95f, 0.55f, 0.08f};
constexpr Color kSlotPaid{0.16f, 0.42f, 0.3f};
constexpr Color kCoin{1.0f, 0.8f, 0.18f};
constexpr Color kGo{0.2f, 0.72f, 0.36f};
constexpr Color kMarkPending{0.3f, 0.34f, 0.46f};

// A dimmed full-screen layer that takes the taps meant for the page under it, and its panel.
struct Modal {
    GameObject& layer;
    GameObject& panel;
};
// The dim image is made at the reference size, then stretched over its parent, so it also covers a
// canvas of another shape. Its raycast target is left alone, unlike that of the decorations below,
// because it has to catch the taps. Callers switch the returned layer, not the panel, so both come
// and go together.
Modal MakeModal(GameObject& parent, const std::string& name, Vec2 panelSize) {
    engine::Image& dim = MakeImage(parent, name, kCentre, {0, 0}, {1280, 720}, kDim);
    dim.gameObject().GetComponent<engine::RectTransform>()->Stretch();
    engine::Image& panel = MakeImage(dim.gameObject(), name + "Panel", kCentre, {0, 0}, panelSize, kPanel);
    panel.cornerRadius = 24;
    return {dim.gameObject(), panel.gameObject()};
}

// Makes the objects of one slot and appends one entry to each of the controller's lists. Call it
// once per day in rising order, index from 0: the position in the lists is all that ties a day to
// its objects.
void BuildDaySlot(DailyBonusController& bonus, GameObject& row, int index) {
    const std::string day = "Day" + std::to_string(index + 1);
    // The last slot's label spells out the 7, so a change of kDailySlots needs a new label here
    // and a new middle index in the line below.
    const bool big = index + 1 == Economy::kDailySlots;
    // Slots stand 150 apart around index 3: the first at (0 - 3) * 150 = -450, the fourth at 0,
    // the seventh at 450. At 136 wide they leave gaps of 14, and the outer edges at 518 stay
    // inside the row's half width of 530.
    engine::Image& slot = MakeImage(row, day, kCentre, {(index - 3) * 150.0f, 0}, {136, 250}, kSlotAhead);
    slot.cornerRadius = 16;
    GameObject& s = slot.gameObject();
    MakeText(s, day + "Label", big ? i18n::Tr("DAY 7+") : i18n::Fill(i18n::Tr("DAY {}"), index + 1), kCentre, {0, 96}, {130, 36}, 24)
        .bold = true;
    engine::Image& coin = MakeImage(s, day + "Coin", kCentre, {0, 36}, {56, 56}, kCoin);
    // Half of the 56 side, which rounds the square into a disc.
    coin.cornerRadius = 28;
    MakeText(coin.gameObject(), day + "CoinMark", "$", kCentre, {0, 0}, {56, 56}, 30, Color{0.6f, 0.38f, 0.02f}).bold =
        true;
    // Starts empty; the amount itself goes into Rewards1 below. Keep it a direct child of the
    // slot, because the controller reaches the slot's background through this text's parent.
    engine::Text& reward = MakeText(s, day + "Reward", "", kCentre, {0, -18}, {130, 44}, 34, palette::kText);
    reward.bold = true;
    MakeText(s, day + "Coins", "coins", kCentre, {0, -48}, {130, 26}, 20, palette::kMuted);
    // This thin bar is the slot's DayBonusImage, the picture that takes BonusTakenSprite once the
    // day is claimed.
    engine::Image& mark = MakeImage(s, day + "Mark", kCentre, {0, -114}, {100, 8}, kMarkPending);
    mark.cornerRadius = 4;
    mark.raycastTarget = false;

    // A fully transparent image as holder, so one SetActive shows or hides the text in it. It
    // shares the collect button's place at y -88, and with raycasts off it cannot take that
    // button's taps.
    engine::Image& tick = MakeImage(s, day + "Tick", kCentre, {0, -88}, {120, 40}, Color{0, 0, 0, 0});
    tick.raycastTarget = false;
    MakeText(tick.gameObject(), day + "TickText", "\u2713 CLAIMED", kCentre, {0, 0}, {120, 40}, 20,
             Color{0.7f, 1.0f, 0.8f})
        .bold = true;
    tick.gameObject().SetActive(false);

    // Each slot has its own button, but all call the same method without a day: what is paid
    // depends on the day the controller offers, not on the button pressed.
    engine::Button& collect =
        MakeButton(s, "CollectBtn", kCentre, {0, -88}, {120, 44}, FlatLook("COLLECT", 20, kGo, palette::kText));
    collect.Bind(bonus, "CollecctBonus");

    // Centre 140 less half the height of 30 gives 125, the slot's top edge (250 / 2), so the
    // banner stands on the card instead of covering its label.
    engine::Image& banner = MakeImage(s, day + "Tomorrow", kCentre, {0, 140}, {128, 30}, palette::kAccent);
    banner.cornerRadius = 8;
    banner.raycastTarget = false;
    MakeText(banner.gameObject(), day + "TomorrowText", "TOMORROW", kCentre, {0, 0}, {128, 30}, 18, palette::kNight)
        .bold = true;
    banner.gameObject().SetActive(false);

    // One index must mean the same day in all seven lists, so a new per-day list needs its push
    // here too. The length of Rewards1 is the controller's slot count. The economy's list is read
    // without a bounds check and has to hold kDailySlots amounts.
    bonus.BtnCollect.push_back(&collect.gameObject());
    bonus.Rewards1.push_back(Economy::Current().dailyRewards[static_cast<std::size_t>(index)]);
    bonus.Text_Bonus.push_back(&reward);
    bonus.CoinsImg.push_back(&coin);
    bonus.DayBonusImage.push_back(&mark);
    bonus.TomorrowBanner.push_back(&banner.gameObject());
    bonus.PastDayTicks.push_back(&tick.gameObject());
}

}  // namespace

// The controller sits on a root of its own, outside the layer that is switched off at the end, so
// closing the popup leaves the controller's object active for the next check.
DailyBonusController& BuildDailyBonusPopup(GameObject& canvas) {
    GameObject& root = canvas.scene().CreateObject("DailyBonus", &canvas);
    root.AddComponent<engine::RectTransform>().Stretch();
    auto& bonus = root.AddComponent<DailyBonusController>();

    const Modal modal = MakeModal(root, "DailyBonusPopup", {1160, 490});
    GameObject& popup = modal.layer;
    GameObject& p = modal.panel;
    MakeText(p, "DailyBonusTitle", "DAILY REWARDS", kCentre, {0, 196}, {900, 60}, 46, palette::kAccent).bold = true;
    MakeText(p, "DailyBonusHint", "Come back every day: each day in a row pays more", kCentre, {0, 150}, {900, 34},
             24, palette::kMuted);
    GameObject& row = ui::MakeImage(p, "DaySlots", kCentre, {0, -45}, {1060, 300}, Color{0, 0, 0, 0}).gameObject();
    // The row only holds and places the slots: it is transparent and left out of the tap test.
    row.GetComponent<engine::Image>()->raycastTarget = false;
    for (int i = 0; i < Economy::kDailySlots; ++i) BuildDaySlot(bonus, row, i);
    MakeButton(p, "DailyBonusCloseBtn", {1, 1}, {-36, -36}, {52, 52},
               FlatLook("\u2716", 26, Color{0.3f, 0.34f, 0.46f}, palette::kText))
        .Bind(bonus, "CloseBonusPopup");

    // Parented to the popup's layer, not to its panel, so its dim stretches over the whole popup,
    // close button included.
    const Modal claimed = MakeModal(popup, "DailyRewardClaimed", {560, 320});
    GameObject& c = claimed.panel;
    MakeText(c, "DailyRewardClaimedTitle", "REWARD COLLECTED", kCentre, {0, 110}, {500, 50}, 36, palette::kAccent).bold =
        true;
    engine::Text& amount = MakeText(c, "DailyRewardClaimedText", "", kCentre, {0, 30}, {500, 80}, 72, kCoin);
    amount.bold = true;
    MakeText(c, "DailyRewardClaimedCoins", "coins added", kCentre, {0, -30}, {500, 34}, 26, palette::kMuted);
    MakeButton(c, "ClaimedOkBtn", kCentre, {0, -104}, {220, 64}, FlatLook("OK", 30, kGo, palette::kText))
        .Bind(bonus, "DR_ClaimedBtnClicked");
    claimed.layer.SetActive(false);

    // The handle is to the layer, so dim, day panel and claimed panel open and close as one.
    bonus.DailyBonusObj = &popup;
    bonus.DelayForShowBonus = 0.3f;
    // With empty textures these sprites only recolour the flat cards. The second entry is the
    // colour the slots are built with.
    bonus.BgSprite = {{"", kSlotToday}, {"", kSlotAhead}};
    bonus.BonusTakenSprite = {"", kSlotPaid};
    bonus.IsTmrwBannerNeed = true;
    bonus.DailyRewardCaimedBonus = &claimed.layer;
    bonus.DailyRewardClaimedText = &amount;
    // Closed means inactive and also scaled to zero: switching the object on is not enough to see
    // it, its scale has to be raised as well.
    popup.transform().SetLocalScale({0, 0, 1});
    popup.SetActive(false);
    return bonus;
}

namespace {

// The button field is the object's name, the prefix of its children's names and the argument
// OnButtonClicked receives, so renaming it changes all three.
struct SocialCard {
    const char* button;
    const char* network;
    const char* action;
    Color face;
};
// The order is fixed by position: it has to match SocialAmounts and the handles assigned from
// texts and buttons below. N_ follows the gettext custom of marking a text for translation without
// translating it, as a constexpr table cannot look one up.
constexpr SocialCard kSocialCards[] = {
    {"FbLike", "Facebook", i18n::N_("Like our page"), Color{0.23f, 0.35f, 0.62f}},
    {"Subscribe", "YouTube", i18n::N_("Subscribe"), Color{0.78f, 0.13f, 0.13f}},
    {"Instagram", "Instagram", i18n::N_("Follow us"), Color{0.72f, 0.22f, 0.52f}},
    {"Twitter", "Twitter", i18n::N_("Follow us"), Color{0.1f, 0.58f, 0.9f}},
};

}  // namespace

// Unlike the daily popup's controller, this component sits on the layer itself and is switched off
// with it.
RewardPopup& BuildSocialRewardsPopup(GameObject& canvas) {
    const Modal modal = MakeModal(canvas, "RewardsPopup", {1000, 450});
    auto& popup = modal.layer.AddComponent<RewardPopup>();
    GameObject& p = modal.panel;
    MakeText(p, "RewardsTitle", "FREE GIFTS", kCentre, {0, 172}, {800, 60}, 46, palette::kAccent).bold = true;
    MakeText(p, "RewardsHint", "Follow Rampline and collect coins, once for each", kCentre, {0, 128}, {800, 34}, 24,
             palette::kMuted);
    GameObject* texts[4] = {};
    GameObject* buttons[4] = {};
    for (int i = 0; i < 4; ++i) {
        const SocialCard& card = kSocialCards[i];
        // Four cards centred on 0: (0 - 1.5) * 225 = -337.5, then -112.5, 112.5 and 337.5, with
        // 225 - 205 = 20 between neighbours.
        const Vec2 at{(i - 1.5f) * 225.0f, -50};
        // Under each button, what stays once its reward is taken.
        engine::Image& done = MakeImage(p, std::string(card.button) + "Done", kCentre, at, {205, 250}, kSlotPaid);
        done.cornerRadius = 18;
        done.raycastTarget = false;
        MakeText(done.gameObject(), std::string(card.button) + "DoneText", "\u2713 THANK YOU", kCentre, {0, 0},
                 {200, 40}, 24, Color{0.7f, 1.0f, 0.8f})
            .bold = true;

        // Made after the thank-you card with the same place and size, so it covers that card until
        // the popup hides it. The look has no label: the texts are children of the button and
        // vanish with it.
        engine::Button& button =
            MakeButton(p, card.button, kCentre, at, {205, 250}, FlatLook(std::nullopt, 30, card.face));
        button.GetComponent<engine::Image>()->cornerRadius = 18;
        button.Bind(popup, "OnButtonClicked", std::string(card.button));
        GameObject& b = button.gameObject();
        MakeText(b, std::string(card.button) + "Network", card.network, kCentre, {0, 90}, {200, 40}, 30).bold = true;
        MakeText(b, std::string(card.button) + "Action", card.action, kCentre, {0, 54}, {200, 30}, 22,
                 Color{1, 1, 1, 0.85f});
        engine::Image& coin = MakeImage(b, std::string(card.button) + "Coin", kCentre, {-46, -4}, {44, 44}, kCoin);
        coin.cornerRadius = 22;
        coin.raycastTarget = false;
        MakeText(coin.gameObject(), std::string(card.button) + "CoinMark", "$", kCentre, {0, 0}, {44, 44}, 24,
                 Color{0.6f, 0.38f, 0.02f})
            .bold = true;
        // Starts empty, as the amounts are only copied into the popup after this loop.
        engine::Text& amount =
            MakeText(b, std::string(card.button) + "Text", "", kCentre, {34, -4}, {100, 44}, 34, palette::kText);
        amount.bold = true;
        amount.alignment = engine::TextAnchor::MiddleLeft;
        engine::Image& go = MakeImage(b, std::string(card.button) + "Go", kCentre, {0, -82}, {170, 50}, Color{1, 1, 1, 0.92f});
        go.cornerRadius = 15;
        go.raycastTarget = false;
        MakeText(go.gameObject(), std::string(card.button) + "GoText", "COLLECT", kCentre, {0, 0}, {170, 50}, 24,
                 card.face)
            .bold = true;
        texts[i] = &amount.gameObject();
        buttons[i] = &b;
        popup.AllBottomBtns.push_back(&b);
    }
    MakeButton(p, "CloseBtn", {1, 1}, {-36, -36}, {52, 52},
               FlatLook("\u2716", 26, Color{0.3f, 0.34f, 0.46f}, palette::kText))
        .Bind(popup, "OnButtonClicked", std::string("CloseBtn"));

    // Amounts go by position, in the order of kSocialCards. An entry the economy's list lacks
    // keeps the 250 set in the class.
    const std::vector<int>& social = Economy::Current().socialRewards;
    std::copy(social.begin(), social.end(), popup.SocialAmounts.begin());
    popup.FbLikeText = texts[0];
    popup.SubscribeText = texts[1];
    popup.instagramText = texts[2];
    popup.twitterText = texts[3];
    popup.fbLikeBtn = buttons[0];
    popup.subscribeBtn = buttons[1];
    popup.instagramBtn = buttons[2];
    popup.twitterBtn = buttons[3];
    popup.FBPageLink = "https://www.facebook.com/ramplinegame";
    popup.YoutubeChannelLink = "https://www.youtube.com/@ramplinegame";
    popup.InstaPageLink = "https://www.instagram.com/ramplinegame";
    popup.twitterPageLink = "https://twitter.com/ramplinegame";
    modal.layer.SetActive(false);
    return popup;
}

// Everything inside scales with the height: at the default 300 x 72 the play disc is 72 - 18 = 54
// across with radius 27, and the font size is 72 * 0.36 = 25.92, cut to 25.
RewardedAds& BuildRewardedVideoButton(GameObject& parent, const std::string& name, const std::string& label,
                                      RewardType type, int coins, Vec2 anchor, Vec2 position, Vec2 size) {
    engine::Button& button = MakeButton(parent, name, anchor, position, size, FlatLook(std::nullopt, 30, kGo));
    GameObject& b = button.gameObject();
    engine::Image& play = MakeImage(b, name + "Play", {0, 0.5f}, {size.y * 0.5f + 4, 0}, {size.y - 18, size.y - 18},
                                    Color{1, 1, 1, 0.95f});
    play.cornerRadius = (size.y - 18) * 0.5f;
    play.raycastTarget = false;
    MakeText(play.gameObject(), name + "PlayMark", "\u25B6", kCentre, {2, 0}, {size.y - 18, size.y - 18},
             static_cast<int>(size.y * 0.36f), kGo).bold = true;
    // The label gets the width left beside the disc and moves right to clear it: at 300 x 72 it is
    // 228 wide, shifted by 25.2.
    engine::Text& text = MakeText(b, name + "Label", label, kCentre, {size.y * 0.35f, 0}, {size.x - size.y, size.y},
                                  static_cast<int>(size.y * 0.36f), palette::kText);
    text.bold = true;
    auto& ads = b.AddComponent<RewardedAds>();
    // Setting these after AddComponent is early enough: Awake only records the instance, and both
    // are first read at a press.
    ads.rewardtype = type;
    ads.videoRewardCoins = coins;
    button.Bind(ads, "ShowRewardedAds");
    return ads;
}

// The label is empty because the two lines of text below replace it, and the coins are 0 because
// this kind pays progress on a vehicle instead.
WatchVideoToUnlock& BuildVideoUnlockButton(GameObject& parent, Vec2 anchor, Vec2 position) {
    const Vec2 size{370, 84};
    RewardedAds& ads = BuildRewardedVideoButton(parent, "watchVideoToUnlocKBtn", "", RewardType::watchVideoToUnlockUpgrade,
                                                0, anchor, position, size);
    GameObject& b = ads.gameObject();
    MakeText(b, "VideoUnlockTitle", "UNLOCK WITH VIDEOS", kCentre, {36, 14}, {290, 34}, 24).bold = true;
    MakeText(b, "VideoUnlockHint", "videos left:", kCentre, {10, -18}, {200, 28}, 20, Color{1, 1, 1, 0.85f});
    engine::Image& badge = MakeImage(b, "VideosCountBadge", kCentre, {124, -18}, {52, 32}, palette::kNight);
    badge.cornerRadius = 16;
    badge.raycastTarget = false;
    engine::Text& count = MakeText(badge.gameObject(), "VideosCountText", "", kCentre, {0, 0}, {52, 32}, 24, kCoin);
    count.bold = true;
    // Shares the button's object with RewardedAds, which finds it through
    // WatchVideoToUnlock::instance, not through the object.
    auto& unlock = b.AddComponent<WatchVideoToUnlock>();
    unlock.videosCountText = &count;
    return unlock;
}

}  // namespace game::rewards

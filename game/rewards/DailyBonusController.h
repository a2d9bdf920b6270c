// The daily bonus: a popup of day slots, one claim a day. Each day the player comes back and
// claims, the day counter moves one slot on; from the last slot on every further day pays the
// last slot's reward. A check made 24 h or more after the last claim offers the next day, also
// when the day offered before was never claimed; a gap of several days still moves one slot.
//
// The popup opens only when asked (the daily-rewards button calls CheckDailyBonus). A day pays
// once: its record and the coins are written in one transaction, and a press after the claim
// pays nothing. A stored moment that cannot be read counts as absent: the counter starts again
// from day 1.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/WallClock.h"
#include "engine/ui/Graphic.h"

namespace game {

// How an image looks: the texture (empty draws plain colour) and its tint.
struct Sprite {
    std::string texture;
    engine::Color tint = engine::Color::White();

    void ApplyTo(engine::Image& image) const;
};

class DailyBonusController : public engine::Component {
public:
    static constexpr const char* LastDayTime = "LastDayTimeA";
    static constexpr const char* BonusTaken = "BonusTakenB";
    static constexpr const char* PreviousBonusC = "PreviousBonusCC";
    static constexpr const char* kRewardToast = "Congratulations you Got Daily Reward of ";
    static constexpr const char* kRewardToastEnd = " Coins!";

    static inline engine::Handle<DailyBonusController> myScript;

    // Set by the scene. The slot lists hold one entry per day slot, N in all.
    engine::Handle<engine::GameObject> DailyBonusObj;  // the popup
    float DelayForShowBonus = 0.3f;
    std::vector<engine::Handle<engine::GameObject>> BtnCollect;
    std::vector<int> Rewards1;  // the last also pays every later day
    std::vector<engine::Handle<engine::Text>> Text_Bonus;  // its parent carries the slot's background
    std::vector<engine::Handle<engine::Image>> CoinsImg;
    std::vector<Sprite> BgSprite;  // [0] today's slot; [1], when given, the days still to come
    Sprite BonusTakenSprite;       // past slots, and a claimed day's image
    std::vector<engine::Handle<engine::Image>> DayBonusImage;
    bool IsTmrwBannerNeed = true;
    std::vector<engine::Handle<engine::GameObject>> TomorrowBanner;
    std::vector<engine::Handle<engine::GameObject>> PastDayTicks;  // the tick shown on each day already paid
    engine::Handle<engine::GameObject> DailyRewardCaimedBonus;
    engine::Handle<engine::Text> DailyRewardClaimedText;

    // The last check.
    engine::LocalTime currentDate{}, oldDate{};
    engine::LocalTime::duration Total_Diff_Time{};
    int Diff_Days = 0;
    int BonusAt_PreviousDay = 0;
    int BonusAt_Day = 0;  // the day offered, from 1; 0 before any check

    // True when a day is due; the popup opens DelayForShowBonus seconds later.
    bool CheckDailyBonus();
    void ShowBonus();
    void Set_BonuseText(int day);  // day: the slot index, from 0
    void CollecctBonus();
    void DR_ClaimedBtnClicked();
    // Closes the popup without claiming; the day stays offered.
    void CloseBonusPopup();
    void VideoSuccess2XDailyBonus() {}
    void BtnAct_Share() {}

    // The stored moment: the decimal text of a date code (WallClock::ToDateCode). None for text
    // that is not one: empty, too long, other characters, or a moment the clock cannot hold.
    static std::optional<engine::TimePoint> ReadMoment(std::string_view stored);

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;

private:
    int slots() const { return static_cast<int>(Rewards1.size()); }
    int SlotOf(int day) const;
    bool OfferDay(int day, bool restartClock);

    int paidAmount_ = 0;
};

}  // namespace game

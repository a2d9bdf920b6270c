/*
 * Runs the daily bonus from three stored values: the day offered, whether it was claimed, and the
 * moment from which the 24 h count. CheckDailyBonus works out the day, stores it through OfferDay
 * and starts the delayed ShowBonus, which enables the collect button of that day's slot and has
 * Set_BonuseText draw the slots. CollecctBonus uses the day that check left in memory, so it pays
 * nothing until a check has succeeded in this run.
 */
#include "rewards/DailyBonusController.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "progress/Coins.h"
#include "rewards/RewardPayout.h"
#include "tween/Tween.h"

namespace game {

using engine::Prefs;
using engine::WallClock;

namespace {

// CollecctBonus pays only on an exact match with this text, so changing it would block a day
// already offered on a player's device.
constexpr const char* kOffered = "false";
constexpr const char* kClaimed = "true";
constexpr std::uint64_t kTicksBits = 0x3FFF'FFFF'FFFF'FFFFull;  // below the date code's marks

std::string NowCode() { return std::to_string(WallClock::ToDateCode(WallClock::Now())); }

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Gives null for an index outside the list as well as for an empty handle, so a slot list shorter
// than Rewards1 skips the missing entries.
template <typename T> T* At(const std::vector<engine::Handle<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].get() : nullptr;
}

// Showing a button also makes it pressable again, which undoes what CollecctBonus did to it on an
// earlier day.
void ShowCollectButton(engine::GameObject* go, bool shown) {
    if (!go) return;
    if (auto* button = go->GetComponent<engine::Button>()) button->interactable = shown;
    go->SetActive(shown);
}

engine::Image* SlotBackground(engine::Text* reward) {
    if (!reward) return nullptr;
    engine::Transform* parent = reward->transform().parent();
    return parent ? parent->gameObject().GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void Sprite::ApplyTo(engine::Image& image) const {
    image.sprite = texture;
    image.color = tint;
}

const engine::MethodTable& DailyBonusController::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("ShowBonus", &DailyBonusController::ShowBonus),
        engine::Method("Set_BonuseText", &DailyBonusController::Set_BonuseText),
        engine::Method("CollecctBonus", &DailyBonusController::CollecctBonus),
        engine::Method("DR_ClaimedBtnClicked", &DailyBonusController::DR_ClaimedBtnClicked),
        engine::Method("CloseBonusPopup", &DailyBonusController::CloseBonusPopup),
        engine::Method("VideoSuccess2XDailyBonus", &DailyBonusController::VideoSuccess2XDailyBonus),
        engine::Method("BtnAct_Share", &DailyBonusController::BtnAct_Share),
    }};
    return table;
}

std::optional<engine::TimePoint> DailyBonusController::ReadMoment(std::string_view stored) {
    std::int64_t code = 0;
    const char* end = stored.data() + stored.size();
    const auto [stop, error] = std::from_chars(stored.data(), end, code);
    // The whole text has to be the number: "12x" stops at the x and is refused, and so is a number
    // too large for 64 bits.
    if (stored.empty() || error != std::errc{} || stop != end) return std::nullopt;
    // The game writes local moments only (the top bit set), and the clock holds nanoseconds:
    // a moment outside the years it can hold is no moment the game stored.
    using namespace std::chrono;
    static const std::int64_t earliest = WallClock::TicksOf(sys_days{year{1700} / 1 / 1});
    static const std::int64_t latest = WallClock::TicksOf(sys_days{year{2200} / 1 / 1});
    const std::int64_t ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(code) & kTicksBits);
    // The code is signed, so a set top bit makes it negative; zero or a positive number is not a
    // local moment.
    if (code >= 0 || ticks < earliest || ticks > latest) return std::nullopt;
    const engine::TimePoint moment = WallClock::FromDateCode(code);
    // Converting back must give the same code, which refuses values that the conversion would
    // alter.
    if (WallClock::ToDateCode(moment) != code) return std::nullopt;
    return moment;
}

// PreviousBonusC is left unset here, so on a new device the first check offers day 1 at once,
// without a 24 h wait. The buttons stay hidden until ShowBonus picks one.
void DailyBonusController::Awake() {
    myScript = this;
    if (!Prefs::HasKey(LastDayTime)) Prefs::SetString(LastDayTime, NowCode());
    if (!Prefs::HasKey(BonusTaken)) Prefs::SetString(BonusTaken, kOffered);
    for (auto& button : BtnCollect) ShowCollectButton(button.get(), false);
}

// With day 3 stored, a check 30 h after the claim offers day 4, and one after 75 h also offers day
// 4. After 10 h it offers day 3 again if that is unclaimed, and otherwise returns false.
bool DailyBonusController::CheckDailyBonus() {
    currentDate = WallClock::LocalNow();
    const auto stored = ReadMoment(Prefs::GetString(LastDayTime));
    if (!stored) {
        engine::Log::Warning("the moment of the last daily bonus could not be read; day 1 is offered again");
        // The moment is rewritten together with the offer, so the next check finds a readable one.
        if (!OfferDay(1, true)) return false;
    } else {
        oldDate = WallClock::ToLocal(*stored);
        Total_Diff_Time = currentDate - oldDate;
        // The cast cuts off part days: 23 h gives 0 and 47 h gives 1. A clock set back gives zero
        // or less, which does not move the day on.
        Diff_Days = ClampToInt(std::chrono::duration_cast<std::chrono::days>(Total_Diff_Time).count());
        int day = 1;
        if (Prefs::HasKey(PreviousBonusC)) {
            BonusAt_PreviousDay = Prefs::GetInt(PreviousBonusC);
            if (Diff_Days >= 1) {
                day = SaturatingAdd(BonusAt_PreviousDay, 1);
            } else if (Prefs::GetString(BonusTaken) == kOffered) {
                day = BonusAt_PreviousDay;
            } else {
                return false;
            }
        }
        // A stored day below 1 was never written by a check; it counts as the first.
        if (!OfferDay(std::max(day, 1), false)) return false;
    }
    Diff_Days = 1;
    // Reached only once the offer is stored; after a failed write this check opens no popup.
    Invoke("ShowBonus", DelayForShowBonus);
    return true;
}

// The day offered and "not claimed yet" go together, so a crash between them cannot skip a day.
bool DailyBonusController::OfferDay(int day, bool restartClock) {
    std::vector<engine::PreferencesStore::Write> writes{{PreviousBonusC, day}, {BonusTaken, std::string(kOffered)}};
    if (restartClock) writes.push_back({LastDayTime, NowCode()});
    if (!Prefs::SetAll(writes)) {
        engine::Log::Warning("the daily bonus could not be offered: ", Prefs::writeProblemMessage());
        return false;
    }
    // Set only after the write succeeded, so a failed offer leaves the day in memory as it was.
    BonusAt_Day = day;
    return true;
}

// With 7 rewards, day 1 gives slot 0, and days 7 and 9 both give slot 6. The inner max keeps the
// clamp's bounds in order when there are no rewards; the 0 returned then is no valid index, so
// callers test slots() first.
int DailyBonusController::SlotOf(int day) const { return std::clamp(day, 1, std::max(slots(), 1)) - 1; }

void DailyBonusController::ShowBonus() {
    engine::GameObject* popup = DailyBonusObj.get();
    if (!popup) return;
    popup->SetActive(true);
    tween::ScaleTo(*popup, tween::Axes().X(1).Y(1), tween::Args().Time(0.25f).Ease(tween::Ease::linear));
    // Without rewards or an offered day the popup still opens, but its slots stay as they were.
    if (slots() == 0 || BonusAt_Day < 1) return;
    const int slot = SlotOf(BonusAt_Day);
    for (int i = 0; i < static_cast<int>(BtnCollect.size()); ++i) ShowCollectButton(At(BtnCollect, i), i == slot);
    Set_BonuseText(slot);
}

// With 5 slots and day 2, slots 0 and 1 get the taken look and a tick, slot 2 gets today's
// background, and slots 3 and 4 the coming one, with the tomorrow banner on slot 3. On the last
// slot no banner shows.
void DailyBonusController::Set_BonuseText(int day) {
    for (int i = 0; i < slots(); ++i) {
        engine::Text* reward = At(Text_Bonus, i);
        engine::Image* background = SlotBackground(reward);
        if (i == day) {
            if (reward) reward->gameObject().SetActive(true);
            if (auto* coin = At(CoinsImg, i)) coin->gameObject().SetActive(true);
            if (background && !BgSprite.empty()) BgSprite[0].ApplyTo(*background);
        } else if (i > day && background && BgSprite.size() > 1) {
            BgSprite[1].ApplyTo(*background);
        }
        if (IsTmrwBannerNeed) {
            if (auto* banner = At(TomorrowBanner, i)) banner->SetActive(i == day + 1);
        }
        if (day > 0 && i < day && background) BonusTakenSprite.ApplyTo(*background);
        if (auto* tick = At(PastDayTicks, i)) tick->SetActive(i < day);
        if (reward) reward->text = std::to_string(Rewards1[static_cast<std::size_t>(i)]);
    }
}

void DailyBonusController::CollecctBonus() {
    // The claim flag is read from the store, so a second press finds the day claimed and stops
    // here.
    if (BonusAt_Day < 1 || slots() == 0 || Prefs::GetString(BonusTaken) != kOffered) {
        engine::Log::Info("today's daily bonus is already collected");
        return;
    }
    const int slot = SlotOf(BonusAt_Day);
    const int amount = Rewards1[static_cast<std::size_t>(slot)];
    // The claim restarts the 24 h count. If the write fails, the method leaves before it changes
    // anything on screen, and the day can still be collected.
    if (!Prefs::SetAll({{BonusTaken, std::string(kClaimed)}, {LastDayTime, NowCode()}, CoinsWrite(amount)})) {
        engine::Log::Warning("the daily bonus could not be collected: ", Prefs::writeProblemMessage());
        return;
    }
    paidAmount_ = amount;
    // With 7 rewards, days 1 to 6 mark their slot's image as taken. From day 7 on the image is
    // left alone, as later days pay that slot again, and a toast reports the amount.
    if (BonusAt_Day < slots()) {
        if (auto* image = At(DayBonusImage, slot)) BonusTakenSprite.ApplyTo(*image);
    } else {
        const std::string toast = kRewardToast + std::to_string(amount) + kRewardToastEnd;
        engine::Log::Info(toast);
        ShowRewardToast(toast);
    }
    if (auto* button = At(BtnCollect, slot)) {
        if (auto* b = button->GetComponent<engine::Button>()) b->interactable = false;
    }
    // Set_BonuseText ticks only the slots before today's, so today's tick has to be set here.
    if (auto* tick = At(PastDayTicks, slot)) tick->SetActive(true);
    if (auto* panel = DailyRewardCaimedBonus.get()) panel->SetActive(true);
    if (auto* text = DailyRewardClaimedText.get()) text->text = std::to_string(amount);
}

void DailyBonusController::DR_ClaimedBtnClicked() {
    CloseBonusPopup();
    if (auto* panel = DailyRewardCaimedBonus.get()) panel->SetActive(false);
    // Uses the amount kept by the last successful claim in this run, not one worked out again from
    // the day.
    const std::string toast = kRewardToast + std::to_string(paidAmount_) + kRewardToastEnd;
    engine::Log::Info(toast);
    ShowRewardToast(toast);
}

// Only shrinks the popup, which stays active; the next ShowBonus scales it back up to 1.
void DailyBonusController::CloseBonusPopup() {
    if (auto* popup = DailyBonusObj.get()) {
        tween::ScaleTo(*popup, tween::Axes().X(0).Y(0), tween::Args().Time(0.1f).Ease(tween::Ease::linear));
    }
}

}  // namespace game

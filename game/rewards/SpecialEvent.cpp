/*
 * Runs a countdown from a stored start moment and makes the button usable when it ends. Start
 * reads the stored moment and then calls ChestClick, which writes the current time over it, so the
 * wait runs from the opening of the page. Update asks isChestReady each frame until the button is
 * interactable, and otherwise writes the remaining time as text. lastChestOpen and the stored
 * preference are written together, so they hold the same moment.
 */
#include "rewards/SpecialEvent.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "i18n/Translate.h"

namespace game {
namespace {

constexpr const char* kNeverStarted = "0000";

std::uint64_t NowTicks() { return static_cast<std::uint64_t>(engine::WallClock::LocalTicks()); }

// A stored start that is not a plain unsigned number counts as never started.
std::uint64_t ParseTicks(const std::string& text) {
    std::uint64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text has to be consumed: "12x" and an empty string both give 0, as does "0000".
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return ticks;
}

}  // namespace

const engine::MethodTable& SpecialEvent::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("ChestClick", &SpecialEvent::ChestClick),
    }};
    return table;
}

void SpecialEvent::Awake() { instance = this; }

void SpecialEvent::Start() {
    chestButton = gameObject().GetComponent<engine::Button>();
    if (!engine::Prefs::HasKey(myTimerPref)) engine::Prefs::SetString(myTimerPref, kNeverStarted);
    const std::string stored = engine::Prefs::GetString(myTimerPref);
    engine::Log::Error("mtowait", static_cast<float>(ParseTicks(stored)), " ", msToWait);
    lastChestOpen = ParseTicks(stored);
    chestTimer = gameObject().GetComponentInChildren<engine::Text>();
    if (!isChestReady() && chestButton) chestButton->interactable = false;
    ChestClick();
}

void SpecialEvent::ChestClick() {
    lastChestOpen = NowTicks();
    engine::Prefs::SetString(myTimerPref, std::to_string(lastChestOpen));
    if (chestButton) chestButton->interactable = false;
}

float SpecialEvent::RemainingSeconds() {
    const std::uint64_t now = NowTicks();
    // A clock set back before the start would make the unsigned difference huge and the
    // countdown ready at once; it starts again from now instead.
    if (now < lastChestOpen) {
        lastChestOpen = now;
        engine::Prefs::SetString(myTimerPref, std::to_string(lastChestOpen));
    }
    // Ticks are subtracted as integers before the conversion, because a float cannot hold a full
    // tick count exactly. With msToWait 5000, 20000000 elapsed ticks make 2000 ms and leave 3 s.
    const float elapsedMs = static_cast<float>((now - lastChestOpen) / 10000);
    return (msToWait - elapsedMs) / 1000;
}

bool SpecialEvent::isChestReady() {
    // Exactly zero still counts as waiting. Past this line the call changes the text and the
    // button as well as answering.
    if (RemainingSeconds() >= 0) return false;
    if (myEventType == 1) {
        if (chestTimer) chestTimer->text = i18n::Tr("Ready");
        if (chestButton) {
            if (auto* image = chestButton->gameObject().GetComponent<engine::Image>()) image->sprite = interactableBtn;
            chestButton->SetEnabled(true);
        }
        engine::Log::Info("specia event access granted");
    } else if (myEventType == 0) {
        if (chestTimer) chestTimer->text = i18n::Tr("Ready!");
    }
    return true;
}

void SpecialEvent::Update() {
    // An interactable button ends the work, so the ready changes are not repeated every frame.
    if (chestButton && chestButton->interactable) return;
    if (isChestReady()) {
        if (chestButton) chestButton->interactable = true;
        return;
    }
    if (chestTimer) chestTimer->text = CountdownText(RemainingSeconds());
}

std::string SpecialEvent::CountdownText(float remainingSeconds) {
    // For 7199.6 s: 1 hour leaves 3599.6, which gives 59 minutes, and the last 59.6 s round to 60
    // without carrying into the minutes.
    float d = remainingSeconds;
    const int hours = static_cast<int>(d) / 3600;
    d -= static_cast<float>(hours * 3600);
    const int minutes = static_cast<int>(d) / 60;
    const long seconds = std::lround(std::fmod(d, 60.0f));
    char text[48];
    std::snprintf(text, sizeof text, "%dh%02dm%02lds", hours, minutes, seconds);
    return text;
}

}  // namespace game

// The special-event countdown on the wall clock: the text, the button's readiness, and what a
// clock set back or a damaged stored start does.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Harness.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "rewards/SpecialEvent.h"

namespace {

using namespace std::chrono_literals;
constexpr const char* kKey = "specialEventStart";

TEST(SpecialEvent, TheCountdownTextShowsHoursMinutesAndRoundedSeconds) {
    // Seconds are rounded after hours and minutes have been split off, and the rounding does not
    // carry over.
    struct Case {
        float remaining;
        const char* text;
    };
    // 7199.99 splits into 1 h, 59 min and 59.99 s, and the seconds round to 60, giving "1h59m60s"
    // and not "2h00m00s". 59.6 gives 60 in the same way, while 0.4 rounds down to 0.
    const Case cases[] = {{4.98f, "0h00m05s"}, {59.6f, "0h00m60s"}, {7199.99f, "1h59m60s"}, {7199.0f, "1h59m59s"},
                          {3600.0f, "1h00m00s"}, {61.2f, "0h01m01s"},   {0.4f, "0h00m00s"}};
    for (const Case& c : cases) EXPECT_EQ(game::SpecialEvent::CountdownText(c.remaining), c.text) << c.remaining;
}

// A button with an image, a timer text below it and the event component, built by hand in a
// harness without the game. A test calls Open first, because entry and event are null until then.
struct Countdown {
    harness::Harness h{harness::EngineOnly()};
    engine::GameObject* entry = nullptr;
    game::SpecialEvent* event = nullptr;

    // The entry stays inactive while its parts are added and the fields are set, so that the event
    // first becomes active with its wait, key and type in place. A stored start must be written
    // before this call to be seen at opening.
    void Open(float msToWait = 5000, int type = 1) {
        entry = &engine::GameObject::Create("SpecialEventBtn");
        entry->SetActive(false);
        entry->AddComponent<engine::Image>();
        entry->AddComponent<engine::Button>();
        engine::GameObject::Create("Timer", entry).AddComponent<engine::Text>();
        event = &entry->AddComponent<game::SpecialEvent>();
        event->msToWait = msToWait;
        event->myTimerPref = kKey;
        event->myEventType = type;
        event->interactableBtn = "event_ready";
        entry->SetActive(true);
        h.Step(2);
    }
    bool interactable() { return entry->GetComponent<engine::Button>()->interactable; }
    std::string text() { return h.TextOf("Timer"); }
    // The stored start as a number. stoull throws on text such as "soon", so this is for use after
    // the event has written a start of its own.
    std::uint64_t stored() { return std::stoull(engine::Prefs::GetString(kKey)); }
};

TEST(SpecialEvent, TheButtonWaitsOutTheCountdownFromEachOpening) {
    Countdown c;
    c.Open();
    EXPECT_FALSE(c.interactable());
    EXPECT_EQ(c.text(), "0h00m05s");
    // Exact equality works because stepping frames does not move the wall clock here; a test moves
    // it with AdvanceClock or SetNow.
    EXPECT_EQ(c.stored(), static_cast<std::uint64_t>(engine::WallClock::LocalTicks()));
    c.h.AdvanceClock(3s);
    c.h.Step();
    EXPECT_EQ(c.text(), "0h00m02s");
    c.h.AdvanceClock(2s);
    // 3 s and 2 s use up the 5000 ms exactly. The extra millisecond goes past the end, so the
    // result does not hang on how a remainder of zero is treated.
    c.h.SetNow(engine::WallClock::Now() + 1ms);
    c.h.Step();
    EXPECT_TRUE(c.interactable());
    EXPECT_EQ(c.text(), "Ready");
    EXPECT_EQ(c.entry->GetComponent<engine::Image>()->sprite, "event_ready");
}

// Type 0 also finishes its countdown, but shows "Ready!" where type 1 shows "Ready", and its image
// is left alone.
TEST(SpecialEvent, OnlyTheEntryTypeGetsTheReadyLookTheOtherOnlyItsText) {
    Countdown c;
    c.Open(1000, 0);
    c.h.AdvanceClock(2s);
    c.h.Step();
    EXPECT_EQ(c.text(), "Ready!");
    EXPECT_EQ(c.entry->GetComponent<engine::Image>()->sprite, "");
}

TEST(SpecialEvent, AClockSetBackOrAStoredStartThatDoesNotParseStartsTheCountdownAgain) {
    // A row spoils the start in one of two ways: through the value stored before opening, or by
    // moving the clock afterwards.
    struct Case {
        const char* name;
        const char* storedBefore;         // nullptr: nothing stored
        std::chrono::seconds clockMove;   // after the page opened
        const char* text;
    };
    const Case cases[] = {
        {"clock set back an hour", nullptr, -1h, "0h00m05s"},
        {"clock set back a day", nullptr, -24h, "0h00m05s"},
        {"stored start is text", "soon", 0s, "0h00m05s"},
        {"stored start is negative", "-5", 0s, "0h00m05s"},
        {"stored start is in the future", "999999999999999999", 0s, "0h00m05s"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Countdown c;
        if (k.storedBefore) engine::Prefs::SetString(kKey, k.storedBefore);
        c.Open();
        // With the clock an hour back, the stored start lies 3600 s ahead of now. Counting on from
        // it would show a wait of more than an hour, so the text must be back at the full 5 s.
        // Rows with a move of 0 s were already restarted at opening.
        c.h.AdvanceClock(k.clockMove);
        c.h.Step();
        EXPECT_FALSE(c.interactable()) << "not ready at once";
        EXPECT_EQ(c.text(), k.text);
        EXPECT_EQ(c.stored(), static_cast<std::uint64_t>(engine::WallClock::LocalTicks())) << "restarted from now";
        // 6 s is more than the 5 s wait, so a correct restart must have run out.
        c.h.AdvanceClock(6s);
        c.h.Step();
        EXPECT_TRUE(c.interactable()) << "ready once the full wait has passed";
    }
}

}  // namespace

// The level's 3-2-1 start: once the run has put the bike on its start line, the level clock
// waits and the bike is held (its controller takes no input) while the card counts "3", "2",
// "1" a second each, then "GO!": the clock runs and the bike is the player's. It beeps each
// number (RideFeedback "countdown", "go") and hides the card half a second after the start.
// From then on it counts the seconds the level clock has run, so the finish can show the
// time the ride took (`lastFinishSeconds`, set at the finish line, read by the result page).
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace game {

class StartCountdown : public engine::Component {
public:
    static constexpr int kFrom = 3;
    static constexpr float kGoShown = 0.6f;  // s "GO!" stays up

    static inline engine::Handle<StartCountdown> instance;
    // The ride time of the last level finished (s), or a negative value before any finish.
    static inline float lastFinishSeconds = -1;

    engine::Handle<engine::GameObject> card;  // shown while counting
    engine::Handle<engine::Text> label;       // the big number on it

    bool counting() const { return phase_ == Phase::Counting; }
    float rideSeconds() const { return ride_; }
    // Called by the finish line: keeps this run's ride time for the result page.
    static void RecordFinish();
    // A ride time as the result page shows it: "00:42.7", minutes, seconds and tenths.
    static std::string FinishTimeText(float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    enum class Phase { Waiting, Counting, Riding };

    void Hold(bool held);
    void Show(const char* text);

    Phase phase_ = Phase::Waiting;
    float elapsed_ = 0;
    int shown_ = 0;
    float ride_ = 0;
};

}  // namespace game

// A countdown on a button: the special-event entry becomes usable msToWait milliseconds after
// its page opened. The start moment is stored under the key named by myTimerPref as the
// decimal text of the local time in 100 ns ticks since 0001-01-01; every opening of the page
// starts the countdown again.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace game {

class SpecialEvent : public engine::Component {
public:
    static inline engine::Handle<SpecialEvent> instance;  // the entry of the open page

    float msToWait = 5000;
    std::string myTimerPref;          // the preferences key of the start moment, set in the scene
    std::uint64_t lastChestOpen = 0;  // ticks
    engine::Handle<engine::Button> chestButton;
    engine::Handle<engine::Text> chestTimer;
    std::string interactableBtn;      // the button's sprite once ready
    std::int32_t myEventType = 1;     // 1: the special-event entry; 0: only a ready text

    void ChestClick();
    bool isChestReady();

    // "1h59m60s": hours, minutes and the seconds rounded, as the countdown shows them.
    static std::string CountdownText(float remainingSeconds);

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float RemainingSeconds();
};

}  // namespace game

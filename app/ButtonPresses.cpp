/*
 * Works through a time-sorted list of presses with one index that only moves forward. Step sends
 * each due press once, so a press whose object is missing is logged and not tried again.
 */
#include "ButtonPresses.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace app {

ButtonPresses::ButtonPresses(std::vector<ScheduledPress> presses) : presses_(std::move(presses)) {
    // Stable, so presses given for the same moment keep their command-line order.
    std::stable_sort(presses_.begin(), presses_.end(),
                     [](const ScheduledPress& a, const ScheduledPress& b) { return a.seconds < b.seconds; });
}

void ButtonPresses::Step() {
    while (next_ < presses_.size() && presses_[next_].seconds <= engine::Time::time()) {
        const ScheduledPress& press = presses_[next_++];
        engine::GameObject* target = engine::GameObject::Find(press.button);
        if (!target) {
            engine::Log::Warning("press ", press.button, " at ", press.seconds, " s: no active object of that name");
            continue;
        }
        // Handling the down or the up can destroy the object, so keep is tested before each later
        // event uses target.
        engine::Handle<engine::GameObject> keep = target;
        engine::PointerEventData data;
        data.position = {};
        engine::EventSystem::PointerDown(*target, data);
        engine::GameObject* clicked = nullptr;
        if (keep) engine::EventSystem::PointerUp(*target, data);
        if (keep) clicked = engine::EventSystem::PointerClick(*target, data);
        // The Button is looked up on the object PointerClick returns, not on target.
        auto* button = clicked ? clicked->GetComponent<engine::Button>() : nullptr;
        if (button && button->interactable) {
            engine::Log::Info("press ", press.button, " at ", press.seconds, " s: answered by button ", clicked->name());
        } else {
            engine::Log::Warning("press ", press.button, " at ", press.seconds, " s: no button answered");
        }
    }
}

}  // namespace app

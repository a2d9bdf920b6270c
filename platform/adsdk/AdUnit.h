// One ad a network keeps: none, one on its way, or one ready to show. A load answers through
// the network's delivery queue after the settings' delay; showing takes the ad, so the next
// show needs a new load.
#pragma once

#include <functional>

#include "adsdk/DeliveryQueue.h"
#include "adsdk/NetworkSettings.h"

namespace adsdk {

class AdUnit {
public:
    enum class Answer { Filled, NoFill, Failed };

    // Starts a load unless one is on its way or an ad is ready (false then). The settings are
    // read now; `onAnswer` runs on a later frame, after the unit has taken the answer.
    bool Load(DeliveryQueue& queue, const NetworkSettings& settings, std::function<void(Answer)> onAnswer);
    bool ready() const { return state_ == State::Ready; }
    bool loading() const { return state_ == State::Loading; }
    // Takes the ready ad for showing; false when there is none.
    bool Take();

private:
    enum class State { Empty, Loading, Ready };
    State state_ = State::Empty;
};

}  // namespace adsdk

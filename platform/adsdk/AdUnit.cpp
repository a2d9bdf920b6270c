/*
 * Moves one ad slot from empty through loading to ready, and back to empty when the ad is taken.
 */
#include "adsdk/AdUnit.h"

namespace adsdk {

bool AdUnit::Load(DeliveryQueue& queue, const NetworkSettings& settings, std::function<void(Answer)> onAnswer) {
    if (state_ != State::Empty) return false;
    state_ = State::Loading;
    // failLoads wins over fill.
    const Answer answer = settings.failLoads ? Answer::Failed : settings.fill ? Answer::Filled : Answer::NoFill;
    queue.Schedule(settings.loadDelaySeconds, [this, answer, onAnswer = std::move(onAnswer)] {
        // Set before the callback, so onAnswer can already call Take.
        state_ = answer == Answer::Filled ? State::Ready : State::Empty;
        onAnswer(answer);
    });
    return true;
}

bool AdUnit::Take() {
    if (state_ != State::Ready) return false;
    state_ = State::Empty;
    return true;
}

}  // namespace adsdk

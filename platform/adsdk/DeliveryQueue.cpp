/*
 * Holds callbacks with a due time and runs the due ones from RunDue, sorted by time and then by
 * queue number.
 */
#include "adsdk/DeliveryQueue.h"

#include <algorithm>
#include <iterator>

#include "engine/Time.h"

namespace adsdk {
namespace {
// Frame deltas add up in floating point; a delay of 30 frames must not wait for a 31st.
constexpr double kTolerance = 1e-6;
}  // namespace

void DeliveryQueue::Schedule(float delaySeconds, std::function<void()> call) {
    // A negative or NaN delay becomes zero.
    const double delay = delaySeconds > 0 ? delaySeconds : 0.0;
    pending_.push_back(
        {engine::Time::unscaledTime() + delay, engine::Time::frameCount(), sequence_++, std::move(call)});
}

void DeliveryQueue::RunDue() {
    const double now = engine::Time::unscaledTime() + kTolerance;
    const std::int64_t frame = engine::Time::frameCount();
    auto ready = [&](const Pending& p) { return p.due <= now && p.queuedFrame < frame; };
    const auto split =
        std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) { return !ready(p); });
    // Due calls are moved out before any of them runs, because a call may Schedule another one,
    // and growing pending_ during the loop would invalidate its iterators.
    std::vector<Pending> due(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
    pending_.erase(split, pending_.end());
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (auto& p : due) p.call();
}

}  // namespace adsdk

// Calls a network makes back into the game, held until a later frame. A call is due after its
// delay in unscaled (real) seconds, since the game may pause its own time while an ad shows,
// and never runs in the frame that queued it, so a request always returns before its answer
// arrives, even with no delay. Runs on the main thread from the network's frame step.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace adsdk {

class DeliveryQueue {
public:
    void Schedule(float delaySeconds, std::function<void()> call);
    // Runs every call that is due, in the order they fall due (queue order on a tie). Calls
    // queued meanwhile wait for a later frame.
    void RunDue();

private:
    struct Pending {
        double due;               // unscaled seconds
        std::int64_t queuedFrame;
        std::uint64_t sequence;
        std::function<void()> call;
    };
    std::vector<Pending> pending_;
    std::uint64_t sequence_ = 0;
};

}  // namespace adsdk

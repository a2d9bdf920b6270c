// Delayed calls by method name on scaled game time. A call survives its object's deactivation
// and is dropped when the object (or its scene) is destroyed before it is due.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Arg.h"
#include "engine/Handle.h"

namespace engine {

class Component;
struct TimeState;

class Invoker {
public:
    explicit Invoker(const TimeState& time) : time_(time) {}

    // repeatSeconds < 0: call once.
    void Schedule(Component& target, std::string_view method, float delaySeconds, float repeatSeconds, Arg arg);
    // Calls everything due by now, earliest first (ties in scheduling order). A call is never
    // run in the frame that scheduled it, so a delay of 0 means the next frame.
    void RunDue();
    std::size_t pending() const { return calls_.size(); }

private:
    struct Call {
        double due;
        std::uint64_t seq;
        std::int64_t frame;
        Handle<Component> target;
        std::string method;
        float repeat;
        Arg arg;
    };
    struct Later {
        bool operator()(const Call& a, const Call& b) const {
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };
    std::vector<Call> calls_;  // a min-heap on (due, seq)
    const TimeState& time_;
    std::uint64_t nextSeq_ = 0;
};

}  // namespace engine

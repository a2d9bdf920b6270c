/*
 * Keeps delayed calls in a heap ordered by due time and then sequence number, and runs the due
 * ones by method name through CallMethod. Schedule stamps each call with the current frame, and
 * RunDue uses that stamp to leave it for a later frame.
 */
#include "engine/Invoker.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"

namespace engine {

void Invoker::Schedule(Component& target, std::string_view method, float delaySeconds, float repeatSeconds,
                       Arg arg) {
    calls_.push_back({time_.time + std::max(delaySeconds, 0.0f), nextSeq_++, time_.frameCount, &target,
                      std::string(method), repeatSeconds, std::move(arg)});
    // Later orders the latest call first, which turns the standard max-heap into one with the
    // earliest call in front. Each push and pop must use it.
    std::push_heap(calls_.begin(), calls_.end(), Later{});
}

void Invoker::RunDue() {
    const double now = time_.time;
    while (!calls_.empty() && calls_.front().due <= now && calls_.front().frame < time_.frameCount) {
        std::pop_heap(calls_.begin(), calls_.end(), Later{});
        // Taken off the heap before it runs, because the called method may itself schedule calls
        // and reallocate calls_.
        Call call = std::move(calls_.back());
        calls_.pop_back();
        Component* target = call.target.get();
        if (!target) continue;
        CallMethod(*target, call.method, call.arg);
        // The target is looked up again since the method just run may have destroyed it.
        if (call.repeat >= 0 && call.target) {
            // Missed repeats are not made up: due 1.0 with repeat 0.1 at now 3.0 gives max(1.1,
            // 3.0) = 3.0, so one call follows instead of nineteen.
            call.due = std::max(call.due + call.repeat, now);
            call.seq = nextSeq_++;
            call.frame = time_.frameCount;  // a repeat of 0 runs once per frame
            calls_.push_back(std::move(call));
            std::push_heap(calls_.begin(), calls_.end(), Later{});
        }
    }
}

}  // namespace engine

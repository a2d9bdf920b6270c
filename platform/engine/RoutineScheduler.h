// Runs waiting routines: resumes each once its wait is over, after the frame's per-frame steps.
#pragma once

#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {

class Component;
struct TimeState;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : time_(time) {}
    ~RoutineScheduler();

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(Component& owner);
    // Resumes every routine whose wait is over. A routine never resumes in the frame it waited in.
    void Tick();
    std::size_t running() const { return runs_.size(); }
    const TimeState& time() const { return time_; }

private:
    struct Entry {
        RoutineRun run;
        Handle<Component> owner;
        Component* ownerRaw;
        std::int64_t suspendFrame;
    };
    bool Resume(Entry& e);  // false once the routine is over
    void Release(Entry& e);

    std::vector<std::unique_ptr<Entry>> runs_;
    const TimeState& time_;
    RoutineId nextId_ = 1;
    bool ticking_ = false;
};

}  // namespace engine

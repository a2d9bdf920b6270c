/*
 * Owns running coroutines and resumes each when its wait is over. Start runs a routine to its
 * first co_await, where WaitAwaiter records in the RoutineRun what to wait for; Tick later tests
 * that record and resumes the routine. Stopping only sets a flag, and coroutine frames are freed
 * at the end of Tick, by Start for a routine that ends at once, or by the destructor.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {
// The scheduler that last started or ticked. WaitAwaiter needs it for the clocks, since a co_await
// expression carries no scheduler.
RoutineScheduler* g_scheduler = nullptr;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : runs_) Release(*e);
    if (g_scheduler == this) g_scheduler = nullptr;
}

void RoutineScheduler::Release(Entry& e) {
    // Destroying the outermost frame also destroys the Routine objects held in it, and so the
    // routines it was awaiting.
    if (e.run.root) e.run.root.destroy();
    e.run.root = {};
    // The owner may already be gone, in which case there is no count to lower.
    if (Component* owner = e.owner.get()) owner->routineCount_--;
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    g_scheduler = this;
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Error("Routine not started: ", owner.gameObject().name(), " is inactive");
        return 0;
    }
    // From here the scheduler owns the frame; on the inactive path above, the Routine parameter
    // still frees it.
    auto handle = routine.Release();
    if (!handle) return 0;
    auto entry = std::make_unique<Entry>();
    entry->run.id = nextId_++;
    entry->run.root = handle;
    entry->run.resumePoint = handle;
    entry->owner = &owner;
    entry->ownerRaw = &owner;
    // Must be set before the first resume, because WaitAwaiter writes the wait through this
    // pointer.
    handle.promise().run = &entry->run;
    owner.routineCount_++;
    RoutineId id = entry->run.id;
    Entry& e = *entry;
    runs_.push_back(std::move(entry));
    // Runs to its first wait now. Resume may append to runs_, so `e` stays valid (unique_ptr).
    if (!Resume(e)) {
        auto it = std::find_if(runs_.begin(), runs_.end(), [&](const auto& p) { return p.get() == &e; });
        // During Tick an erase would shift the entries its index loop is walking, so the entry is
        // left for the sweep at the end of Tick.
        if (!ticking_ && it != runs_.end()) {
            Release(**it);
            runs_.erase(it);
        }
    }
    // Also returned for a routine that has already finished; stopping that id then does nothing.
    return id;
}

bool RoutineScheduler::Resume(Entry& e) {
    if (e.run.stopped) return false;
    e.run.wait = RoutineRun::Wait::None;
    // May be the innermost awaited routine, while root is the outermost; only root being done ends
    // the run.
    auto point = e.run.resumePoint;
    point.resume();
    // Tick skips entries suspended in the current frame, so even WaitForSeconds(0) begun in frame
    // 10 continues in frame 11 at the earliest.
    e.suspendFrame = time_.frameCount;
    return !e.run.root.done() && !e.run.stopped;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : runs_) {
        // Only marked, since a routine may stop itself and its frame must not be destroyed while
        // it is running.
        if (e->run.id == id) e->run.stopped = true;
    }
}

void RoutineScheduler::StopAll(Component& owner) {
    for (auto& e : runs_) {
        if (e->ownerRaw == &owner) e->run.stopped = true;
    }
}

void RoutineScheduler::Tick() {
    g_scheduler = this;
    // Clocks are read once, so all waits in this pass are judged against the same moment.
    const double gameTime = time_.time;
    const double realTime = time_.unscaledTime;
    const std::int64_t frame = time_.frameCount;
    ticking_ = true;
    // Routines started during this pass have already run to their first wait.
    const std::size_t count = runs_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *runs_[i];
        Component* owner = e.owner.get();
        // Deactivation ends a routine for good; activating the object again doesn't resume it.
        if (e.run.stopped || e.run.root.done() || !owner || !owner->gameObject().activeInHierarchy()) {
            e.run.stopped = true;
            continue;
        }
        if (e.suspendFrame >= frame) continue;
        bool due = false;
        switch (e.run.wait) {
            case RoutineRun::Wait::None:
            case RoutineRun::Wait::NextFrame: due = true; break;
            case RoutineRun::Wait::GameTime: due = gameTime >= e.run.until; break;
            case RoutineRun::Wait::RealTime: due = realTime >= e.run.until; break;
            // Tested at most once per frame; an empty condition counts as met.
            case RoutineRun::Wait::Condition: due = !e.run.condition || e.run.condition(); break;
        }
        if (due && !Resume(e)) e.run.stopped = true;
    }
    ticking_ = false;
    std::erase_if(runs_, [&](std::unique_ptr<Entry>& e) {
        if (!e->run.stopped && !e->run.root.done()) return false;
        Release(*e);
        return true;
    });
}

RoutineScheduler* CurrentRoutineScheduler() { return g_scheduler; }

namespace detail {
void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineRun* run = h.promise().run;
    RoutineScheduler* s = CurrentRoutineScheduler();
    // h is the coroutine that reached the wait, possibly a nested one, so resuming goes straight
    // to it.
    run->resumePoint = h;
    run->wait = kind;
    run->condition = std::move(condition);
    // The end time is fixed here: waiting 0.5 seconds at time 12.0 gives 12.5, and the first later
    // Tick at or past that resumes.
    if (kind == RoutineRun::Wait::GameTime) run->until = s->time().time + seconds;
    if (kind == RoutineRun::Wait::RealTime) run->until = s->time().unscaledTime + seconds;
}
}  // namespace detail

detail::WaitAwaiter WaitForSeconds(float seconds) { return {RoutineRun::Wait::GameTime, seconds, {}}; }
detail::WaitAwaiter WaitForSecondsRealtime(float seconds) { return {RoutineRun::Wait::RealTime, seconds, {}}; }
detail::WaitAwaiter NextFrame() { return {RoutineRun::Wait::NextFrame, 0, {}}; }
detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {RoutineRun::Wait::Condition, 0, std::move(condition)};
}

}  // namespace engine

// Waiting routines as C++20 coroutines:
//
//   Routine LoadingPage::ChangeScenewithDelay(float delay) {
//       co_await WaitForSeconds(delay);
//       ...
//   }
//   StartCoroutine(ChangeScenewithDelay(0.5f));
//
// A routine runs at once until its first wait; the engine resumes it on a later frame after
// the per-frame steps. It stops, and its frame is freed, when its component's object is
// deactivated or destroyed. A routine may co_await another Routine, which runs to its end first.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

// What a running routine waits for; owned by the routine scheduler.
struct RoutineRun {
    RoutineId id = 0;
    std::coroutine_handle<> root;
    std::coroutine_handle<> resumePoint;
    enum class Wait { None, GameTime, RealTime, NextFrame, Condition } wait = Wait::None;
    double until = 0;                 // seconds on the clock the wait uses
    std::function<bool()> condition;  // Wait::Condition: resume once it returns true
    bool stopped = false;
};

class Routine {
public:
    struct promise_type {
        RoutineRun* run = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine from another runs it inside the same run until it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
        handle_.promise().run = parent.promise().run;
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    RoutineRun::Wait kind;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits on scaled game time (held while the time scale is 0).
detail::WaitAwaiter WaitForSeconds(float seconds);
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
detail::WaitAwaiter NextFrame();
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);

}  // namespace engine

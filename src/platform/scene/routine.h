#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/base/seconds.h"

namespace vx {

/// What a routine waits for: `co_await gameTime(2s)`.
struct Wait {
    enum class For { GameTime, RealTime, NextFrame, FrameEnd };
    For what = For::NextFrame;
    Seconds duration{};
};

constexpr Wait gameTime(Seconds duration) { return {Wait::For::GameTime, duration}; }
constexpr Wait realTime(Seconds duration) { return {Wait::For::RealTime, duration}; }
constexpr Wait nextFrame() { return {Wait::For::NextFrame}; }
constexpr Wait frameEnd() { return {Wait::For::FrameEnd}; }

/// Work that runs step by step over several frames. Write it as a member function that takes its arguments by value,
/// and hand it to `Component::run`.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    /// Runs to the next wait or the end, and passes on the error that ended it, if any.
    void resume() {
        frame_.resume();
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
    }
    bool done() const { return frame_.done(); }
    Wait waitingFor() const { return frame_.promise().wait; }

private:
    using Frame = std::coroutine_handle<promise_type>;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

}  // namespace vx

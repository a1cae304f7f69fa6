#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

class RunningRoutine;

/// Work that spans frames, written as a coroutine:
///
///     Routine Door::CloseLater(float delay) {
///         co_await Seconds(delay);
///         co_await While([this] { return isMoving; });
///         co_await Animate(false);
///     }
///
/// Calling it runs nothing. Hand it to Component::StartRoutine, or co_await it from another routine, which then goes
/// on in the same frame in which this one ends. Take arguments by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        /// A member routine remembers its object, so that it is never resumed on a destroyed one.
        template <class Self, class... Args>
            requires std::derived_from<std::remove_cvref_t<Self>, Tracked>
        explicit promise_type(Self& self, const Args&...) : subject(self.GetHandle()) {}

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame ended) const noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { fault = std::current_exception(); }

        RunningRoutine* running = nullptr;
        Frame caller;
        Handle subject;
        std::exception_ptr fault;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a suspended routine waits for. Make one with the functions below.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Condition };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    bool (*isMet)(void* context) = nullptr;
    void* context = nullptr;

    bool await_ready() const { return false; }
    /// False goes on at once.
    bool await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}

/// After this frame's drawing.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Scaled time, and at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

/// Runs on while the game is paused.
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// Goes on at once if the condition holds, and otherwise tests it once in each following frame.
template <class Condition>
class [[nodiscard]] Until {
public:
    explicit Until(Condition condition) : condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame waiter) {
        const auto isMet = [](void* self) { return static_cast<bool>(static_cast<Until*>(self)->condition()); };
        return Wait{Wait::Kind::Condition, 0, isMet, this}.await_suspend(waiter);
    }
    void await_resume() const {}

private:
    Condition condition;
};

template <class Condition>
auto While(Condition condition) {
    return Until([condition = std::move(condition)]() mutable { return !condition(); });
}

/// A started routine. Dropping the handle leaves it running; co_await waits until it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : routine(routine) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next co_await.
    void Stop() const;

    auto operator co_await() const {
        return Until([handle = *this] { return !handle.IsRunning(); });
    }

private:
    Ref<RunningRoutine> routine;
};

}  // namespace engine

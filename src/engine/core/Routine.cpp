/*
 * Joins the awaitable types to the scheduler: entering or ending a Routine passes control through
 * RunningRoutine::TransferTo, while a Wait is recorded by RunningRoutine::Begin.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame ended) const noexcept {
    return ended.promise().running->TransferTo(ended.promise().caller);
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    frame.promise().caller = caller;
    return caller.promise().running->TransferTo(frame);
}

void Routine::await_resume() const {
    // Reached once the awaited routine has ended, so its exception surfaces at the caller's
    // co_await.
    if (frame.promise().fault) std::rethrow_exception(frame.promise().fault);
}

bool Wait::await_suspend(Routine::Frame waiter) const {
    return waiter.promise().running->Begin(*this);
}

bool RoutineHandle::IsRunning() const {
    return routine && !routine->HasEnded();
}

void RoutineHandle::Stop() const {
    if (routine) routine->Stop();
}

}  // namespace engine

/*
 * Runs coroutines across frames: Start resumes a new one up to its first wait, RunFrame resumes
 * those whose wait is over, and RunEndOfFrame serves end-of-frame waits and drops what has ended.
 * A RunningRoutine owns the outermost coroutine and tracks the innermost, the one to resume;
 * TransferTo moves that mark and Begin records a wait. Ending takes effect at once in hasEnded,
 * but Settle destroys the frames only when no step is under way.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// Sixty frames of 1/60 s must count as a second, however they round.
constexpr double TIME_TOLERANCE = 1e-5;

RunningRoutine::RunningRoutine(Routine routine, Handle owner, std::string ownerName)
    : root(std::move(routine)), innermost(root.frame), owner(owner), ownerName(std::move(ownerName)) {
    innermost.promise().running = this;
}

void RunningRoutine::Resume() {
    if (!CheckSubjects()) return;
    isStepping = true;
    innermost.resume();
    isStepping = false;
    if (root.frame.done()) {
        hasEnded = true;
        try {
            // Rethrows what escaped the outermost routine, so that it can be logged here.
            root.await_resume();
        } catch (const std::exception& fault) {
            Fail(fault.what());
        }
    }
    Settle();
}

void RunningRoutine::ResumeIfDue(std::int64_t frame, double now, double realNow) {
    // A wait begun in this frame is not due before the next one.
    if (hasEnded || wait.kind == Wait::Kind::EndOfFrame || waitingSince >= frame) return;
    if (wait.kind == Wait::Kind::Seconds && now < dueTime) return;
    if (wait.kind == Wait::Kind::RealSeconds && realNow < dueTime) return;
    if (wait.kind == Wait::Kind::Condition) {
        if (!CheckSubjects()) return;
        bool isMet = false;
        isStepping = true;
        try {
            isMet = wait.isMet(wait.context);
        } catch (const std::exception& fault) {
            Fail(fault.what());
        }
        // The condition lives in the coroutine's frame and may stop its own routine, so the frame
        // is released only after the call.
        isStepping = false;
        Settle();
        if (!isMet || hasEnded) return;
    }
    Resume();
}

void RunningRoutine::ResumeAtEndOfFrame(std::int64_t pass) {
    if (!hasEnded && wait.kind == Wait::Kind::EndOfFrame && waitingSince < pass) Resume();
}

void RunningRoutine::Stop() {
    hasEnded = true;
    Settle();
}

std::coroutine_handle<> RunningRoutine::TransferTo(Routine::Frame frame) {
    // A stopped routine, or an outermost one without a caller, hands control back to Resume().
    if (hasEnded || !frame) return std::noop_coroutine();
    frame.promise().running = this;
    innermost = frame;
    return frame;
}

bool RunningRoutine::Begin(const Wait& newWait) {
    if (hasEnded) return true;
    // False goes on without suspending. If the test itself stopped the routine, this returns true
    // and it stays suspended.
    if (newWait.kind == Wait::Kind::Condition && newWait.isMet(newWait.context)) return hasEnded;
    wait = newWait;
    // End-of-frame waits count passes: one begun before the pass is served in it, one begun during
    // the pass waits for the next.
    waitingSince = wait.kind == Wait::Kind::EndOfFrame ? Global<RoutineScheduler>().EndOfFramePass() : Time::Frame();
    dueTime = (wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + wait.seconds - TIME_TOLERANCE;
    return true;
}

bool RunningRoutine::CheckSubjects() {
    // Callers are checked too, since they go on when the inner routine ends. An empty handle means
    // that there is no subject to check.
    for (Routine::Frame frame = innermost; frame; frame = frame.promise().caller) {
        const Handle subject = frame.promise().subject;
        if (subject != Handle() && !subject.IsAlive()) {
            Fail("The object that it was waiting on has been destroyed");
            return false;
        }
    }
    return true;
}

void RunningRoutine::Fail(std::string_view reason) {
    Log::Error("{0} (in a routine of '{1}')", reason, ownerName);
    Stop();
}

// A routine that was ended in mid-step still stands on its frames until it comes back here.
void RunningRoutine::Settle() {
    // The frame is cleared before it is destroyed, so a destructor in it that calls Stop() finds
    // nothing left to destroy.
    if (hasEnded && !isStepping && root.frame) std::exchange(root.frame, {}).destroy();
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Tracked& owner, std::string ownerName) {
    RunningRoutine& started = *routines.emplace_back(
        std::make_unique<RunningRoutine>(std::move(routine), owner.GetHandle(), std::move(ownerName)));
    // The routine may start others here and make the list grow; the reference holds, as the list
    // stores only pointers.
    started.Resume();
    return RoutineHandle(started);
}

void RoutineScheduler::StopAll(const Tracked& owner) {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        if (routines[i]->Owner() == owner.GetHandle()) routines[i]->Stop();
    }
}

void RoutineScheduler::RunFrame() {
    const std::int64_t frame = Time::Frame();
    const double now = Time::Now();
    const double realNow = Time::RealNow();
    // Indices survive growth of the list, and the fixed count leaves out routines started
    // meanwhile, which Start has already run.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->ResumeIfDue(frame, now, realNow);
}

void RoutineScheduler::RunEndOfFrame() {
    ++endOfFramePass;
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->ResumeAtEndOfFrame(endOfFramePass);
    std::erase_if(routines, [](const auto& routine) { return routine->HasEnded(); });
}

}  // namespace engine

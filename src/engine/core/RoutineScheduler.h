#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

/// A started routine, with those that it has called.
class RunningRoutine final : public Tracked {
public:
    RunningRoutine(Routine routine, Handle owner, std::string ownerName);

    Handle Owner() const { return owner; }
    bool HasEnded() const { return hasEnded; }

    void Resume();
    void ResumeIfDue(std::int64_t frame, double now, double realNow);
    void ResumeAtEndOfFrame(std::int64_t pass);
    void Stop();

    /// The routine that runs next: the one that is being called, or the one that is being returned to.
    std::coroutine_handle<> TransferTo(Routine::Frame frame);
    /// False when there is nothing to wait for.
    bool Begin(const Wait& newWait);

private:
    bool CheckSubjects();
    void Fail(std::string_view reason);
    void Settle();

    Wait wait;
    double dueTime = 0;
    std::int64_t waitingSince = 0;  // a frame, or an end-of-frame pass
    bool hasEnded = false;
    bool isStepping = false;
    Routine root;
    Routine::Frame innermost;
    Handle owner;
    std::string ownerName;
};

/// Resumes routines in the order in which they were started. Components use it through Global<RoutineScheduler>().
class RoutineScheduler {
public:
    RoutineHandle Start(Routine routine, const Tracked& owner, std::string ownerName);
    void StopAll(const Tracked& owner);

    void RunFrame();
    void RunEndOfFrame();
    std::int64_t EndOfFramePass() const { return endOfFramePass; }

private:
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::int64_t endOfFramePass = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <vector>

#include "Session.h"

namespace com::brantov::vorlune::playtest {

/// Times the game in a session, in milliseconds, and follows the memory that it keeps resident, in bytes. What the
/// tool itself takes is left out of the times.
class Stopwatch {
public:
    struct Load {
        /// As the screen begins to fade in on the mission, after its first picture.
        std::int64_t resident = 0;
        /// The most from the moment the screen went black before it until it goes black again.
        std::int64_t peak = 0;
    };

    /// Before the session boots. If it has a display, some of the mission's frames are drawn.
    explicit Stopwatch(Session& session);
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;

    /// Of the frames in which a mission was active; `share` is 0.5 for the median.
    double FrameTime(double share) const { return frameTimes.Quantile(share); }
    double DrawTime(double share) const { return drawTimes.Quantile(share); }
    /// Of the same pictures, which don't depend on how busy the machine is.
    double Triangles(double share) const { return triangles.Quantile(share); }
    double DrawCalls(double share) const { return drawCalls.Quantile(share); }
    /// The longest that a mission took from the loading of its scenes until the screen began to fade in. With a
    /// display, that includes its first picture.
    double LoadTime() const { return longestLoad; }
    /// Of a picture with nothing in it.
    double BareFrameTime() const { return bareFrame; }
    /// Each time that the screen faded in on a mission.
    std::vector<Load> Loads() const;
    std::int64_t PeakResident() const;

private:
    /// How many values fell in each step, each 0.1 % higher than the last, so that counting takes no more memory over a
    /// long route: a list of every frame would grow by 4 MB over the campaign played twice, and show in the memory
    /// that is measured. A quantile is within 0.05 % of the exact one.
    class Tally {
    public:
        /// Values up to `lowest`, and any that isn't a number, are counted as 0.
        explicit Tally(double lowest);
        void Add(double value);
        /// 0 before anything is counted.
        double Quantile(double share) const;

    private:
        double lowest;
        std::vector<std::uint32_t> counts;
        std::uint64_t total = 0;
    };
    void OnFrame(double milliseconds);
    /// The most since the last call, as the count begins anew.
    std::int64_t TakePeak();
    double Draw();

    Session& session;
    Tally frameTimes;
    Tally drawTimes;
    Tally triangles;
    Tally drawCalls;
    double load = 0;
    double longestLoad = 0;
    double bareFrame = 0;
    bool wasBlack = false;
    bool isOnMission = false;
    std::vector<Load> loads;
    /// The most resident before the count last began anew.
    std::int64_t peakBefore = 0;
};

}  // namespace com::brantov::vorlune::playtest

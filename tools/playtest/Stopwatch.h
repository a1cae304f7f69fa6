#pragma once

#include <vector>

#include "Session.h"

namespace com::brantov::vorlune::playtest {

/// Times the game in a session, in milliseconds. What the tool itself takes is left out.
class Stopwatch {
public:
    /// Before the session boots. If it has a display, some of the mission's frames are drawn.
    explicit Stopwatch(Session& session);
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;

    /// Of the frames in which a mission was active; `share` is 0.5 for the median.
    double FrameTime(double share) const { return Quantile(frameTimes, share); }
    double DrawTime(double share) const { return Quantile(drawTimes, share); }
    /// The longest that a mission took from the loading of its scenes until the screen began to fade in. With a
    /// display, that includes its first picture.
    double LoadTime() const { return longestLoad; }
    /// Of a picture with nothing in it.
    double BareFrameTime() const { return bareFrame; }

private:
    static double Quantile(std::vector<double> times, double share);
    void OnFrame(double milliseconds);
    double Draw();

    Session& session;
    std::vector<double> frameTimes;
    std::vector<double> drawTimes;
    double load = 0;
    double longestLoad = 0;
    double bareFrame = 0;
};

}  // namespace com::brantov::vorlune::playtest

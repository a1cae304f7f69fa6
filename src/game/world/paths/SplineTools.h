#pragma once

#include <vector>

#include "game/world/paths/PathSample.h"

namespace com::brantov::vorlune {

/// One end of a spline segment.
struct SplineKnot {
    Vec3 position{0};
    Vec3 normal = UP;
    Vec3 tangent{0};
};

/// A cubic Hermite curve, whose parameter runs from 0 at `start` to 1 at `end`.
struct SplineSegment {
    SplineKnot start;
    SplineKnot end;
};

class SplineTools {
public:
    /// The weights of the start point, the end point, the start tangent and the end tangent.
    static Vec4 CalculateHermiteCoefficients(float t);
    static Vec4 CalculateHermiteDerivatives(float t);
    /// The ends come back exactly, with their own normals. Between them the normal is at right angles to the curve.
    static PathSample InterpolateSpline(const SplineSegment& segment, float t);
    /// How badly a straight line stands in for the curve between two parameters.
    static float ComputeError(const SplineSegment& segment, float alpha, float beta);
    /// Halves the segment until each piece is straight enough, and returns the start of each piece: at least one, at
    /// most 2 to the power of `maxDepth`, and never the segment's end.
    static std::vector<PathSample> SamplePathSegment(const SplineSegment& segment, float maxError, int maxDepth);
};

}  // namespace com::brantov::vorlune

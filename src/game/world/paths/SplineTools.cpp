/*
 * Breaks a Hermite curve into samples, closer together where it bends more. SamplePathSegment
 * starts a Sampler on the whole range 0..1, which halves each interval that ComputeError finds too
 * crooked, down to a limited depth. The points come from InterpolateSpline, which weighs the two
 * knots by the Hermite polynomials.
 */
#include "game/world/paths/SplineTools.h"

namespace com::brantov::vorlune {

namespace {

/// Each column holds one weight's coefficients of t³, t², t and 1.
constexpr Mat4 HERMITE{{2, -3, 0, 1}, {-2, 3, 0, 0}, {1, -2, 1, 0}, {1, -1, 0, 0}};

Vec3 Combine(const SplineSegment& segment, Vec4 weights) {
    return segment.start.position * weights.x + segment.end.position * weights.y + segment.start.tangent * weights.z +
           segment.end.tangent * weights.w;
}

PathSample SampleAt(const SplineKnot& knot) {
    return {knot.position, Normalized(knot.tangent), knot.normal};
}

struct Sampler {
    void SampleInterval(float alpha, float beta, int depth) {
        // The left half goes first, so the samples come out in rising order. Each piece stores
        // just its start, as its end is the start of the next.
        if (depth < maxDepth && SplineTools::ComputeError(segment, alpha, beta) > maxError) {
            const float gamma = (alpha + beta) * 0.5f;
            SampleInterval(alpha, gamma, depth + 1);
            SampleInterval(gamma, beta, depth + 1);
        } else {
            samples.push_back(SplineTools::InterpolateSpline(segment, alpha));
        }
    }

    const SplineSegment& segment;
    float maxError;
    int maxDepth;
    std::vector<PathSample> samples;
};

}  // namespace

Vec4 SplineTools::CalculateHermiteCoefficients(float t) {
    // A row vector times the matrix gives one dot product per column: t = 0.5 yields the weights
    // 0.5, 0.5, 0.125 and -0.125.
    return Vec4(t * t * t, t * t, t, 1) * HERMITE;
}

Vec4 SplineTools::CalculateHermiteDerivatives(float t) {
    return Vec4(3 * t * t, 2 * t, 1, 0) * HERMITE;
}

PathSample SplineTools::InterpolateSpline(const SplineSegment& segment, float t) {
    if (t == 0) return SampleAt(segment.start);
    if (t == 1) return SampleAt(segment.end);
    const Vec3 direction = Normalized(Combine(segment, CalculateHermiteDerivatives(t)));
    const Vec3 normal = Lerp(segment.start.normal, segment.end.normal, t);
    // The double cross product removes the part of the normal that runs along the curve: with the
    // direction (0, 0, 1), the normal (0, 1, 1) becomes (0, 1, 0).
    return {Combine(segment, CalculateHermiteCoefficients(t)), direction,
            Normalized(glm::cross(direction, glm::cross(normal, direction)))};
}

float SplineTools::ComputeError(const SplineSegment& segment, float alpha, float beta) {
    const Vec3 a = InterpolateSpline(segment, alpha).position;
    const Vec3 b = InterpolateSpline(segment, beta).position;
    const float chord = glm::distance(a, b);
    if (chord == 0) return 0;
    const PathSample middle = InterpolateSpline(segment, (alpha + beta) * 0.5f);
    // A middle that lies 0.5 off the centre of a chord of 2 makes a detour of 2 * 1.118 - 2 =
    // 0.236.
    const float detour = glm::distance(a, middle.position) + glm::distance(middle.position, b) - chord;
    // An S-shaped piece can have its middle right on the chord, without a detour; its direction
    // there still gives the bend away.
    const float turn = 1 - std::abs(glm::dot(middle.direction, (b - a) / chord));
    return detour + turn;
}

std::vector<PathSample> SplineTools::SamplePathSegment(const SplineSegment& segment, float maxError, int maxDepth) {
    Sampler sampler{segment, maxError, maxDepth};
    sampler.SampleInterval(0, 1, 0);
    return std::move(sampler.samples);
}

}  // namespace com::brantov::vorlune

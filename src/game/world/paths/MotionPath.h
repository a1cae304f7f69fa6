#pragma once

#include <optional>
#include <vector>

#include "game/world/paths/PathSample.h"

namespace com::brantov::vorlune {

/// A smooth route through its object's children, the nodes. It leaves each the way that the node faces, and bulges
/// more at a larger one. It is sampled once, so moving a node later changes nothing.
class MotionPath final : public Component {
public:
    static constexpr int NO_SEGMENT = -1;

    struct Sample : PathSample {
        int nodeIndex = 0;  ///< the node last passed
    };

    static void Describe(Schema<MotionPath>& schema);
    /// Names are unique: `MotionPath::Instances().Find(name)`.
    static const Registry<MotionPath>& Instances();

    /// In metres.
    float Length() const { return segmentDistance.empty() ? 0 : segmentDistance.back(); }
    int NodeCount() const { return nodeCount; }

    /// None off the path. A closed path wraps `distance`. `lastSegment` speeds up the next call; begin with NO_SEGMENT.
    std::optional<Sample> EvaluateAt(float& distance, int& lastSegment) const;

private:
    void OnValidate() override;
    void OnCreate() override;

    void SamplePath();
    void SampleStretch(const Transform& from, const Transform& to, int nodeIndex);
    int FindSegment(float distance, int hint) const;

    float tension = 1;  ///< scales the tangents
    float maxError = 0.05f;
    int maxDepth = 4;
    bool closed = false;

    std::vector<Sample> pathSamples;
    std::vector<float> segmentDistance;  ///< from the start to each sample
    int nodeCount = 0;
};

}  // namespace com::brantov::vorlune

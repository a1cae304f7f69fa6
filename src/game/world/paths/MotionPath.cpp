/*
 * Turns the child transforms into a list of samples with running distances, and finds the point at
 * a given distance. OnCreate does the sampling: SamplePath joins the curves that SampleStretch
 * makes between neighbouring nodes, then adds up the straight lines between samples. After that,
 * EvaluateAt needs just a lookup by FindSegment and a blend of two samples.
 */
#include "game/world/paths/MotionPath.h"

#include "game/world/paths/SplineTools.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(MotionPath);

void MotionPath::Describe(Schema<MotionPath>& schema) {
    schema.Field("tension", &MotionPath::tension);
    schema.Field("maxError", &MotionPath::maxError);
    schema.Field("maxDepth", &MotionPath::maxDepth);
    schema.Field("closed", &MotionPath::closed);
}

const Registry<MotionPath>& MotionPath::Instances() {
    return Global<Registry<MotionPath>>();
}

void MotionPath::OnValidate() {
    if (GetTransform().Children().empty()) Refuse("A path needs at least one child as its node");
    if (IsNameTaken(*this)) Refuse("Another path has this name");
}

void MotionPath::OnCreate() {
    Global<Registry<MotionPath>>().Add(*this);
    SamplePath();
}

void MotionPath::SamplePath() {
    const std::vector<Transform*>& nodes = GetTransform().Children();
    nodeCount = static_cast<int>(nodes.size());
    for (int index = 0; index + 1 < nodeCount; ++index) SampleStretch(*nodes[index], *nodes[index + 1], index);
    if (closed) SampleStretch(*nodes.back(), *nodes.front(), nodeCount - 1);
    const Transform& last = closed ? *nodes.front() : *nodes.back();
    // A stretch yields the start of each piece but not its own end, so the path's end is added
    // here. Its nodeIndex stays 0 and goes unread, as EvaluateAt takes the index from a segment's
    // start.
    pathSamples.push_back({{last.Position(), last.Forward(), last.Up()}});

    segmentDistance = {0};
    for (std::size_t i = 1; i < pathSamples.size(); ++i) {
        // Length() is the last entry so far, hence the 0 at the start: samples 2 and then 3 metres
        // apart give 0, 2, 5.
        segmentDistance.push_back(Length() + glm::distance(pathSamples[i - 1].position, pathSamples[i].position));
    }
}

void MotionPath::SampleStretch(const Transform& from, const Transform& to, int nodeIndex) {
    const float reach = tension * glm::distance(from.Position(), to.Position());
    const auto knotAt = [reach](const Transform& node) {
        // With a tension of 1 and nodes 4 metres apart, a node of scale (1, 1, 1) gets a tangent
        // of 4 * 1.73 = 6.9 metres.
        return SplineKnot{node.Position(), node.Up(), node.Forward() * reach * glm::length(node.LocalScale())};
    };
    for (const PathSample& sample : SplineTools::SamplePathSegment({knotAt(from), knotAt(to)}, maxError, maxDepth)) {
        pathSamples.push_back({sample, nodeIndex});
    }
}

std::optional<MotionPath::Sample> MotionPath::EvaluateAt(float& distance, int& lastSegment) const {
    if (closed) {
        // The wrapped value goes back to the caller: on a path of 10 metres, 23 becomes 3 and -1
        // becomes 9. With a length of 0, fmod would return NaN.
        distance = Length() > 0 ? std::fmod(distance, Length()) : 0;
        if (distance < 0) distance += Length();
    }
    lastSegment = FindSegment(distance, lastSegment);
    if (lastSegment == NO_SEGMENT) return std::nullopt;

    const Sample& start = pathSamples[lastSegment];
    const float t = InverseLerp(segmentDistance[lastSegment], segmentDistance[lastSegment + 1], distance);
    return Sample{PathSample::Lerp(start, pathSamples[lastSegment + 1], t), start.nodeIndex};
}

int MotionPath::FindSegment(float distance, int hint) const {
    const int count = static_cast<int>(segmentDistance.size()) - 1;
    const auto holds = [&](int segment) {
        return segment < count && segmentDistance[segment] <= distance && distance <= segmentDistance[segment + 1];
    };
    // A distance right on a sample fits two segments, and the hint's own is tried first. A short
    // step forward ends there or in the next one, which saves the scan.
    if (hint != NO_SEGMENT) {
        if (holds(hint)) return hint;
        if (holds(hint + 1)) return hint + 1;
    }
    for (int segment = 0; segment < count; ++segment) {
        if (holds(segment)) return segment;
    }
    return NO_SEGMENT;
}

}  // namespace com::brantov::vorlune

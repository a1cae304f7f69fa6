/*
 * Adds speed times frame time to a distance, has the path look up the sample there, and calls back
 * when its node differs from the last one reported.
 */
#include "game/world/paths/PathFollower.h"

namespace com::brantov::vorlune {

void PathFollower::SetPath(Ref<MotionPath> path) {
    motionPath = path;
    pathDistance = 0;
    lastSegment = MotionPath::NO_SEGMENT;
    lastNodeIndex = NO_NODE;
}

std::string_view PathFollower::PathName() const {
    return motionPath ? motionPath->Name() : std::string_view();
}

std::optional<MotionPath::Sample> PathFollower::Update(float speed) {
    pathDistance += Time::Delta() * speed;
    const std::optional<MotionPath::Sample> sample = motionPath->EvaluateAt(pathDistance, lastSegment);
    if (sample) {
        Report(sample->nodeIndex);
    } else if (IsFinished()) {
        // Samples of an open path go no further than NodeCount() - 2, since its last node starts
        // no stretch.
        Report(motionPath->NodeCount() - 1);
    }
    return sample;
}

void PathFollower::Report(int nodeIndex) {
    if (nodeIndex == lastNodeIndex) return;
    // Stored before the call, so that a SetPath from within the callback keeps its reset.
    lastNodeIndex = nodeIndex;
    if (onNodeChanged) onNodeChanged(*motionPath, nodeIndex);
}

}  // namespace com::brantov::vorlune

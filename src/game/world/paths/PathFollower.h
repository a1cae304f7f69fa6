#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "game/world/paths/MotionPath.h"

namespace com::brantov::vorlune {

/// Walks along a motion path and reports each node that it passes, the first and the last included.
class PathFollower {
public:
    using NodeChanged = std::function<void(MotionPath& path, int nodeIndex)>;

    explicit PathFollower(NodeChanged onNodeChanged = {}) : onNodeChanged(std::move(onNodeChanged)) {}

    /// From its start.
    void SetPath(Ref<MotionPath> path);
    void Stop() { motionPath = nullptr; }

    bool HasPath() const { return static_cast<bool>(motionPath); }
    /// Empty without a path.
    std::string_view PathName() const;
    bool IsFinished() const { return motionPath && pathDistance >= motionPath->Length(); }

    /// Advances by this frame's time and returns where it is; none off the path. It must have a path.
    std::optional<MotionPath::Sample> Update(float speed);

private:
    static constexpr int NO_NODE = -1;

    void Report(int nodeIndex);

    NodeChanged onNodeChanged;
    Ref<MotionPath> motionPath;
    float pathDistance = 0;
    int lastSegment = MotionPath::NO_SEGMENT;
    int lastNodeIndex = NO_NODE;
};

}  // namespace com::brantov::vorlune

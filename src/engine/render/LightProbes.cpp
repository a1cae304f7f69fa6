/*
 * Signals that baked light must be redone, at once or merged into one signal at the next Devices
 * phase.
 */
#include "engine/render/LightProbes.h"

#include <utility>

#include "engine/scene/FrameLoop.h"

namespace engine {

LightProbes::LightProbes() {
    Global<FrameLoop>().On(Phase::Devices).Subscribe(this, [this] {
        if (std::exchange(isPending, false)) Rebuild();
    });
}

void LightProbes::Rebuild() {
    ++revision;
    onRebuilt.Raise();
}

}  // namespace engine

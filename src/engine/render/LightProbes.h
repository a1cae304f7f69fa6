#pragma once

#include "engine/core/Event.h"
#include "engine/core/Global.h"

namespace engine {

/// The baked light of all static objects, reached as Global<LightProbes>().
///
/// The work itself is done by the next picture that is drawn, so a run without one pays nothing and goes the same way.
class LightProbes final : public Tracked {
public:
    LightProbes();

    /// Raises onRebuilt before it returns.
    void Rebuild();
    /// Raises onRebuilt before the next updates.
    void RebuildAsync() { isPending = true; }
    /// Counts the rebuilds.
    int Revision() const { return revision; }

    Event<> onRebuilt;

private:
    int revision = 0;
    bool isPending = false;
};

}  // namespace engine

#pragma once

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// Lets its object follow the height of its parent with a little lag, so that the steps of a stair don't jolt the view.
class StepSmoother final : public Component {
public:
    static void Describe(Schema<StepSmoother>& schema);

private:
    void OnEnable() override { height.reset(); }
    void OnLateUpdate() override;

    float lagTime = 0.08f;  // seconds in which it makes up two thirds of the way
    float maxLag = 0.3f;    // metres
    std::optional<float> height;
};

}  // namespace com::brantov::vorlune

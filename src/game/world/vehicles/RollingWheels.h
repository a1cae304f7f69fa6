#pragma once

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// Turns an axle about its x axis as far as its vehicle has driven, so that an intro need only move the vehicle.
class RollingWheels final : public Component {
public:
    static void Describe(Schema<RollingWheels>& schema);

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    float radius = 0.5f;

    Vec3 lastPosition{0};
};

}  // namespace com::brantov::vorlune

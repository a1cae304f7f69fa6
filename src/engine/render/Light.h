#pragma once

#include "engine/scene/Component.h"

namespace engine {

enum class LightType { Point, Spot };

/// A lamp or a fire's glow. It casts no shadow, so keep its range to its room. The sun belongs to the Sky.
/// Of many, those that matter most to the view are drawn.
class Light final : public Component {
public:
    static void Describe(Schema<Light>& schema);

    /// With this moment's flicker.
    float CurrentIntensity() const;

    LightType type = LightType::Point;
    Color color{1, 0.9f, 0.75f};
    /// At 1 a near surface is about as bright as in the sun.
    float intensity = 1;
    /// Where it has faded to nothing, in metres.
    float range = 6;
    /// The whole width of a spot's cone about the forward axis.
    float spotAngle = 50;
    /// The share of the intensity that wavers, 0..1.
    float flicker = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

/*
 * Lights are listed in a registry while enabled, and their flicker is worked out afresh from the
 * clock and their position, with no state kept between calls.
 */
#include "engine/render/Light.h"

#include "engine/core/Global.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(Light);

void Light::Describe(Schema<Light>& schema) {
    schema.Field("type", &Light::type);
    schema.Field("color", &Light::color);
    schema.Field("intensity", &Light::intensity);
    schema.Field("range", &Light::range);
    schema.Field("spotAngle", &Light::spotAngle);
    schema.Field("flicker", &Light::flicker);
}

float Light::CurrentIntensity() const {
    if (flicker == 0) return intensity;
    // Three beats that never line up, out of step with those of a light elsewhere.
    const double t = Time::Now() + glm::dot(GetTransform().Position(), Vec3(1.3f, 0.7f, 2.1f));
    // The weights add up to 1, so the sum stays within -1..1.
    const double waver = 0.5 * std::sin(t * 9.1) + 0.3 * std::sin(t * 15.7 + 1) + 0.2 * std::sin(t * 27.3);
    // Flicker only dims: with intensity 2 and flicker 0.4, the result moves between 2 at a waver
    // of -1 and 1.2 at +1.
    return intensity * (1 - flicker * (0.5f + 0.5f * static_cast<float>(waver)));
}

void Light::OnEnable() {
    Global<Registry<Light>>().Add(*this);
}

void Light::OnDisable() {
    Global<Registry<Light>>().Remove(*this);
}

}  // namespace engine

/*
 * Follows the heat of one fire and applies it to flame size and light, touching them only when the
 * value has changed. The ceiling is looked up when a fire comes up from zero, so a lasting fire
 * costs one ray.
 */
#include "game/world/fire/FireLooks.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "game/world/fire/FlammableObject.h"

namespace com::brantov::vorlune {

namespace {

constexpr float FIRST_FLAME_SCALE = 0.4f;
constexpr float MAX_CEILING_HEIGHT = 20;

}  // namespace

REGISTER_COMPONENT(FireLooks);

void FireLooks::Describe(Schema<FireLooks>& schema) {
    schema.Field("fire", &FireLooks::fire).Required();
    schema.Field("flames", &FireLooks::flames).Required();
    schema.Field("smoke", &FireLooks::smoke).Required();
    schema.Field("light", &FireLooks::light).Required();
    schema.Field("minCeilingHeight", &FireLooks::minCeilingHeight);
}

void FireLooks::OnCreate() {
    // Must be read before Show(0), which overwrites the light's intensity.
    fullIntensity = light->intensity;
    Show(0);
}

void FireLooks::OnLateUpdate() {
    const float burnValue = fire->Heat();
    // Show stores the exact value it was given, so plain equality is enough to skip idle frames.
    if (burnValue == shownValue) return;
    if (shownValue == 0) FindCeiling();
    Show(burnValue);
}

void FireLooks::Show(float burnValue) {
    shownValue = burnValue;
    // Flames start at 0.4 of their size, not at nothing: a burn value of 0.5 gives a scale of 0.7.
    flames->GetTransform().SetLocalScale(Vec3(Lerp(FIRST_FLAME_SCALE, 1.0f, burnValue)));
    light->intensity = fullIntensity * burnValue;
    light->SetEnabled(burnValue > 0);
}

void FireLooks::FindCeiling() const {
    const Ray upwards{GetTransform().Position() + UP * minCeilingHeight, UP};
    ParticleLimits limits;
    if (const auto hit = Physics::Raycast(upwards, MAX_CEILING_HEIGHT, LayerMask::Of({"Default"}))) {
        limits.ceiling = hit->point.y;
    }
    flames->SetLimits(limits);
    smoke->SetLimits(limits);
}

}  // namespace com::brantov::vorlune

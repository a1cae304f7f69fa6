/*
 * Draws smoke in front of the viewer as a stack of quads along the forward axis, together with the
 * global fog. UpdateSmoke just stores a target; OnUpdate moves amount and colour towards it at a
 * limited speed and shifts the quads with the player's motion. Changes in amount, colour, offset
 * or depth set isDirty, and Apply then writes the property blocks and the fog, once a frame at
 * most. Quads that come too near wrap round to the back, so a few serve a walk of any length.
 */
#include "game/world/smoke/SmokeCameraLayer.h"

#include "engine/render/Environment.h"
#include "engine/render/Renderer.h"
#include "game/player/Player.h"
#include "game/world/smoke/SmokeProperties.h"

namespace com::brantov::vorlune {

namespace {

constexpr float TILT = -0.15f;  // of the quads, for each degree of the viewer's pitch

template <class Vector>
bool Differ(Vector a, Vector b) {
    // Compares squared lengths, so vectors less than 0.00001 apart count as equal.
    return glm::dot(a - b, a - b) >= 1e-10f;
}

Color MoveColorTowards(Color current, Color target, float maxStep) {
    const float distance = glm::distance(current.ToVec4(), target.ToVec4());
    // The first case also keeps a distance of 0 out of the division. A gap of 0.5 with a step of
    // 0.1 blends by 0.2.
    return distance <= maxStep ? target : Lerp(current, target, maxStep / distance);
}

void SetFog(float density) {
    Fog& fog = Global<Fog>();
    fog.enabled = density > 0;
    fog.density = density;
}

}  // namespace

REGISTER_COMPONENT(SmokeCameraLayer);

void SmokeCameraLayer::Describe(Schema<SmokeCameraLayer>& schema) {
    schema.Field("offsetMoveXScale", &SmokeCameraLayer::offsetMoveXScale);
    schema.Field("offsetMoveZScale", &SmokeCameraLayer::offsetMoveZScale);
    schema.Field("offsetTurnScale", &SmokeCameraLayer::offsetTurnScale);
    schema.Field("offsetRotateScale", &SmokeCameraLayer::offsetRotateScale);
    schema.Field("minDistance", &SmokeCameraLayer::minDistance);
    schema.Field("quadDistance", &SmokeCameraLayer::quadDistance);
    schema.Field("offsetScale", &SmokeCameraLayer::offsetScale);
    schema.Field("smokeChangeSpeed", &SmokeCameraLayer::smokeChangeSpeed);
}

void SmokeCameraLayer::OnCreate() {
    for (const Ref<Renderer>& renderer : Object().GetComponentsInChildren<Renderer>()) {
        const float distance = minDistance + static_cast<float>(quads.size()) * quadDistance;
        renderer->GetTransform().SetLocalPosition(FORWARD * distance);
        quads.push_back({renderer, {}});
    }
    Apply();
}

void SmokeCameraLayer::OnEnable() {
    // The smoke fades in from nothing each time, towards the target that is still stored.
    smokeAmount = 0;
    isDirty = true;
}

void SmokeCameraLayer::UpdateSmoke(float smoke, Color color, std::optional<Vec2> /*heightMinMax*/) {
    isDirty |= smoke != targetSmoke || Differ(color.ToVec4(), targetColor.ToVec4());
    targetSmoke = smoke;
    targetColor = color;
}

void SmokeCameraLayer::OnUpdate() {
    if (const Ref<Player> player = Player::Instance()) FollowPlayer(*player);

    const float maxStep = smokeChangeSpeed * Time::Delta();
    // Compared before the move, so that the step which reaches the target is still applied.
    isDirty |= smokeAmount != targetSmoke || Differ(smokeColor.ToVec4(), targetColor.ToVec4());
    smokeAmount = MoveTowards(smokeAmount, targetSmoke, maxStep);
    smokeColor = MoveColorTowards(smokeColor, targetColor, maxStep);
    if (std::exchange(isDirty, false)) Apply();
}

void SmokeCameraLayer::FollowPlayer(const Player& player) {
    const Vec2 previousOffset = currentOffset;
    const Vec3 speed = player.LocalSpeed();
    // The sideways offset adds up over time, while the vertical one follows directly from the
    // pitch and is 0 at -90.
    currentOffset.x += (offsetTurnScale * player.TurnSpeed() + offsetMoveXScale * speed.x) * Time::Delta();
    currentOffset.y = offsetRotateScale * (player.Pitch() + 90);
    isDirty |= Differ(previousOffset, currentOffset);

    if (const float advance = speed.z * offsetMoveZScale * Time::Delta(); advance != 0) MoveQuads(advance);

    const Quat tilt = AngleAxis(TILT * player.Pitch(), RIGHT);
    for (const Quad& quad : quads) quad.renderer->GetTransform().SetLocalRotation(tilt);
}

void SmokeCameraLayer::MoveQuads(float distance) {
    const float totalRange = quadDistance * static_cast<float>(quads.size());
    if (totalRange <= 0) return;

    float nearest = totalRange;  // beyond minDistance
    for (std::size_t i = 0; i < quads.size(); ++i) {
        Transform& transform = quads[i].renderer->GetTransform();
        // glm::mod does not go below 0: with a range of 1.5, a quad at depth 0.1 that comes 0.2
        // nearer lands at 1.4, at the back. The spacing survives, as the quads move by the same
        // amount.
        const float depth = glm::mod(transform.LocalPosition().z - minDistance - distance, totalRange);
        transform.SetLocalPosition(FORWARD * (minDistance + depth));
        if (depth < nearest) {
            nearest = depth;
            firstQuad = i;
        }
    }
    // With a minDistance of 0.4 and the nearest quad 0.1 beyond it, the fade is 0.25. A
    // minDistance of 0 gives 1 without a division.
    fadeValue = nearest < minDistance ? nearest / minDistance : 1;
    isDirty = true;
}

void SmokeCameraLayer::Apply() {
    for (std::size_t i = 0; i < quads.size(); ++i) {
        // The nearest quad fades out before it wraps round to the back, where another fades in meanwhile.
        float opacity = smokeAmount;
        if (i == firstQuad) opacity *= fadeValue;
        // The quads keep their order round the ring, so the one before the nearest is the
        // farthest. With two quads or more, the opacities of this pair add up to that of one full
        // quad.
        if ((i + 1) % quads.size() == firstQuad) opacity *= 1 - fadeValue;

        auto& [renderer, mbp] = quads[i];
        const float shift = static_cast<float>(i + 1) * offsetScale;
        mbp.SetVector(SmokeProperties::OFFSET, {shift + currentOffset.x, currentOffset.y, 0, 0});
        mbp.SetColor(SmokeProperties::COLOR, smokeColor);
        mbp.SetFloat(SmokeProperties::OPACITY, opacity);
        renderer->SetPropertyBlock(mbp);
        renderer->SetEnabled(opacity > 0);
    }
    // The clamp keeps the density at maxFogDensity or below, even for an amount above 1.
    SetFog(Clamp01(smokeAmount) * maxFogDensity);
}

}  // namespace com::brantov::vorlune

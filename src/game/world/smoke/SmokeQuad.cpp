/*
 * Controls the renderer that stands for smoke in a doorway. Its state lives in the renderer: Show
 * switches the object, Update turns it and sets its property block, and Get reads the sample back
 * from that block. What Get returns is therefore as old as the last block that was set.
 */
#include "game/world/smoke/SmokeQuad.h"

#include "engine/render/Renderer.h"
#include "game/world/interaction/Door.h"
#include "game/world/smoke/SmokeProperties.h"

namespace com::brantov::vorlune {

namespace {

// A mesh that is thinnest in y is measured by x and z, any other by x and y, so that the missing
// thickness of a flat one isn't taken for its width: 1 x 0 x 2 gives 1, not 0.
float ShorterSide(Vec3 size) {
    const bool liesFlat = size.y < size.z && size.x > size.y;
    return std::min(size.x, liesFlat ? size.z : size.y);
}

}  // namespace

SmokeQuad::SmokeQuad(Door& door, float widthScale, Renderer& renderer)
    : door(door), renderer(renderer), width(ShorterSide(renderer.LocalBounds().Size()) * widthScale) {
    Show(false);
}

void SmokeQuad::SetSmokeAmount(PropertyBlock& block, float smoke) {
    block.SetFloat(SmokeProperties::OPACITY, smoke);
}

void SmokeQuad::Show(bool show) {
    if (renderer) renderer->Object().SetActive(show);
}

bool SmokeQuad::IsActive() const {
    return renderer && renderer->Object().IsActiveSelf();
}

bool SmokeQuad::IsDoorOpen() const {
    return door->IsOpen() && !door->IsCovered();
}

Vec3 SmokeQuad::CenterWS() const {
    return renderer->GetTransform().Position();
}

Vec3 SmokeQuad::DirectionWS() const {
    return renderer->GetTransform().Forward();
}

SmokeSample SmokeQuad::Get() const {
    const PropertyBlock& block = renderer->GetPropertyBlock();
    return {block.GetFloat(SmokeProperties::OPACITY), block.GetColor(SmokeProperties::COLOR),
            Vec2(block.GetVector(SmokeProperties::ROOM_MIN_MAX))};
}

void SmokeQuad::Update(std::optional<Vec3> direction, const PropertyBlock* block) {
    if (!renderer) return;
    if (direction) {
        // Measured without an earlier half turn, or the same flow would turn it back.
        Transform& transform = renderer->GetTransform();
        transform.SetLocalRotation(NO_ROTATION);
        // A positive dot product means that it faces along the flow. With a flow of (0, 0, 1) and
        // the same forward it is 1, and the half turn makes it face (0, 0, -1).
        if (glm::dot(*direction, transform.Forward()) > 0) transform.SetLocalEuler({0, 180, 0});
    }
    if (block) renderer->SetPropertyBlock(*block);
}

}  // namespace com::brantov::vorlune

/*
 * Keeps a square grid of wetness for a floor box, raised by OnWaterHit and lowered a little each
 * frame by OnUpdate. OnWaterHit changes only the grid; OnUpdate copies it into the mask texture
 * that OnCreate gave to the renderer. allClear lets a dry puddle skip that work until the next
 * hit.
 */
#include "game/world/fire/PuddleArea.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"

namespace com::brantov::vorlune {

namespace {

constexpr float FADE_VARIATION = 0.2f;  // so that a puddle dries in patches

}  // namespace

REGISTER_COMPONENT(PuddleArea);

void PuddleArea::Describe(Schema<PuddleArea>& schema) {
    schema.Field("fadeAmount", &PuddleArea::fadeAmount);
    schema.Field("filterMode", &PuddleArea::filterMode);
}

Ref<PuddleArea> PuddleArea::GetPuddleArea(const Collider& box) {
    const Ref<PuddleArea> area = box.GetComponent<PuddleArea>();
    // The object may carry other colliders, and a hit on one of those doesn't count as a hit on
    // the puddle.
    return area && area->collider == &box ? area : nullptr;
}

void PuddleArea::OnValidate() {
    if (!GetComponent<BoxCollider>()) Refuse("a PuddleArea needs a BoxCollider on its object");
    if (!GetComponent<Renderer>()) Refuse("a PuddleArea needs a renderer on its object");
}

void PuddleArea::OnCreate() {
    collider = GetComponent<BoxCollider>();
    maskTexture = std::make_shared<Texture>(MASK_SIZE, MASK_SIZE, TextureFormat::Single);
    maskTexture->filterMode = filterMode;

    Renderer& renderer = *GetComponent<Renderer>();
    // Starts from the renderer's present block so that its other properties are kept.
    PropertyBlock mbp = renderer.GetPropertyBlock();
    mbp.SetTexture("_Mask", maskTexture);
    renderer.SetPropertyBlock(mbp);
}

void PuddleArea::OnWaterHit(Vec3 point, float strength) {
    const Vec3 local = GetTransform().InverseTransformPoint(point);
    // In a box 4 wide, a local x of 1 gives (0.5 - 0.25) * 32, which is column 8.
    const int column = RoundToInt((0.5f - local.x / collider->Size().x) * MASK_SIZE);
    const int row = RoundToInt((0.5f - local.z / collider->Size().z) * MASK_SIZE);
    if (column < 0 || column >= MASK_SIZE || row < 0 || row >= MASK_SIZE) return;

    float& value = valueBuffer[column + row * MASK_SIZE];
    value = Clamp01(value + strength);
    allClear = false;
}

void PuddleArea::OnUpdate() {
    if (allClear) return;

    allClear = true;
    const float fade = fadeAmount * Time::Delta();
    const std::span<std::uint8_t> maskData = maskTexture->EditTexels();
    for (std::size_t i = 0; i < valueBuffer.size(); ++i) {
        float& value = valueBuffer[i];
        if (value == 0) continue;
        value = Clamp01(value - fade * LooksRandom().Range(1 - FADE_VARIATION, 1 + FADE_VARIATION));
        // A cell that has just reached 0 is still written, so its texel is cleared before later
        // passes skip it.
        maskData[i] = static_cast<std::uint8_t>(value * 255);
        if (value > 0) allClear = false;
    }
}

}  // namespace com::brantov::vorlune

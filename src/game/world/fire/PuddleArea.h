#pragma once

#include <array>

#include "engine/render/Texture.h"
#include "game/Prelude.h"

namespace engine {
class BoxCollider;
}

namespace com::brantov::vorlune {

/// A stretch of floor that gets wet under the jet and dries again. Its box collider catches the drops, and the renderer
/// beside it gets the wetness as the texture "_Mask", which runs against the box's x and z.
class PuddleArea final : public Component {
public:
    static void Describe(Schema<PuddleArea>& schema);
    /// The area whose box this is, if any.
    static Ref<PuddleArea> GetPuddleArea(const Collider& box);

    /// `point` is in the world. A spot is soaked at a strength of 1.
    void OnWaterHit(Vec3 point, float strength);

private:
    static constexpr int MASK_SIZE = 32;

    void OnValidate() override;
    void OnCreate() override;
    void OnUpdate() override;

    float fadeAmount = 0.1f;  // a second
    FilterMode filterMode = FilterMode::Point;

    Ref<BoxCollider> collider;
    Asset<Texture> maskTexture;
    std::array<float, MASK_SIZE * MASK_SIZE> valueBuffer{};
    bool allClear = true;
};

}  // namespace com::brantov::vorlune

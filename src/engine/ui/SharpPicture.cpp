/*
 * Picks the texture to draw for a picture at a given size, and keeps one enlarged copy of a vector
 * picture. A later call may drop or replace that copy, so don't hold on to the returned reference.
 */
#include "engine/ui/SharpPicture.h"

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr float TOLERATED_MAGNIFICATION = 1.15f;
constexpr float MAX_SIDE = 4096;

}  // namespace

const Texture& SharpPicture::For(const Asset<Texture>& picture, Vec2 pixels) {
    if (source.lock() != picture) {
        source = picture;
        enlarged.reset();
    }
    const Texture& present = enlarged ? *enlarged : *picture;
    // Stores the new size whatever follows; two calls in a row with the same size count as holding
    // still.
    const bool holdsStill = std::exchange(lastPixels, pixels) == pixels;
    if (!picture->IsVector() || !holdsStill) return present;

    const Vec2 nominal = picture->NominalSize();
    const float scale =
        std::min(std::max(pixels.x / nominal.x, pixels.y / nominal.y), MAX_SIDE / std::max(nominal.x, nominal.y));
    const Vec2 wanted = glm::round(nominal * scale);
    // The proportions are kept, so widths are enough to compare: a texture 100 wide serves until
    // more than 115 is wanted.
    if (wanted.x <= static_cast<float>(present.Width()) * TOLERATED_MAGNIFICATION) return present;
    enlarged = std::make_shared<Texture>(picture->AtSize(wanted));
    // It is drawn at about its own size, so smaller copies of it would only take memory.
    enlarged->filterMode = FilterMode::Bilinear;
    return *enlarged;
}

}  // namespace engine

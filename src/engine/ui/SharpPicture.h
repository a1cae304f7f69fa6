#pragma once

#include <memory>

#include "engine/assets/Asset.h"

namespace engine {

class Texture;

/// Draws a vector picture anew when the screen shows it larger than it was loaded. That takes time, so it waits until
/// the size holds still: a picture that grows or pulses is only magnified.
class SharpPicture {
public:
    /// What to draw for the whole picture at that size.
    const Texture& For(const Asset<Texture>& picture, Vec2 pixels);

private:
    std::weak_ptr<Texture> source;
    std::shared_ptr<Texture> enlarged;
    Vec2 lastPixels{0};
};

}  // namespace engine

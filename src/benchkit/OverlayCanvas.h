#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace Benchkit {

/// An image over everything, for the whole run. The first one wins, and it starts hidden.
class OverlayCanvas final : public engine::Component, public engine::Singleton<OverlayCanvas> {
public:
    static void Describe(engine::Schema<OverlayCanvas>& schema);

    void SetOverlayActive();
    void SetOverlayInactive();

private:
    void OnCreate() override;

    engine::Ref<engine::Canvas> m_ThisCanvas;
    engine::Ref<engine::Image> m_OverlayImage;
};

}  // namespace Benchkit

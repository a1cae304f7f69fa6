#include "engine/device/Device.h"
#include "engine/ui/UiRect.h"
#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// Gives a canvas that stands in the world the shape of the view, keeping its height.
class FitWorldCanvasToCamera final : public Component {
    void OnCreate() override {
        // Every camera fills the screen, so this holds even before the scene's own has been created.
        UiRect& rect = UiRect::Of(Object());
        const float height = rect.Size().y;
        rect.SetSize({height * Global<Device>().Aspect(), height});
    }
};

REGISTER_COMPONENT(FitWorldCanvasToCamera);

}  // namespace com::brantov::vorlune

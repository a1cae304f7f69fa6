/*
 * Shows and hides one image through a single instance that outlives scene changes. The two
 * switches are also registered as methods, so scene data can bind them by name.
 */
#include "benchkit/OverlayCanvas.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Benchkit {

REGISTER_COMPONENT(OverlayCanvas);

void OverlayCanvas::Describe(engine::Schema<OverlayCanvas>& schema) {
    schema.Field("m_ThisCanvas", &OverlayCanvas::m_ThisCanvas);
    schema.Field("m_OverlayImage", &OverlayCanvas::m_OverlayImage).Required();
    schema.Method("SetOverlayActive", &OverlayCanvas::SetOverlayActive);
    schema.Method("SetOverlayInactive", &OverlayCanvas::SetOverlayInactive);
}

void OverlayCanvas::SetOverlayActive() {
    m_OverlayImage->Object().SetActive(true);
}

void OverlayCanvas::SetOverlayInactive() {
    m_OverlayImage->Object().SetActive(false);
}

void OverlayCanvas::OnCreate() {
    // A later copy destroys its object and returns before it can replace the registered instance.
    if (Instance()) return Object().Destroy();
    BecomeInstance();
    Object().KeepAlive();
    SetOverlayInactive();
}

}  // namespace Benchkit

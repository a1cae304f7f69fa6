#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// Pins the pieces of a breathing mask that hangs before the camera to the edges of the screen.
class SCBAScaler final : public Component {
public:
    static void Describe(Schema<SCBAScaler>& schema) {
        schema.Field("rightCorner", &SCBAScaler::rightCorner).Required();
        schema.Field("leftCorner", &SCBAScaler::leftCorner).Required();
        schema.Field("nose", &SCBAScaler::nose).Required();
    }

private:
    static constexpr float DEPTH = 0.07f;

    void OnStart() override {
        const glm::ivec2 screen = Global<Device>().screenSize;
        const Camera& camera = *Camera::Main();
        const auto pin = [&camera](const SceneObject& piece, int x, int y) {
            piece.GetTransform().SetPosition(camera.ScreenToWorldPoint(Vec3(x, y, DEPTH)));
        };
        pin(*rightCorner, screen.x, screen.y);
        pin(*leftCorner, 0, screen.y);
        pin(*nose, screen.x / 2, 0);

        // An upright screen counts as a square one.
        const int timesAsWide = std::max(screen.x / screen.y, 1);
        GetTransform().SetLocalScale(GetTransform().LocalScale() * (1 + 1 / static_cast<float>(timesAsWide)));
    }

    Ref<SceneObject> rightCorner;
    Ref<SceneObject> leftCorner;
    Ref<SceneObject> nose;
};

REGISTER_COMPONENT(SCBAScaler);

}  // namespace com::brantov::vorlune

/*
 * Turns a chosen object a little each frame, at a speed that doesn't depend on the frame rate.
 */
#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// Spins an object about its own axes.
class SimpleRotationAnimator final : public Component {
public:
    static void Describe(Schema<SimpleRotationAnimator>& schema) {
        schema.Field("AnimObject", &SimpleRotationAnimator::AnimObject);
        schema.Field("Rotation", &SimpleRotationAnimator::Rotation);
    }

private:
    // Without an object the component disables itself, as OnUpdate dereferences AnimObject
    // unchecked.
    void OnStart() override { SetEnabled(static_cast<bool>(AnimObject)); }
    // 90 degrees a second makes 1.5 degrees in a frame of 1/60 second.
    void OnUpdate() override { AnimObject->GetTransform().Rotate(Rotation * Time::Delta()); }

    Ref<SceneObject> AnimObject;
    Vec3 Rotation{0};  // degrees a second
};

REGISTER_COMPONENT(SimpleRotationAnimator);

}  // namespace com::brantov::vorlune

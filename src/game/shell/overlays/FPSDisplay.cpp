#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// The frame rate, from red to green. It switches itself off when created, and shows once something switches it on.
class FPSDisplay final : public Component {
public:
    static void Describe(Schema<FPSDisplay>& schema) { schema.Field("text", &FPSDisplay::text).Required(); }

private:
    static constexpr float GOOD_FPS = 60;
    static constexpr float SMOOTHING = 0.1f;

    void OnCreate() override { Object().SetActive(false); }

    void OnUpdate() override {
        deltaTime += (Time::UnscaledDelta() - deltaTime) * SMOOTHING;
        if (deltaTime <= 0) return;
        const float fps = 1 / deltaTime;
        const float goodness = Clamp01(fps / GOOD_FPS);
        text->SetText(Format("{0:0.} fps", fps));
        text->SetColor({1 - goodness, goodness, 0, 1});
    }

    Ref<Label> text;
    float deltaTime = 0;
};

REGISTER_COMPONENT(FPSDisplay);

}  // namespace com::brantov::vorlune

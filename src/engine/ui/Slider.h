#pragma once

#include "engine/core/Event.h"
#include "engine/scene/BoundMethod.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class UiRect;

/// A value from `min` at the left end of `track` to `max` at the right. `fill` shows it, and `handle`, a child of the
/// track, stands at it.
class Slider final : public Selectable {
public:
    static void Describe(Schema<Slider>& schema);

    float Value() const { return value; }
    /// Both clamp it.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    bool OnNavigate(NavigationDirection direction) override;

    Event<float> onValueChanged;

private:
    void OnValidate() override;
    void OnCreate() override { SetValueWithoutNotify(value); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float min = 0;
    float max = 1;
    float value = 0;
    Ref<UiRect> track;
    Ref<Image> fill;
    Ref<UiRect> handle;
    BoundMethods boundMethods;
};

}  // namespace engine

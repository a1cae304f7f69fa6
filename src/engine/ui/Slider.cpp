/*
 * Turns drags and left or right keys into a value within the range, and shows it through the fill
 * and handle. Both inputs go through SetValue, which raises the change only if the clamped value
 * differs; SetValueWithoutNotify does the clamping and moves the picture.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

constexpr float KEY_STEP = 0.05f;  // of the range

}  // namespace

REGISTER_COMPONENT(Slider);

void Slider::Describe(Schema<Slider>& schema) {
    schema.Extends<Selectable>();
    schema.Field("min", &Slider::min);
    schema.Field("max", &Slider::max);
    schema.Field("value", &Slider::value);
    schema.Field("track", &Slider::track).Required();
    schema.Field("fill", &Slider::fill);
    schema.Field("handle", &Slider::handle);
    schema.Field("onValueChanged", &Slider::boundMethods);
}

void Slider::OnValidate() {
    // Clamping needs ordered bounds, and the fraction needs a range that isn't empty.
    if (min >= max) Refuse("min must be below max");
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Pushing further against an end is clamped to the same value, so nobody is told.
    if (value == before) return;
    InvokeAll(boundMethods, value);
    onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = std::clamp(newValue, min, max);
    const float fraction = InverseLerp(min, max, value);
    if (fill) fill->SetFill(fraction);
    // Both corners of the area share one x, so the handle's anchor is a vertical line across the
    // track at that fraction.
    if (handle) handle->SetArea({{fraction, 0}, {fraction, 1}});
}

bool Slider::OnNavigate(NavigationDirection direction) {
    // Up and down are left to the caller, so that the selection can move on. Left and right are
    // taken even at the end of the range.
    if (direction != NavigationDirection::Left && direction != NavigationDirection::Right) return false;
    SetValue(value + (max - min) * (direction == NavigationDirection::Left ? -KEY_STEP : KEY_STEP));
    return true;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // A press alone moves the value to the finger, after the base has counted and selected.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable()) return;
    const Placement placement = track->GetPlacement();
    // Measured in the track's own units, so its scale and turn don't matter. On a track from -100
    // to 100, a finger at 50 stands for 3/4 of the range.
    const float along = placement.ToLocal(event.position).x;
    SetValue(Lerp(min, max, InverseLerp(placement.rect.min.x, placement.rect.max.x, along)));
}

}  // namespace engine

/*
 * Holds the layout settings of an object and answers questions about its rectangle by asking
 * Layout each time, so no placement is cached here. Moving it to a pixel works backwards, through
 * the offset.
 */
#include "engine/ui/UiRect.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Layout.h"

namespace engine {

REGISTER_COMPONENT(UiRect);

void UiRect::Describe(Schema<UiRect>& schema) {
    schema.Field("anchor", &UiRect::anchor);
    schema.Field("size", &UiRect::size);
    schema.Field("pivot", &UiRect::pivot);
    schema.Field("offset", &UiRect::offset);
    schema.Field("margin", &UiRect::margin);
    schema.Field("area", &UiRect::area);
    schema.Field("fit", &UiRect::fit);
    schema.Field("grow", &UiRect::grow);
    schema.Field("floating", &UiRect::isFloating);
    schema.Field("reach", &UiRect::reach);
}

UiRect& UiRect::Of(SceneObject& object) {
    const Ref<UiRect> own = object.GetComponent<UiRect>();
    return own ? *own : object.AddComponent<UiRect>();
}

Anchor UiRect::GetAnchor() const {
    // A fit counts as a size, and so does a size with just one side set, such as 0 by 50.
    return anchor.value_or(size != Vec2(0) || fit != Fit::None ? Anchor::Center : Anchor::Fill);
}

Placement UiRect::GetPlacement() const {
    return Layout::Place(Object());
}

bool UiRect::ContainsScreenPoint(Vec2 pixel) const {
    return Layout::IsHit(Object(), GetPlacement(), pixel);
}

void UiRect::SetScreenPosition(Vec2 pixel) {
    const Ref<Transform> parent = GetTransform().Parent();
    if (!parent) return;
    const Placement around = Layout::Place(parent->Object());
    // Both pixels are converted to the parent's units before subtracting. If the pivot lies at
    // local x 100 and the pixel at 130, the offset grows by 30.
    offset += around.ToLocal(pixel) - around.ToLocal(ScreenPosition());
}

Vec3 UiRect::WorldPosition() const {
    return Layout::WorldPosition(Object());
}

}  // namespace engine

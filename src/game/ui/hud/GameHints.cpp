/*
 * Picks the nearest usable objects in view whenever UpdateHints is called, and puts an icon over
 * each. Consider filters level objects and items by reach, screen position and line of sight, and
 * Insert keeps the best of both in one sorted list. Show then pairs each entry with the icon of
 * the same index and hides the icons left over. The list is emptied at the start of each call, so
 * no object pointer is carried over from the last one.
 */
#include "game/ui/hud/GameHints.h"

#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/world/interaction/LevelObject.h"
#include "game/world/items/Item.h"

namespace com::brantov::vorlune {

namespace {

constexpr float RAY_OVERSHOOT = 0.25f;
constexpr float MIN_SCALE = 0.1f;

}  // namespace

REGISTER_COMPONENT(GameHints);

void GameHints::Describe(Schema<GameHints>& schema) {
    schema.Field("template", &GameHints::templateIcon).Required();
    schema.Field("hint_Interactive", &GameHints::hint_Interactive);
    schema.Field("hint_Item", &GameHints::hint_Item);
    schema.Field("hint_PointOfInterest", &GameHints::hint_PointOfInterest);
    schema.Field("hint_NPC", &GameHints::hint_NPC);
    schema.Field("layerMask", &GameHints::layerMask);
}

void GameHints::OnCreate() {
    seeThrough = LayerMask::Of({"Interaction", "Trigger"});
    templateIcon->Object().SetActive(false);
    // The template itself serves as the first icon, so only the other seven are cloned.
    icons.front() = templateIcon;
    for (Ref<Image>& icon : std::span(icons).subspan(1)) {
        icon = templateIcon->Object().Clone(GetTransform()).GetComponent<Image>();
    }
}

void GameHints::UpdateHints(const Camera& camera) {
    if (!Object().IsActive()) return;

    hints.fill({});
    Consider(LevelObject::Instances(), camera);
    Consider(Item::Instances(), camera);
    for (int i = 0; i < NUM_HINTS; ++i) Show(hints[i], *icons[i]);
}

template <class T>
void GameHints::Consider(const Registry<T>& candidates, const Camera& camera) {
    const Vec3 eye = camera.GetTransform().Position();
    const Rect screen{Vec2(0), Vec2(Global<Device>().screenSize)};
    for (const T& candidate : candidates) {
        if (!candidate.ShouldShowHint()) continue;

        // A reach of 0 is endless.
        const float reach = candidate.InteractDistance();
        const Vec3 center = candidate.Center();
        // With a reach of 2, for example, an object gets a hint up to 10 metres away. The ray is
        // cast last, only for candidates that pass the simpler tests.
        if (reach != 0 && glm::distance(eye, center) > reach + MAX_HINT_DISTANCE) continue;

        const Vec3 onScreen = camera.WorldToScreenPoint(center);
        if (onScreen.z < 0 || !screen.Contains(onScreen)) continue;

        if (const std::optional<float> distance = DistanceInSight(candidate.Object(), eye, center)) {
            // An endless reach is entered as distance 0, so such objects come first in the list
            // and are drawn at full size.
            Insert({reach == 0 ? 0 : *distance, onScreen, &candidate});
        }
    }
}

std::optional<float> GameHints::DistanceInSight(const SceneObject& object, Vec3 eye, Vec3 center) {
    const Ray ray{eye, Normalized(center - eye)};
    // The ray runs a little past the centre, so a collider whose surface lies just behind that
    // point is still met. The loop relies on the hits being ordered from near to far.
    const int count = Physics::RaycastAll(ray, glm::distance(eye, center) + RAY_OVERSHOOT, hits, layerMask);
    for (const RaycastHit& hit : std::span(hits).first(count)) {
        const SceneObject& met = hit.collider->Object();
        if (&met == &object) return hit.distance;
        // Layers in seeThrough don't block the view; a hit on any other layer ends the search. An
        // object that the ray never meets gets no hint either.
        if (!seeThrough.Contains(met.GetLayer())) break;
    }
    return std::nullopt;
}

void GameHints::Insert(const Hint& hint) {
    // Unused entries hold the largest float and so sort last. A hint goes behind others at the
    // same distance; with eight nearer or equal ones there is no place left and it is dropped.
    // Otherwise the last entry falls out.
    const auto place = std::ranges::upper_bound(hints, hint.distance, {}, &Hint::distance);
    if (place == hints.end()) return;
    std::shift_right(place, hints.end(), 1);
    *place = hint;
}

void GameHints::Show(const Hint& hint, Image& icon) const {
    icon.Object().SetActive(hint.reference != nullptr);
    if (!hint.reference) return;

    const float range = hint.reference->InteractDistance() + MAX_HINT_DISTANCE;
    // The icon shrinks with distance: a reach of 2 gives a range of 10, so an object 4 metres away
    // is drawn at 0.6. The lower bound also catches hits beyond the range, which the ray's
    // overshoot allows.
    icon.GetTransform().SetLocalScale(Vec3(std::clamp(1 - hint.distance / range, MIN_SCALE, 1.0f)));
    icon.GetRect().SetScreenPosition(hint.screenPos);
    icon.SetPicture(PictureFor(hint.reference->GetInteractiveIcon()));
}

const Asset<Texture>& GameHints::PictureFor(InteractiveIcon kind) const {
    switch (kind) {
        case InteractiveIcon::NPC: return hint_NPC;
        case InteractiveIcon::Item: return hint_Item;
        case InteractiveIcon::PointOfInterest: return hint_PointOfInterest;
        default: return hint_Interactive;
    }
}

}  // namespace com::brantov::vorlune

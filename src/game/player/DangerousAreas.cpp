/*
 * Keeps the areas around a viewer in the order of entry and sums them up: smoke if one has it, the
 * greatest heat, the thickest smoke. Each Ref is tested before use, as an area may be gone while
 * still listed.
 */
#include "game/player/DangerousAreas.h"

#include "game/world/fire/IDangerousArea.h"
#include "game/world/smoke/FloorManager.h"
#include "game/world/smoke/SmokeCameraLayer.h"

namespace com::brantov::vorlune {

void DangerousAreas::Change(IDangerousArea& area, bool enter) {
    if (enter) {
        areas.emplace_back(area);
    } else if (const auto found = std::find(areas.begin(), areas.end(), &area); found != areas.end()) {
        // Takes out a single entry; leaving an area that is not listed does nothing.
        areas.erase(found);
    }
}

bool DangerousAreas::HasSmoke() const {
    return std::ranges::any_of(areas, [](const Ref<IDangerousArea>& area) { return area && area->GetSmoke() > 0; });
}

float DangerousAreas::HeatAt(float height) const {
    float heat = 0;
    for (const Ref<IDangerousArea>& area : areas) {
        if (area) heat = std::max(heat, area->GetHeat(height));
    }
    return heat;
}

bool DangerousAreas::ChangeHeat(float amount) {
    bool hasChanged = false;
    for (const Ref<IDangerousArea>& area : areas) {
        // No early exit here, as the remaining areas have to get the change too.
        if (area && area->ChangeHeat(amount)) hasChanged = true;
    }
    return hasChanged;
}

void DangerousAreas::ShowSmoke(SmokeCameraLayer& layer, const Transform& viewer, float radius) const {
    SmokeSample thickest;
    for (const Ref<IDangerousArea>& area : areas) {
        if (area && area->GetSmoke() > thickest.smoke) {
            thickest = {area->GetSmoke(), area->SmokeColor(), area->HeightMinMax()};
        }
    }
    if (const Ref<FloorManager> floors = FloorManager::Instance()) {
        floors->EvaluateDistanceToSmokeQuads(viewer.Position(), viewer.Forward(), radius, thickest);
    }
    // Also reached with no areas left, so the layer hears that a room's smoke is behind him.
    layer.UpdateSmoke(thickest.smoke, thickest.color, thickest.heightMinMax);
}

}  // namespace com::brantov::vorlune

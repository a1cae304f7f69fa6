/*
 * Matches an examined point to the first open area that contains it, and closes that area once its
 * collection reports every point handled.
 */
#include "game/mission/InspectionAreas.h"

#include "game/mission/Dialog.h"
#include "game/mission/Mission.h"

namespace com::brantov::vorlune {

void InspectionAreas::Add(std::string id, const std::vector<std::string>& pointNames) {
    open.push_back({std::move(id), LevelObjectCollection<PointOfInterest>(pointNames)});
}

bool InspectionAreas::OnExamined(const Mission& mission, const PointOfInterest& point) {
    const auto area = std::ranges::find_if(open, [&point](const Area& each) { return each.points.Contains(point); });
    if (area == open.end()) return false;
    if (area->points.OnHandled(point).allDone) {
        Log::Info("{0} completed area {1}", mission, area->id);
        Dialog::Show(area->id);
        // Erasing comes last, because `area` points into `open` and the log and the dialog still
        // need its id.
        open.erase(area);
    }
    return true;
}

}  // namespace com::brantov::vorlune

#pragma once

#include <string>
#include <vector>

#include "game/world/interaction/LevelObjectCollection.h"
#include "game/world/interaction/PointOfInterest.h"

namespace com::brantov::vorlune {

class Mission;

/// A building that is searched floor by floor. Each floor is reported over the radio once all its points are examined.
class InspectionAreas {
public:
    /// `id` is also the dialog that reports the area.
    void Add(std::string id, const std::vector<std::string>& pointNames);
    /// For OnExamined. True if the point belongs to an area that was still open.
    bool OnExamined(const Mission& mission, const PointOfInterest& point);
    bool AreAllDone() const { return open.empty(); }

private:
    struct Area {
        std::string id;
        LevelObjectCollection<PointOfInterest> points;
    };

    std::vector<Area> open;
};

}  // namespace com::brantov::vorlune

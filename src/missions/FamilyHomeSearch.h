#pragma once

#include "game/mission/InspectionAreas.h"
#include "game/mission/MissionScript.h"

namespace com::brantov::vorlune {

/// A mission in which the family home is searched from cellar to attic, for the optional goal "InspectRooms".
class FamilyHomeSearch : public MissionScript {
protected:
    /// The living floors are always the same; what there is to find below and above them is the mission's.
    void BindAreas(const std::vector<std::string>& basementPoints, const std::vector<std::string>& atticPoints);
    /// The reports of the floors, and the rooms that are empty in every mission.
    void AddSearchDialogs();
    void OnExamined(PointOfInterest& pointOfInterest) override;

private:
    InspectionAreas examinedAreas;
};

}  // namespace com::brantov::vorlune

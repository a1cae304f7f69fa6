/*
 * Tracks the search of a house as four named areas of points of interest. BindAreas has to fill
 * the areas before examined points can count; OnExamined then hands each point to them and moves
 * the optional goal "InspectRooms" along.
 */
#include "missions/FamilyHomeSearch.h"

namespace com::brantov::vorlune {

void FamilyHomeSearch::BindAreas(const std::vector<std::string>& basementPoints,
                                 const std::vector<std::string>& atticPoints) {
    examinedAreas.Add("InspectEG", {"POI_EG_Livingroom", "POI_EG_Broomcloset", "POI_EG_Bathroom"});
    examinedAreas.Add("InspectOG", {"POI_OG_Bathroom", "POI_OG_Bedroom", "POI_OG_Childrensroom", "POI_OG_Office"});
    examinedAreas.Add("InspectUG", basementPoints);
    examinedAreas.Add("InspectAttic", atticPoints);
}

void FamilyHomeSearch::AddSearchDialogs() {
    // The keys "InspectEG" to "InspectAttic" are spelled like the area names in BindAreas; keep
    // the two in step.
    AddDialogs({
        {"RoomEGBroomCloset", {"GenericDialog.Empty_V1"}},
        {"RoomEGBathroom", {"GenericDialog.Empty_V3"}},
        {"RoomOGBathroom", {"GenericDialog.Empty_V2"}},
        {"RoomOGChildrensroom", {"GenericDialog.Empty_V4"}},
        {"RoomOGOffice", {"GenericDialog.Empty_V3"}},
        {"RoomUGGarage", {"GenericDialog.Empty_V1"}},
        {"InspectEG", {"GenericRadio.InspectEG", "GenericRadio.GF_Understand_V1"}},
        {"InspectOG", {"GenericRadio.InspectOG", "GenericRadio.GF_Understand_V2"}},
        {"InspectUG", {"GenericRadio.InspectUG", "GenericRadio.GF_Understand_V2"}},
        {"InspectAttic", {"GenericRadio.InspectAttic", "GenericRadio.GF_Understand_V1"}},
    });
}

void FamilyHomeSearch::OnExamined(PointOfInterest& pointOfInterest) {
    if (examinedAreas.OnExamined(*this, pointOfInterest)) {
        // Active is set first, so that the examination which finishes the last area still ends on
        // the completed state.
        optionalGoals["InspectRooms"] = GoalState::Active;
        if (examinedAreas.AreAllDone()) CompleteOptionalGoal("InspectRooms");
    }
    MissionScript::OnExamined(pointOfInterest);
}

}  // namespace com::brantov::vorlune

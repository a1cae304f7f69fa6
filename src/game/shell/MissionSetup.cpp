/*
 * Binds the mission list's fields to schema names; in a mission only missionName is marked as
 * required.
 */
#include "game/shell/MissionSetup.h"

namespace com::brantov::vorlune {

void MissionSetup::Mission::Describe(Schema<Mission>& schema) {
    schema.Field("missionName", &Mission::missionName).Required();
    schema.Field("missionPreview", &Mission::missionPreview);
    // Not checked against the scenes here; SceneLoader does that before it loads them.
    schema.Field("activeScene", &Mission::activeScene);
    schema.Field("scenes", &Mission::scenes);
}

void MissionSetup::Describe(Schema<MissionSetup>& schema) {
    schema.Field("missions", &MissionSetup::missions);
    schema.Field("trainingArea", &MissionSetup::trainingArea);
}

}  // namespace com::brantov::vorlune

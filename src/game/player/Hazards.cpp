/*
 * Gathers the areas and fires around the player, and from them works out smoke and heat and has
 * the effects checked. Fires are kept apart from the rooms, since they matter by burning nearby.
 */
#include "game/player/Hazards.h"

#include "engine/physics/CharacterController.h"
#include "game/player/Player.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/fire/IDangerousArea.h"
#include "game/world/smoke/SmokeCameraLayer.h"

namespace com::brantov::vorlune {

void Hazards::Init() {
    smokeCameraLayer = player.Object().GetComponentInChildren<SmokeCameraLayer>(Inactive::Include);
}

void Hazards::ChangeDangerousArea(IDangerousArea& area, bool enter) {
    Log::Info("{} room {}", enter ? "Entering" : "Leaving", area.ToString());
    dangerousAreas.Change(area, enter);
    // Entry shows at once; leaving waits for the next Update.
    if (enter) UpdateHeatAndSmoke();
}

void Hazards::ChangeFireArea(FlammableObject& fire, bool enter) {
    Log::Info("{} firearea {}", enter ? "Entering" : "Leaving", fire);
    if (enter) {
        flammableObjects.emplace_back(fire);
    } else if (const auto found = std::find(flammableObjects.begin(), flammableObjects.end(), &fire);
               found != flammableObjects.end()) {
        flammableObjects.erase(found);
    }
}

bool Hazards::HandleRoomCooling() {
    // A frame of 0.02 seconds asks for -0.002, so a second of water asks for -0.1 in each area.
    return dangerousAreas.ChangeHeat(Time::Delta() * Constants::ROOM_WATER_COOLING_EFFECT);
}

void Hazards::Update() {
    // In every frame, as a fire may start or go out while he stands beside it.
    effects.CheckForNearFire(flammableObjects);
    UpdateHeatAndSmoke();
}

void Hazards::UpdateHeatAndSmoke() {
    // Smoke and heat are stored before the checks below, which ask the player for both.
    isInSmokedRoom = dangerousAreas.HasSmoke();
    // Heat depends on height, so it is measured at the head.
    heat = dangerousAreas.HeatAt(player.Head().Position().y);
    if (smokeCameraLayer) {
        dangerousAreas.ShowSmoke(*smokeCameraLayer, player.GetTransform(), player.GetController().Radius());
    }
    effects.CheckForSmokedRoom();
    effects.CheckForHeat();
}

}  // namespace com::brantov::vorlune

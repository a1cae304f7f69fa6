#pragma once

#include "game/player/DangerousAreas.h"

namespace com::brantov::vorlune {

class AttributeEffect;

/// Knows the smoke, heat and flames around the player, and switches the lasting effects as they change.
class Hazards {
public:
    Hazards(Player& player, AttributeEffect& effects) : player(player), effects(effects) {}
    void Init();

    void ChangeDangerousArea(IDangerousArea& area, bool enter);
    void ChangeFireArea(FlammableObject& fire, bool enter);
    bool HandleRoomCooling();
    /// After the frame's updates.
    void Update();

    bool IsInSmokedRoom() const { return isInSmokedRoom; }
    float Heat() const { return heat; }

private:
    void UpdateHeatAndSmoke();

    Player& player;
    AttributeEffect& effects;
    Ref<SmokeCameraLayer> smokeCameraLayer;

    DangerousAreas dangerousAreas;
    std::vector<Ref<FlammableObject>> flammableObjects;
    bool isInSmokedRoom = false;
    float heat = 0;
};

}  // namespace com::brantov::vorlune

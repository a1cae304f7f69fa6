#pragma once

#include <vector>

#include "game/Prelude.h"

namespace com::brantov::vorlune {

class IHeatObject;
class Item;
class Player;

/// The thermal camera. While the Item beside it is in use, its needle shows the hottest thing along the player's
/// view, through walls too; afterwards the mission learns what it has seen.
class HeatDetector final : public Component {
public:
    static void Describe(Schema<HeatDetector>& schema);

    /// What the needle shows, from 0 to 1.
    float DisplayedHeat() const { return displayedHeat; }

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void OnBeginUse(Item& item, Player& player);
    void OnStopUse(Item& item, Player& player);
    void SetNeedle(float heat);

    Ref<Transform> indicator;
    LayerMask layerMask = LayerMask::All();
    float displaySpeed = 0.15f;  // heat per second

    float currHeat = 0;
    float prevHeat = -1;
    float displayedHeat = 0;
    std::vector<Ref<IHeatObject>> hitObjects;  // of this use, in the order first seen
};

}  // namespace com::brantov::vorlune

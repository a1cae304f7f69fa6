#pragma once

#include <vector>

#include "engine/render/PropertyBlock.h"
#include "game/Prelude.h"
#include "game/world/fire/IDangerousArea.h"
#include "game/world/smoke/FloorManager.h"
#include "game/world/smoke/SmokeExit.h"

namespace engine {
class Renderer;
}

namespace com::brantov::vorlune {

class Door;
class FlammableObject;
class SmokeDetector;

/// One room of the smoke model, outlined by the trigger boxes on its object. Its fires fill it, its open exits clear
/// it, and thick smoke heats it. It does nothing by itself: the FloorManager binds and ticks it.
class SmokeRoom final : public Component, public IDangerousArea {
public:
    static void Describe(Schema<SmokeRoom>& schema);
    /// How far the ceiling of `b` lies above that of `a`.
    static float CalcHeightDifference(const SmokeRoom& a, const SmokeRoom& b);

    /// The trace that has drifted into a clean room, and that its next tick may wipe out, doesn't count yet.
    float Smoke() const;
    /// True if that changed anything. It raises no OnSmokeChanged: only the room's own tick does.
    bool ChangeSmoke(float delta);
    /// How hot its smoke is, 0..1; never more than its smoke after a tick.
    float Heat() const { return heat; }
    /// How far the layer has come down: 0 at the ceiling, 1 at the floor.
    float FillAmount() const { return fillAmount; }
    Color FogColor() const { return fogColor; }
    /// What the smoke shaders read, as of its last tick.
    const PropertyBlock& Properties() const { return mbp; }
    Vec3 Center() const { return center; }
    bool IsPlayerInside() const { return playerCount > 0; }
    /// A fan blows through it.
    bool HasVentilation() const { return hasVentilation; }
    void SetHasVentilation(bool value) { hasVentilation = value; }

    Color SmokeColor() const override { return smokeColor; }
    float GetSmoke() const override { return Smoke(); }
    /// Nothing at the floor, and all of it from half the room's height up.
    float GetHeat(float worldY) const override;
    bool ChangeHeat(float delta) override;
    Vec2 HeightMinMax() const override { return {minY, maxY}; }
    const std::string& ToString() const override { return Name(); }

    /// Each of these takes what it is offered if the room lists its hash, and says whether it did.
    bool AssignDoor(Door& door);
    bool CheckFlammable(FlammableObject& fire);
    bool CheckDetector(SmokeDetector& detector);
    /// Once, after binding.
    void Initialize(Color coldSmoke, Color coldFog);
    void Tick(Color smokeCold, Color smokeHot, Color fogCold, Color fogHot,
              const FloorManager::RoomParameter& parameters);

    /// One more door whose quad shows this room's smoke.
    void AddConnectionDoor(Door& door);
    /// Shows or hides the quads that a viewer outside sees.
    void ShowSmokeEffects(bool active);

private:
    friend class RoomConnections;

    void OnValidate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Measure();
    void ExchangeSmoke(float delta);
    void UpdateSmoke();
    void UpdateHeat(const FloorManager::RoomParameter& parameters);
    void UpdateFill();
    void RingDetectors() const;
    void UpdateQuads() const;
    void OnCrossed(Collider& other, bool enter);

    std::vector<SmokeExit> smokeExit;
    std::vector<Ref<Renderer>> smokeQuads;
    std::vector<int> flammableObjectsRef;
    std::vector<int> smokedetectorRef;
    float smokeStartValue = 0;
    float heatStartValue = 0;
    float fillStartValue = 0;

    std::vector<Ref<FlammableObject>> flammableObjects;
    std::vector<Ref<SmokeDetector>> smokedetector;
    std::vector<Ref<Door>> attachedDoors;
    Vec3 center{0};
    float minY = 0;
    float maxY = 0;
    float rcpHeight = 0;
    float rcpVolume = 0;

    float smoke = 0;
    float smokeAfterLastTick = 0;
    float heat = 0;
    float fillAmount = 0;
    bool hasVentilation = false;
    int playerCount = 0;

    Color smokeColor;
    Color fogColor;
    PropertyBlock mbp;
    bool isVisible = true;
    bool smokeChanged = false;  // these three since the quads were last updated
    bool heatChanged = false;
    bool fillChanged = false;
};

}  // namespace com::brantov::vorlune

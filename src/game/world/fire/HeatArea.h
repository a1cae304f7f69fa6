#pragma once

#include "game/Prelude.h"
#include "game/world/fire/IDangerousArea.h"
#include "game/world/fire/IHeatObject.h"

namespace com::brantov::vorlune {

class FlammableObject;

/// A trigger volume of steady heat: a hot wall, the air above a fire. It may wait for a delay and for a fire to burn.
class HeatArea final : public Component, public IDangerousArea, public IHeatObject {
public:
    static void Describe(Schema<HeatArea>& schema);

    float Heat() const override;
    void SetHeat(float newHeat) { heatValue = newHeat; }

    Color SmokeColor() const override { return smokeColor; }
    float GetSmoke() const override { return 0; }
    float GetHeat(float /*worldY*/) const override { return Heat(); }
    bool ChangeHeat(float /*delta*/) override { return false; }
    Vec2 HeightMinMax() const override { return Vec2(0); }
    const std::string& ToString() const override { return Name(); }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Routine CountDownDelay();
    void NotifyPlayer(Collider& other, bool enter);

    float heatValue = 1;
    Ref<FlammableObject> connection;
    Color smokeColor{0, 0, 0, 1};
    float heatDelay = 0;
    bool notifyPlayer = true;
};

}  // namespace com::brantov::vorlune

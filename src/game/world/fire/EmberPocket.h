#pragma once

#include "game/world/fire/IHeatObject.h"
#include "game/world/interaction/Interaction.h"

namespace com::brantov::vorlune {

class FlammableObject;

/// A hidden nest of embers. The thermal camera finds it, and breaking it open may bring its fire back.
class EmberPocket final : public Interaction, public IHeatObject {
public:
    static void Describe(Schema<EmberPocket>& schema);

    float Heat() const override { return HEAT; }
    bool FinishInteraction() override;

private:
    static constexpr float HEAT = 0.5f;

    Ref<FlammableObject> flammableObject;
    float probability = 1;
};

}  // namespace com::brantov::vorlune

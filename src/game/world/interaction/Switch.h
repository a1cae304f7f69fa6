#pragma once

#include "game/world/interaction/Interaction.h"

namespace engine {
class Animation;
}

namespace com::brantov::vorlune {

/// A lever or button that flips at each completion. An Animation on its object plays "on" and "off".
class Switch final : public Interaction {
public:
    static void Describe(Schema<Switch>& schema);

    InteractionQueryResult IsInteractionPossible(Ref<Item> item, std::string& reason) override;
    bool FinishInteraction() override;

    bool IsOn() const { return isOn; }

private:
    void OnCreate() override;
    Routine AnimateSwitch();

    bool startOn = false;
    EffectList toggleOn;
    EffectList toggleOff;

    Ref<Animation> myAnimation;
    bool isAnimating = false;
    bool isOn = false;
};

}  // namespace com::brantov::vorlune

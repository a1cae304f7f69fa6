#pragma once

#include "game/world/interaction/Interaction.h"

namespace engine {
class Animation;
}

namespace com::brantov::vorlune {

/// An alarm that its room's smoke sets off, and that the player can silence for good through an interaction.
class SmokeDetector final : public Component, public IInteractValidator, public IInteractListener {
public:
    static void Describe(Schema<SmokeDetector>& schema);
    static const Registry<SmokeDetector>& List();

    /// The number by which a room names it.
    int Hash() const { return hash; }
    bool IsOn() const;
    /// Has no effect once the player has silenced it.
    void SetState(bool on);

    bool IsInteractionPossible(Interaction& interaction, Ref<Item> item, std::string& reason) override;
    void OnFinishInteraction(Interaction& interaction) override;

private:
    void OnCreate() override;

    int hash = 0;
    Ref<Interaction> interaction;
    Ref<Animation> anim;  ///< blinks and beeps for as long as it is enabled
    bool activeOnStartUp = false;

    bool manuallyDisabled = false;
};

}  // namespace com::brantov::vorlune

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/world/interaction/ActionEffectDescription.h"
#include "game/world/interaction/LevelObject.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace com::brantov::vorlune {

class Interaction;
class Item;

/// May veto an interaction that would otherwise be possible.
class IInteractValidator {
public:
    /// A refusal puts its localised text into `reason`.
    virtual bool IsInteractionPossible(Interaction& interaction, Ref<Item> item, std::string& reason) = 0;

protected:
    ~IInteractValidator() = default;
};

class IInteractListener {
public:
    /// After the interaction's effects have run.
    virtual void OnFinishInteraction(Interaction& interaction) = 0;

protected:
    ~IInteractListener() = default;
};

/// One way of doing an interaction.
struct InteractionSetup {
    static void Describe(Schema<InteractionSetup>& schema);

    /// What a lock's ordinary way wants until a Key names the lock: no item bears it, so only force opens the lock.
    static constexpr std::string_view NO_KEY = "(key)";

    float duration = 1;  ///< seconds of work
    float staminaCost = 1;
    std::string itemName;  ///< the item to hold; empty for bare hands
    int itemUseMode = 0;
    bool removeItem = false;  ///< the item is used up
    int animationMode = -1;   ///< "Usemode" of the object's own animator meanwhile
};

/// Something that the player works on for a while, perhaps with an item, and that applies its effects when done.
///
/// The player's handler calls, in this order: IsInteractionPossible, BeginInteraction, PostBeginInteraction,
/// UpdateInteraction in each frame, and FinishInteraction or InterruptInteraction. An empty `item` is bare hands.
class Interaction : public LevelObject {
public:
    static void Describe(Schema<Interaction>& schema);

    /// `reason` becomes the localised text of a refusal, or empty. Pass the same string each frame to reuse its memory.
    virtual InteractionQueryResult IsInteractionPossible(Ref<Item> item, std::string& reason);
    /// Returns the mode in which the item is to be used.
    virtual int BeginInteraction(Ref<Item> item);
    /// Once the hands have reached their working pose.
    virtual void PostBeginInteraction();
    /// Returns the stamina cost.
    virtual float UpdateInteraction(float timeStep);
    virtual const EffectList& GetActionEffectDescription() const { return actionEffectDescriptions; }
    /// Returns whether the held item is used up.
    virtual bool FinishInteraction();
    virtual void InterruptInteraction();
    /// Completes it from a script or an effect.
    void Trigger();
    /// The ordinary way wants that item from now on.
    void FitKey(std::string_view itemName);
    /// What the ordinary way wants: empty for bare hands.
    std::string_view OrdinaryItemName() const {
        return interactionSetup.empty() ? std::string_view() : interactionSetup.front().itemName;
    }

    bool ShouldShowHint() const override;

    /// In 0..1.
    float Progress() const { return progress; }
    /// The setup last chosen: 0 is the ordinary way, and every other is by force.
    int CurrSetup() const { return currSetup; }
    const std::string& CurrItemName() const { return Setup().itemName; }
    /// Where the player is moved before the work begins, if anywhere.
    Ref<Transform> AlignTo() const { return alignTo; }

    Ref<IInteractValidator> InteractValidator() const { return validator; }
    void SetInteractValidator(Ref<IInteractValidator> value) { validator = value; }
    Ref<IInteractListener> InteractListener() const { return listener; }
    void SetInteractListener(Ref<IInteractListener> value) { listener = value; }

protected:
    void OnValidate() override;
    void OnCreate() override;

    Ref<AudioSource> audioSource;

private:
    const InteractionSetup& Setup() const { return interactionSetup[currSetup]; }
    std::optional<int> FindFittingInteraction(Ref<Item> item) const;
    std::optional<std::string_view> FindDefaultItem() const;
    std::string_view ExplainWrongItem(Ref<Item> item) const;
    void AwardTrophies() const;

    bool restartFromScratch = false;    ///< an interruption loses the progress
    bool resetProgressWhenDone = true;  ///< if not, it can be done only once
    Ref<Transform> alignTo;
    LocaKey responseIfNonInteractive;
    Ref<Animator> animator;
    std::vector<InteractionSetup> interactionSetup{InteractionSetup()};
    EffectList actionEffectDescriptions;

    Ref<IInteractValidator> validator;
    Ref<IInteractListener> listener;
    int currSetup = 0;
    float progress = 0;
    bool showHint = true;
};

}  // namespace com::brantov::vorlune

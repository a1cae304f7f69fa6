#pragma once

#include <string>
#include <vector>

#include "game/world/interaction/IInteractiveObject.h"

namespace com::brantov::vorlune {

enum class ActionEffect {
    Activate,
    Deactivate,
    ColliderOn,
    ColliderOff,
    Trigger,        ///< completes the target's Interaction
    PlayAnimation,  ///< the clip named by sValue, or the default one
    PlayDialog,     ///< sValue is the dialog's id; a character that is the source speaks it
    NPCGoto,        ///< a character that is the source walks to the target
    StopAnimation,
    RefillSCBA,
    Shock,
    PlaySound,
    DisablePickUp,
    EnablePickUp,
    Trigger_POI,  ///< examines the target's PointOfInterest
    ClearOnPickUpActionEffects
};

struct ActionEffectDescription;
using EffectList = std::vector<ActionEffectDescription>;

/// One thing that a level makes happen: `{actionEffect: Activate, gameObject: Lamp}`.
struct ActionEffectDescription {
    static void Describe(Schema<ActionEffectDescription>& schema);
    static ActionEffectDescription FromData(const DataNode& node, const ReadContext& context);

    /// In list order, on behalf of `source`. Fires and explosions pass none.
    static void Apply(Ref<IInteractiveObject> source, const EffectList& list);
    /// A target that lacks the component needed is skipped.
    void Apply(Ref<IInteractiveObject> source) const;

    ActionEffect actionEffect = ActionEffect::Activate;
    Ref<SceneObject> gameObject;
    std::string sValue;
};

}  // namespace com::brantov::vorlune

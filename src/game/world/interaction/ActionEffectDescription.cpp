/*
 * Reads an effect from level data and carries it out by a switch on its kind. The list form of
 * Apply runs the entries in turn through the single form, with the same source for each. Effects
 * that need a component on the target find it through ExpectOnTarget, which logs a warning if
 * there is none, or through FindOnTarget, which stays silent; either way the effect is skipped and
 * the list goes on. PlayDialog and NPCGoto look to the source for their character, while
 * RefillSCBA and Shock act on the player.
 */
#include "game/world/interaction/ActionEffectDescription.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/player/Player.h"
#include "game/world/interaction/Interaction.h"
#include "game/world/interaction/PointOfInterest.h"
#include "game/world/items/Item.h"

namespace com::brantov::vorlune {

namespace {

// An effect without a gameObject gives an empty reference, just as a target without the component
// does, so callers need one test for both.
template <class T>
Ref<T> FindOnTarget(const ActionEffectDescription& effect) {
    return effect.gameObject ? effect.gameObject->GetComponent<T>() : Ref<T>();
}

template <class T>
Ref<T> ExpectOnTarget(const ActionEffectDescription& effect, std::string_view componentName) {
    const Ref<T> component = FindOnTarget<T>(effect);
    if (!component) {
        Log::Warning("{0} is set, but {1} is missing an {2} component", EnumName(effect.actionEffect),
                     effect.gameObject, componentName);
    }
    return component;
}

}  // namespace

void ActionEffectDescription::Describe(Schema<ActionEffectDescription>& schema) {
    schema.Field("actionEffect", &ActionEffectDescription::actionEffect).Required();
    schema.Field("gameObject", &ActionEffectDescription::gameObject);
    schema.Field("sValue", &ActionEffectDescription::sValue);
}

// Refuses Activate and Deactivate without a target, which Apply would otherwise pass over without
// a warning. RefillSCBA and Shock need no gameObject, so a missing one can't be refused for every
// kind.
ActionEffectDescription ActionEffectDescription::FromData(const DataNode& node, const ReadContext& context) {
    ActionEffectDescription effect;
    ReadRecord(effect, node, context);
    const ActionEffect kind = effect.actionEffect;
    if ((kind == ActionEffect::Activate || kind == ActionEffect::Deactivate) && !effect.gameObject) {
        node.Refuse(fmt::format("{} needs a gameObject", EnumName(kind)));
    }
    return effect;
}

// The copy is a temporary that lives until the loop ends. If the list is an item's own and holds
// ClearOnPickUpActionEffects followed by PlaySound, the sound is still reached, although the
// item's list has been replaced by then.
void ActionEffectDescription::Apply(Ref<IInteractiveObject> source, const EffectList& list) {
    // A copy, because an item's pickup list may clear itself.
    for (const ActionEffectDescription& effect : EffectList(list)) effect.Apply(source);
}

void ActionEffectDescription::Apply(Ref<IInteractiveObject> source) const {
    switch (actionEffect) {
        case ActionEffect::Activate:
        case ActionEffect::Deactivate:
            if (gameObject) gameObject->SetActive(actionEffect == ActionEffect::Activate);
            break;
        case ActionEffect::ColliderOn:
        case ActionEffect::ColliderOff:
            if (const auto target = ExpectOnTarget<IInteractiveObject>(*this, "InteractiveObject")) {
                target->SetCollider(actionEffect == ActionEffect::ColliderOn);
            }
            break;
        case ActionEffect::Trigger:
            if (const auto interaction = ExpectOnTarget<Interaction>(*this, "Interaction")) interaction->Trigger();
            break;
        case ActionEffect::PlayAnimation:
            if (const auto animation = ExpectOnTarget<Animation>(*this, "Animation")) animation->Play(sValue);
            break;
        case ActionEffect::PlayDialog: Dialog::Show(sValue, source.As<NPC>(), false); break;
        case ActionEffect::NPCGoto:
            // The source does the walking and gameObject is the goal; with a source that is no NPC
            // nothing happens.
            if (const auto npc = source.As<NPC>(); npc && gameObject) npc->Goto(*gameObject, 0, false);
            break;
        case ActionEffect::StopAnimation:
            if (const auto animation = ExpectOnTarget<Animation>(*this, "Animation")) animation->Stop();
            break;
        case ActionEffect::RefillSCBA: Player::Instance()->RefillSCBA(); break;
        case ActionEffect::Shock: {
            Player& player = *Player::Instance();
            // Without a source the shock comes from the player's own position.
            player.ApplyEffect(DamageEffect::Shock, true, source ? source->PositionWS() : player.Position());
            break;
        }
        case ActionEffect::PlaySound:
            if (const auto audio = ExpectOnTarget<AudioSource>(*this, "AudioComponent")) audio->Play();
            break;
        case ActionEffect::DisablePickUp:
            if (const auto item = FindOnTarget<Item>(*this)) item->DisablePickUp();
            break;
        case ActionEffect::EnablePickUp:
            if (const auto item = FindOnTarget<Item>(*this)) item->EnablePickUp();
            break;
        case ActionEffect::Trigger_POI:
            if (const auto point = ExpectOnTarget<PointOfInterest>(*this, "PointOfInterest")) point->Interact();
            break;
        case ActionEffect::ClearOnPickUpActionEffects:
            if (const auto item = FindOnTarget<Item>(*this)) item->SetOnPickupActionEffects({});
            break;
    }
}

}  // namespace com::brantov::vorlune

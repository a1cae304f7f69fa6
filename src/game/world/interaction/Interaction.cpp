/*
 * Lets the player work on an object over several frames in one of its setups, chosen by the name
 * of the held item. BeginInteraction stores the choice in currSetup, UpdateInteraction raises
 * progress towards 1, and finishing or interrupting decides whether that progress stays. The
 * active mission is told of the beginning, the progress, the interruption and the end. Trigger
 * completes the work without the earlier steps, so it goes by the setup that was chosen last.
 */
#include "game/world/interaction/Interaction.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Strings.h"
#include "game/mission/Failures.h"
#include "game/mission/Mission.h"
#include "game/player/Player.h"
#include "game/shell/GameProgress.h"
#include "game/shell/LocaMgr.h"
#include "game/world/items/Item.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(Interaction);

void InteractionSetup::Describe(Schema<InteractionSetup>& schema) {
    schema.Field("duration", &InteractionSetup::duration);
    schema.Field("staminaCost", &InteractionSetup::staminaCost);
    schema.Field("itemName", &InteractionSetup::itemName);
    schema.Field("itemUseMode", &InteractionSetup::itemUseMode);
    schema.Field("removeItem", &InteractionSetup::removeItem);
    schema.Field("animationMode", &InteractionSetup::animationMode);
}

void Interaction::Describe(Schema<Interaction>& schema) {
    schema.Extends<LevelObject>();
    schema.Field("restartFromScratch", &Interaction::restartFromScratch);
    schema.Field("resetProgressWhenDone", &Interaction::resetProgressWhenDone);
    schema.Field("alignTo", &Interaction::alignTo);
    schema.Field("responseIfNonInteractive", &Interaction::responseIfNonInteractive);
    schema.Field("animator", &Interaction::animator);
    schema.Field("interactionSetup", &Interaction::interactionSetup);
    schema.Field("actionEffectDescriptions", &Interaction::actionEffectDescriptions);
    schema.Method("Trigger", &Interaction::Trigger);
}

void Interaction::OnValidate() {
    LevelObject::OnValidate();
    // Setup() indexes this list without a check, so at least one entry must exist.
    if (interactionSetup.empty()) {
        Log::Warning("Interaction {0} must have at least 1 interaction setup, adding Default", Name());
        interactionSetup.emplace_back();
    }
}

void Interaction::OnCreate() {
    LevelObject::OnCreate();
    if (!animator) animator = GetComponent<Animator>();
    if (animator) animator->SetSpeed(0);  // it moves only while it is worked on
    audioSource = GetComponent<AudioSource>();
}

InteractionQueryResult Interaction::IsInteractionPossible(Ref<Item> item, std::string& reason) {
    // After work has run to its end, progress stays at 1 only if resetProgressWhenDone is off,
    // which makes the object usable once.
    if (progress >= 1) {
        reason = LocaMgr::GetLocaText("Action.AlreadyUsed");
        return InteractionQueryResult::AlreadyUsed;
    }
    if (!FindFittingInteraction(item)) {
        reason = ExplainWrongItem(item);
        return InteractionQueryResult::WrongItem;
    }
    // The caller reuses the string, so the text of an earlier refusal would otherwise outlive it.
    reason.clear();
    if (validator && !validator->IsInteractionPossible(*this, item, reason)) {
        return InteractionQueryResult::ValidatorFailed;
    }
    return InteractionQueryResult::Ok;
}

int Interaction::BeginInteraction(Ref<Item> item) {
    Log::Info("Begin interaction on {0} with {1}", Name(), item);
    // Changing the setup drops the progress, so half the work with a key counts for nothing
    // towards forcing the object. The same setup resumes where it stood, and if none fits, the
    // last one stays.
    if (const int fitting = FindFittingInteraction(item).value_or(currSetup); fitting != currSetup) {
        currSetup = fitting;
        progress = 0;
    }
    // Nothing in this class raises it again, so the hint ends with the first attempt, even one
    // that is interrupted.
    showHint = false;
    if (const Ref<Mission> mission = Mission::Active()) mission->OnBegin(*this, Setup().itemName, Setup().duration);
    return Setup().itemUseMode;
}

void Interaction::PostBeginInteraction() {
    if (!animator) return;
    animator->SetInteger("Usemode", Setup().animationMode);
    animator->SetSpeed(1);
}

float Interaction::UpdateInteraction(float timeStep) {
    // A duration of 0 completes at once instead of being divided by. With a duration of 4, a step
    // of 0.5 adds 0.125, so eight such steps finish the work.
    progress = Setup().duration > 0 ? Clamp01(progress + timeStep / Setup().duration) : 1;
    if (const Ref<Mission> mission = Mission::Active()) mission->OnUpdate(*this, progress);
    return Setup().staminaCost;
}

bool Interaction::FinishInteraction() {
    AwardTrophies();
    // Unlike InterruptInteraction, this leaves the speed alone, so an animator that
    // PostBeginInteraction set running goes on.
    if (animator) animator->SetInteger("Usemode", -1);
    // Reset ahead of the effects, the listener and the mission, which therefore see 0 and not 1 on
    // a repeatable object.
    if (resetProgressWhenDone) progress = 0;
    ActionEffectDescription::Apply(this, GetActionEffectDescription());
    if (listener) listener->OnFinishInteraction(*this);
    showHint = false;
    Log::Info("Finished interaction {0}", Name());
    if (currSetup > 0) Failures::Count(Failures::Type::ViolentInteractions);
    if (const Ref<Mission> mission = Mission::Active()) mission->OnFinished(*this, Setup().itemName);
    return Setup().removeItem;
}

void Interaction::InterruptInteraction() {
    Log::Info("Interrupt interaction {0}", Name());
    if (restartFromScratch) progress = 0;
    if (animator) animator->SetSpeed(0);
    if (const Ref<Mission> mission = Mission::Active()) mission->OnInterrupt(*this);
}

void Interaction::Trigger() {
    FinishInteraction();
}

bool Interaction::ShouldShowHint() const {
    if (!IsEnabled() || !showHint || progress >= 1) return false;
    const Ref<Player> player = Player::Instance();
    return FindFittingInteraction(player ? player->ActiveItem() : Ref<Item>()).has_value();
}

void Interaction::FitKey(std::string_view itemName) {
    // Just the first setup takes the new name; the ways by force keep their items.
    if (interactionSetup.empty()) interactionSetup.emplace_back();
    interactionSetup.front().itemName = itemName;
}

std::optional<int> Interaction::FindFittingInteraction(Ref<Item> item) const {
    // Bare hands become the empty name, which fits a setup without an item. Names must match
    // exactly, and the first match wins.
    const std::string_view held = item ? item->Name() : std::string_view();
    const auto found = std::ranges::find(interactionSetup, held, &InteractionSetup::itemName);
    if (found == interactionSetup.end()) return std::nullopt;
    return static_cast<int>(found - interactionSetup.begin());
}

std::optional<std::string_view> Interaction::FindDefaultItem() const {
    for (const InteractionSetup& setup : interactionSetup) {
        // The first setup that names an item settles it: whatever the lookup gives, later setups
        // aren't tried.
        if (!setup.itemName.empty()) return Item::FindLocalizedItemName(setup.itemName);
    }
    return std::nullopt;
}

std::string_view Interaction::ExplainWrongItem(Ref<Item> item) const {
    // A needed item without a localised name falls through to the next texts: first the advice to
    // free the hands, if bare hands would do, then the object's own response or an empty text.
    if (const auto needed = FindDefaultItem(); needed && !needed->empty()) {
        return LocaMgr::Format("Action.NeedItem", *needed);
    }
    if (item && FindFittingInteraction(nullptr)) return LocaMgr::GetLocaText("Action.FreeHands");
    return responseIfNonInteractive.Get().value_or("");
}

void Interaction::AwardTrophies() const {
    if (currSetup == 0 && ContainsIgnoringCase(Setup().itemName, "key")) GameProgress::UnlockTrophy("Latchkey Child");
    if (currSetup > 0 && Setup().itemName == "Halligan") GameProgress::UnlockTrophy("Hooligan");
}

}  // namespace com::brantov::vorlune

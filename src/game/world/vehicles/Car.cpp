/*
 * Switches a vehicle between closed and open gates, and its equipment with them. OnCreate adds it
 * to the registry that Instances returns, and OnStart closes the gates. SetState does the whole
 * change: gate models, colliders of the items and their renderers, with the hidden list carrying
 * over which renderers to bring back. EnableLevelExit opens the gates through the same path.
 */
#include "game/world/vehicles/Car.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "game/world/PauseWithGame.h"
#include "game/world/interaction/LevelExit.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(Car);

void Car::Describe(Schema<Car>& schema) {
    schema.Field("closedGatesModel", &Car::closedGatesModel);
    schema.Field("openGatesModel", &Car::openGatesModel);
    schema.Field("parentItems", &Car::parentItems);
    schema.Field("doorAnimation", &Car::doorAnimation);
    schema.Method("SetState", &Car::SetState);
}

const Registry<Car>& Car::Instances() {
    return Global<Registry<Car>>();
}

void Car::OnValidate() {
    if (IsNameTaken<Car>(*this)) Refuse("Another vehicle has this name");
}

void Car::OnCreate() {
    Global<Registry<Car>>().Add(*this);
    PauseWithGame(GetComponent<AudioSource>());
}

void Car::OnStart() {
    SetState(false);
}

void Car::SetState(bool open) {
    if (closedGatesModel) closedGatesModel->SetActive(!open);
    if (openGatesModel) openGatesModel->SetActive(open);
    if (parentItems) {
        for (const auto& item : parentItems->Object().GetComponentsInChildren<IInteractiveObject>(Inactive::Include)) {
            item->SetCollider(open);
        }
    }
    // Only what this hid is shown again: a renderer may be off for reasons of its own.
    for (const Ref<Renderer>& renderer : hidden) {
        if (renderer) renderer->SetEnabled(true);
    }
    // Emptied before it is filled again, so closing twice in a row first restores the renderers
    // and then lists each afresh.
    hidden.clear();
    if (parentItems && !open) {
        for (const auto& renderer : parentItems->Object().GetComponentsInChildren<Renderer>(Inactive::Include)) {
            // One that is off already stays out of the list, or opening the gates would switch it
            // on.
            if (!renderer->Enabled()) continue;
            renderer->SetEnabled(false);
            hidden.push_back(renderer);
        }
    }
    gatesOpen = open;
}

void Car::EnableLevelExit() {
    // Comes before the check for an animation, so a vehicle without moving doors frees the exits
    // too.
    LevelExit::FlagLevelAsDone();
    if (!doorAnimation) return;
    SetState(true);
    doorAnimation->Play();
}

}  // namespace com::brantov::vorlune

#pragma once

#include <vector>

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// Passes a cutscene's signals on to the switchers of all loaded scenes, which a timeline can't name itself.
class CutsceneScriptDirector final : public Component {
public:
    struct Events {
        Event<> onTrue;
        Event<> onFalse;
        Event<> onTrueDelayed;
        Event<> onFalseDelayed;
    };

    static void Describe(Schema<CutsceneScriptDirector>& schema);
    static Events& GetEvents() { return Global<Events>(); }

    void TriggerTrue() { GetEvents().onTrue.Raise(); }
    void TriggerFalse() { GetEvents().onFalse.Raise(); }
    void TriggerTrueDelayed() { GetEvents().onTrueDelayed.Raise(); }
    void TriggerFalseDelayed() { GetEvents().onFalseDelayed.Raise(); }
};

/// Switches a group of objects when a CutsceneScriptDirector says so, or a while after it has been created.
class SceneObjectSwitcher final : public Component {
public:
    static void Describe(Schema<SceneObjectSwitcher>& schema);

    void TurnTargetsOn() { TurnTargetsOnOff(true); }
    void TurnTargetsOff() { TurnTargetsOnOff(false); }
    void TurnTargetsOnOff(bool isOn);
    void SwitchTargets();
    void TurnTargetsOnWithDelay() { StartRoutine(AfterTime(&SceneObjectSwitcher::TurnTargetsOn)); }
    void TurnTargetsOffWithDelay() { StartRoutine(AfterTime(&SceneObjectSwitcher::TurnTargetsOff)); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine AfterTime(void (SceneObjectSwitcher::*change)());

    std::vector<Ref<SceneObject>> targetObjects;
    bool switchOnAwake = false;
    float timer = 1;
};

}  // namespace com::brantov::vorlune

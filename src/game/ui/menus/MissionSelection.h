#pragma once

#include <vector>

#include "engine/ui/PointerHandler.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace com::brantov::vorlune {

class SelectableMission;

/// Leafs through the mission list, one grid of tiles at a time, by its buttons or by a swipe across the page or its
/// tiles. It starts from the first whenever it is shown.
class MissionSelection final : public Component, public IPointerHandler {
public:
    static void Describe(Schema<MissionSelection>& schema);

    /// Every mission is listed, and not only those that the campaign has reached.
    static bool UnlockAll();
    static void SetUnlockAll(bool unlockAll);

    void OnPrev();
    void OnNext();
    /// A finger that lifts after travelling far enough sideways turns the page, to the next one when it went left.
    /// False for a finger that was not a swipe.
    bool TurnBySwipe(const PointerEvent& event);

private:
    void OnEnable() override;
    void OnPointerUp(const PointerEvent& event) override { TurnBySwipe(event); }

    int PageSize() const { return static_cast<int>(selectableMissions.size()); }
    bool HasPrev() const { return firstMission > 0; }
    bool HasNext() const { return firstMission + PageSize() < numMissions; }
    void Refresh();

    std::vector<Ref<SelectableMission>> selectableMissions;
    Ref<Button> btnPrev;
    Ref<Button> btnNext;

    int numMissions = 0;
    int firstMission = 0;
};

}  // namespace com::brantov::vorlune

#pragma once

#include <vector>

#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace com::brantov::vorlune {

class SelectableMission;

/// Leafs through the mission list, one grid of tiles at a time. It starts from the first whenever it is shown.
class MissionSelection final : public Component {
public:
    static void Describe(Schema<MissionSelection>& schema);

    /// Every mission is listed, and not only those that the campaign has reached.
    static bool UnlockAll();
    static void SetUnlockAll(bool unlockAll);

    void OnPrev();
    void OnNext();

private:
    void OnEnable() override;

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

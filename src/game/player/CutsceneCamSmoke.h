#pragma once

#include "game/player/DangerousAreas.h"

namespace com::brantov::vorlune {

/// Lets a cutscene's camera see the smoke of the rooms it passes through, by the smoke layer among its children.
class CutsceneCamSmoke final : public Component {
public:
    void ChangeDangerousArea(IDangerousArea& area, bool enter);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowSmoke();

    Ref<SmokeCameraLayer> smokeCameraLayer;
    DangerousAreas dangerousAreas;
};

}  // namespace com::brantov::vorlune

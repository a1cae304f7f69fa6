/*
 * Keeps the smoke before a cutscene's camera in step with the areas it has entered, once a frame
 * and at once on entry.
 */
#include "game/player/CutsceneCamSmoke.h"

#include "game/world/smoke/SmokeCameraLayer.h"

namespace com::brantov::vorlune {

namespace {

constexpr float VIEWER_RADIUS = 0.3f;

}  // namespace

REGISTER_COMPONENT(CutsceneCamSmoke);

void CutsceneCamSmoke::ChangeDangerousArea(IDangerousArea& area, bool enter) {
    dangerousAreas.Change(area, enter);
    if (enter) ShowSmoke();
}

void CutsceneCamSmoke::OnCreate() {
    smokeCameraLayer = Object().GetComponentInChildren<SmokeCameraLayer>(Inactive::Include);
}

void CutsceneCamSmoke::OnUpdate() {
    ShowSmoke();
}

void CutsceneCamSmoke::ShowSmoke() {
    // Without a smoke layer the areas are still tracked, but nothing is drawn.
    if (smokeCameraLayer) dangerousAreas.ShowSmoke(*smokeCameraLayer, GetTransform(), VIEWER_RADIUS);
}

}  // namespace com::brantov::vorlune

/*
 * Gives out one steady heat value, or 0 while its delay still runs or its connected fire isn't
 * burning. OnStart launches the countdown that Heat() depends on, and the trigger handlers
 * announce the area to the player. He is told on entry even if the heat is still 0, so the value
 * has to be sampled again later.
 */
#include "game/world/fire/HeatArea.h"

#include "game/player/Player.h"
#include "game/world/fire/FlammableObject.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(HeatArea);

void HeatArea::Describe(Schema<HeatArea>& schema) {
    schema.Field("heatValue", &HeatArea::heatValue);
    schema.Field("connection", &HeatArea::connection);
    schema.Field("smokeColor", &HeatArea::smokeColor);
    schema.Field("heatDelay", &HeatArea::heatDelay);
    schema.Field("notifyPlayer", &HeatArea::notifyPlayer);
}

float HeatArea::Heat() const {
    // Without a connection the delay alone decides.
    const bool isActive = heatDelay <= 0 && (!connection || connection->IsBurning());
    return isActive ? heatValue : 0;
}

void HeatArea::OnStart() {
    StartRoutine(CountDownDelay());
}

Routine HeatArea::CountDownDelay() {
    while (heatDelay > 0) {
        co_await NextFrame();
        heatDelay = std::max(0.0f, heatDelay - Time::Delta());
    }
}

void HeatArea::OnTriggerEnter(Collider& other) {
    NotifyPlayer(other, true);
}

void HeatArea::OnTriggerExit(Collider& other) {
    NotifyPlayer(other, false);
}

void HeatArea::NotifyPlayer(Collider& other, bool enter) {
    if (!notifyPlayer) return;
    if (const Ref<Player> player = Player::IsPlayer(other)) player->ChangeDangerousArea(*this, enter);
}

}  // namespace com::brantov::vorlune

/*
 * Tracks how many pointer menus are open and tells the derived responder when that count leaves or
 * reaches zero. Changes only adjust the count; OnUpdate compares it with the last frame's.
 */
#include "game/input/PointerMenuResponder.h"

#include "game/input/VirtualGamepad.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(MobileMenuResponder);
REGISTER_COMPONENT(MouseMenuResponder);

void PointerMenuResponder::ChangePointerMenuActivity(int changeAmount) {
    pointerMenuActivity = std::max(pointerMenuActivity + changeAmount, 0);
}

void PointerMenuResponder::OnCreate() {
    if (Instance()) Instance()->Object().Destroy();
    BecomeInstance();
}

void PointerMenuResponder::OnUpdate() {
    // Going from 1 to 2 menus calls nothing, as does opening and closing within one frame. The old
    // count must be saved after this test, or no change would be seen.
    if (IsPointerMenuActive() != WasPointerMenuActive()) AdaptToPointerMenuActiveState(IsPointerMenuActive());
    previousPointerMenuActivity = pointerMenuActivity;
}

void MobileMenuResponder::AdaptToPointerMenuActiveState(bool isActive) {
    if (VirtualGamepad::IsValid()) VirtualGamepad::Instance()->SetVisible(!isActive);
}

}  // namespace com::brantov::vorlune

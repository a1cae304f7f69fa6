#pragma once

#include "engine/input/InputEvent.h"
#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// Notes in the settings which preset would suit the devices that come and go. The bindings stay with the touch pad.
class ControlManager final : public Component {
    void OnCreate() override;
    void OnDeviceChanged(DeviceKind device, DeviceChange change);
};

}  // namespace com::brantov::vorlune

#pragma once

#include <variant>

#include "engine/input/Input.h"
#include "game/input/ControlSet.h"

namespace com::brantov::vorlune {

using KeyOrMouseButton = std::variant<Key, MouseButton>;

/// What stands for an action on a desk: in the Keyboard preset, and where keys work the touch pad.
KeyOrMouseButton KeyboardBinding(ControlSet::Action action);
const ButtonControl& KeyboardControl(ControlSet::Action action);

}  // namespace com::brantov::vorlune

/*
 * Assigns a key or mouse button to each action and looks up the live control for it. ControlSet
 * wraps that control when it installs the Keyboard preset.
 */
#include "game/input/KeyboardTable.h"

namespace com::brantov::vorlune {

KeyOrMouseButton KeyboardBinding(ControlSet::Action action) {
    using enum ControlSet::Action;
    // E serves Ok and Interact, and Escape serves Back and Menu, so both actions of a pair fire
    // together. Pickup has its own key here, whereas on a gamepad it shares East with Back.
    switch (action) {
        case Ok:
        case Interact: return Key::E;
        case Back:
        case Menu: return Key::Escape;
        case Pickup: return Key::R;
        case Inventory: return Key::Space;
        case Objectives: return Key::Tab;
        case ToggleSCBA: return Key::C;
        case ToggleHeadlight: return Key::F;
        case ToggleCrouch: return Key::LeftCtrl;
        case RunMode: return Key::Shift;
        case UseItem: return MouseButton::Left;
        case UseItemAlt: return MouseButton::Right;
        case Up: return Key::W;
        case Down: return Key::S;
        case Left: return Key::A;
        case Right: return Key::D;
        case Select: return Key::Backspace;
        case Count: break;
    }
    throw std::invalid_argument("Not an action");
}

const ButtonControl& KeyboardControl(ControlSet::Action action) {
    const Input& input = Global<Input>();
    const KeyOrMouseButton binding = KeyboardBinding(action);
    // get_if gives null when the variant holds a mouse button, so the std::get below cannot throw.
    const Key* key = std::get_if<Key>(&binding);
    return key ? input.keyboard[*key] : input.mouse[std::get<MouseButton>(binding)];
}

}  // namespace com::brantov::vorlune

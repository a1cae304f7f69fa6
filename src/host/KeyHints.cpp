/*
 * SetAreShown compares the present pad with the one that wears the hints, and on a difference
 * takes off the old caps and puts on new ones. Dress and Undress mirror each other: what one adds
 * and hides, the other destroys and shows again.
 */
#include "host/KeyHints.h"

#include "engine/scene/Prefab.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/input/KeyboardTable.h"
#include "game/input/VirtualJoystick.h"
#include "game/input/VirtualSwiping.h"
#include "game/shell/LocaMgr.h"

namespace com::brantov::vorlune {

namespace {

using Action = ControlSet::Action;

/// A letter is its own name.
std::string NameOf(Key key) {
    // Looks for a text under a name such as "Key.Space", and falls back on the enum's name where
    // there is none.
    return std::string(LocaMgr::GetValidLocaText(fmt::format("Key.{}", EnumName(key))).value_or(EnumName(key)));
}

SceneObject& AddKeyCap(Transform& parent, std::string_view text) {
    SceneObject& cap = Prefab("ui/pad/key_cap").Instantiate(parent);
    cap.GetComponentInChildren<Label>(Inactive::Include)->SetText(text);
    return cap;
}

SceneObject& AddCap(Transform& parent, Action action) {
    const KeyOrMouseButton binding = KeyboardBinding(action);
    if (const Key* key = std::get_if<Key>(&binding)) return AddKeyCap(parent, NameOf(*key));
    const bool isLeft = std::get<MouseButton>(binding) == MouseButton::Left;
    return Prefab(isLeft ? "ui/pad/left_mouse_cap" : "ui/pad/right_mouse_cap").Instantiate(parent);
}

}  // namespace

void KeyHints::SetAreShown(bool areShown) {
    const Ref<VirtualGamepad> pad = areShown ? VirtualGamepad::Instance() : nullptr;
    if (pad != dressedPad || (pad && pad->ButtonSouth() != dressedSouth)) {
        // Undress must run while dressedPad still names the old pad, as that is where it brings
        // the look controls back.
        Undress();
        if (pad) Dress(*pad);
        dressedPad = pad;
    }
    for (const Hint& hint : hints) {
        if (hint.cap) hint.cap->SetActive(hint.button->IsOffered());
    }
}

void KeyHints::Dress(const VirtualGamepad& pad) {
    dressedSouth = pad.ButtonSouth();
    pad.JoystickRight()->Hide();
    pad.SwipingRight()->Hide();

    for (const Action action : KEYED_BUTTONS) {
        // An action without a button on this pad gets no cap.
        if (const auto button = pad.ButtonFor(action))
            hints.push_back({AddCap(button->GetTransform(), action), button});
    }
    hints.push_back({AddKeyCap(pad.JoystickLeft()->Base().GetTransform(), "W A S D"), pad.JoystickLeft()});
    if (const auto sprint = pad.ButtonFor(Action::RunMode)) {
        SceneObject& cap = AddCap(sprint->GetTransform(), Action::RunMode);
        UiRect::Of(cap).SetOffset({0, -14});  // the figure is too small to be overlapped
        hints.push_back({cap, sprint});
    }
}

void KeyHints::Undress() {
    for (const Hint& hint : std::exchange(hints, {})) {
        if (hint.cap) hint.cap->Destroy();
    }
    // Caps are destroyed even when the pad has gone, but then there are no look controls to show
    // again.
    if (!dressedPad) return;
    dressedPad->JoystickRight()->Show();
    dressedPad->SwipingRight()->Show();
}

}  // namespace com::brantov::vorlune

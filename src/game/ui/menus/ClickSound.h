#pragma once

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// Plays the AudioSource of its object whenever any control is tapped. There is one, in the boot scene, so that a
/// click outlasts the page that it closes.
class ClickSound final : public Component {
private:
    void OnValidate() override;
    void OnCreate() override;
};

}  // namespace com::brantov::vorlune

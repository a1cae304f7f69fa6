#pragma once

#include <vector>

#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace com::brantov::vorlune {

/// Base of the menus: pages of which one shows at a time, with the back input leading to the first.
class ButtonMenu : public Component {
public:
    static void Describe(Schema<ButtonMenu>& schema);

    /// Only then do the menus keep something selected.
    static bool IsGamepadInUse();

    void OnBack() { ActivatePage(0); }

protected:
    void OnCreate() override;
    void ActivatePage(int index);

    std::vector<Ref<SceneObject>> pages;
    /// Until then the menu ignores the back input.
    bool isStarted = false;

private:
    void OnUpdate() override;
    void FollowSelection();

    Ref<AudioSource> soundSelection;
    Ref<SceneObject> currSelection;
    bool ignoreNextSound = true;
    bool ignoreBackButton = false;
};

}  // namespace com::brantov::vorlune

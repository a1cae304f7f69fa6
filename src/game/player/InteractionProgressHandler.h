#pragma once

#include <string>
#include <string_view>

#include "game/player/InteractionDisplay.h"

namespace com::brantov::vorlune {

/// What the HUD is to say about the target. It is described afresh in every frame, and the HUD is touched only where
/// that makes a difference.
class InteractionProgressHandler {
public:
    explicit InteractionProgressHandler(const InteractionDisplay& display);

    /// Nothing is shown until it is set again.
    void Reset();

    /// An empty text hides its line.
    void SetName(std::string_view text) { name.Set(text); }
    void SetAction(std::string_view key);
    void SetActionLocalized(std::string_view text) { action.Set(text); }
    void SetNotPossible(std::string_view text) { reason.Set(text); }
    void SetTooltip(std::string_view text) { tooltip.Set(text); }
    void SetFocus(bool value) { hasTarget = value; }
    void SetInteract(bool value) { canInteract = value; }
    void SetPickup(bool value) { canPickup = value; }
    void SetProgress(float value) { progress = value; }

    void UpdateHUD();

private:
    struct Line {
        void Set(std::string_view text);
        void UpdateHUD() const;

        Ref<Label> label;
        bool isVisible = false;
    };

    const InteractionDisplay& display;
    Line name;
    Line action;
    Line reason;
    Line tooltip;
    Color txtDefaultColor;
    bool hasTarget = false;
    bool canInteract = false;
    bool canPickup = false;
    float progress = 0;
};

}  // namespace com::brantov::vorlune

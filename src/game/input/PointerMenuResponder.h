#pragma once

#include <limits>

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// Counts the open menus that are worked by pointing: pause menu, item wheel, objectives, report, movie bars.
/// The newest responder wins.
class PointerMenuResponder : public Component, public Singleton<PointerMenuResponder> {
public:
    /// The count never falls below 0.
    void ChangePointerMenuActivity(int changeAmount);
    void ChangePointerMenuActivity(bool isChangePositive) { ChangePointerMenuActivity(isChangePositive ? 1 : -1); }

    bool IsPointerMenuActive() const { return pointerMenuActivity > 0; }
    bool WasPointerMenuActive() const { return previousPointerMenuActivity > 0; }

protected:
    /// When the first menu has opened or the last has closed, and in the first frame if none is open.
    virtual void AdaptToPointerMenuActiveState(bool /*isActive*/) {}

private:
    void OnCreate() override;
    void OnUpdate() override;

    int pointerMenuActivity = 0;
    int previousPointerMenuActivity = std::numeric_limits<int>::max();
};

/// Hides the touch pad behind menus.
class MobileMenuResponder final : public PointerMenuResponder {
    void AdaptToPointerMenuActiveState(bool isActive) override;
};

/// Only counts.
class MouseMenuResponder final : public PointerMenuResponder {};

}  // namespace com::brantov::vorlune

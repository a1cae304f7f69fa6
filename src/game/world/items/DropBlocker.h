#pragma once

#include <string>

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// A volume in which the player may put nothing down.
class DropBlocker final : public Component {
public:
    static void Describe(Schema<DropBlocker>& schema);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::string reasonLocaId = "Action.DropDangerZone";
};

}  // namespace com::brantov::vorlune

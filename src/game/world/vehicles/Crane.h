#pragma once

#include "game/world/vehicles/Car.h"

namespace com::brantov::vorlune {

/// The turntable ladder. It arrives with the ladder stowed.
class Crane final : public Car {
public:
    static void Describe(Schema<Crane>& schema);

    void SetCraneOpen(bool isOpen);

private:
    void OnStart() override;

    Ref<SceneObject> craneClose;  ///< the stowed ladder
    Ref<SceneObject> craneOpen;   ///< the raised one
};

}  // namespace com::brantov::vorlune

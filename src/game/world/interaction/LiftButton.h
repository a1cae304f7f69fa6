#pragma once

#include "game/world/interaction/Interaction.h"

namespace engine {
class Renderer;
}

namespace com::brantov::vorlune {

class Lift;

/// A call button at a landing, a button in the car, or the drive in the machine room: each completion sends its Lift
/// to one stop. Its own effects run also while the lift is out of service, which then stays where it is.
class LiftButton final : public Interaction {
public:
    static void Describe(Schema<LiftButton>& schema);

    bool FinishInteraction() override;

private:
    void OnUpdate() override;

    Ref<Lift> lift;
    int stop = 0;
    bool manual = false;  ///< moves the lift also while it is out of service, as a fire fighter may
    Ref<Renderer> lamp;   ///< lights up while its call waits
};

}  // namespace com::brantov::vorlune

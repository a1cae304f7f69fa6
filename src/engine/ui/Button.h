#pragma once

#include "engine/core/Event.h"
#include "engine/scene/BoundMethod.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// With `cancels`, Escape and the gamepad's East button press it too, whenever a finger could: for the way back.
///
///     Button: {onClick: MainMenu.OnClickCampaign}
class Button final : public Selectable {
public:
    static void Describe(Schema<Button>& schema);

    bool Cancels() const { return cancels; }

    /// After the methods that the file binds.
    Event<> onClick;

private:
    void OnSubmit() override;

    BoundMethods boundMethods;
    bool cancels = false;
};

}  // namespace engine

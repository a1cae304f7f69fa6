#pragma once

#include "engine/core/Event.h"
#include "engine/scene/BoundMethod.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// Calls what its file binds when it is tapped:
///
///     Button: {onClick: MainMenu.OnClickCampaign}
class Button final : public Selectable {
public:
    static void Describe(Schema<Button>& schema);

    /// After the methods that the file binds.
    Event<> onClick;

private:
    void OnSubmit() override;

    BoundMethods boundMethods;
};

}  // namespace engine

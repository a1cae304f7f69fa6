#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The ears; usually beside a camera. Of several, the one enabled last hears. Without any, spatial sources are mute.
class AudioListener final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

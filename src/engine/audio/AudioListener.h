#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The ears. Of several, the one enabled last hears. Without any, the main camera does.
class AudioListener final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

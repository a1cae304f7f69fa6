#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The static things on and below its object are left out from farther away than this: furniture that walls would hide.
class SightLimit final : public Component {
public:
    static void Describe(Schema<SightLimit>& schema);

    float distance = 12;
};

}  // namespace engine

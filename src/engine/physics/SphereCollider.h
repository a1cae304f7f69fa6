/*
 * A sphere, handed to RoundCollider as a capsule without length.
 */
#pragma once

#include "engine/physics/RoundCollider.h"

namespace engine {

class SphereCollider final : public RoundCollider {
private:
    Capsule Shape() const override;
};

}  // namespace engine

#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A soft dark patch on the ground under its object, so that something that moves stands firmly also out of the sun.
class ContactShadow final : public Component {
public:
    static void Describe(Schema<ContactShadow>& schema);

    /// Across and along the object, in metres.
    Vec2 size{0.9f};
    float strength = 0.4f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

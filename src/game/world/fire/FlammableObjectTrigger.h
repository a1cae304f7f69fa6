#pragma once

#include "game/Prelude.h"

namespace com::brantov::vorlune {

class FlammableObject;

/// A trigger volume that tells the player when he stands too close to a fire.
class FlammableObjectTrigger final : public Component {
public:
    static void Describe(Schema<FlammableObjectTrigger>& schema);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<FlammableObject> flammableObject;
};

}  // namespace com::brantov::vorlune

#pragma once

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// A first-person forearm that hangs on the wrist and points its forward axis at the elbow. However a clip holds the
/// hand, the arm leaves the picture where an arm should.
class Sleeve final : public Component {
public:
    static void Describe(Schema<Sleeve>& schema);

private:
    void OnLateUpdate() override;

    Ref<Transform> elbow;
};

}  // namespace com::brantov::vorlune

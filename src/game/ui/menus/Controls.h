#pragma once

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// The page that explains the controls. It may hold a picture for each kind of controller, and shows the touch pad's.
class Controls final : public Component {
public:
    static void Describe(Schema<Controls>& schema);

private:
    void OnEnable() override;

    Ref<SceneObject> nsProCon;
    Ref<SceneObject> nsJoyCon;
    Ref<SceneObject> xboxOne;
    Ref<SceneObject> xboxSeriesXS;
    Ref<SceneObject> ps4;
    Ref<SceneObject> ps5;
    Ref<SceneObject> steamDeck;
    Ref<SceneObject> keyboard;
    Ref<SceneObject> touch;
};

}  // namespace com::brantov::vorlune

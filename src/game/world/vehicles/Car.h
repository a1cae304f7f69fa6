#pragma once

#include "game/Prelude.h"

namespace engine {
class Animation;
class Renderer;
}  // namespace engine

namespace com::brantov::vorlune {

/// A vehicle of the brigade. Its equipment can only be taken while the roller gates are open; they start closed. Behind
/// closed gates it is not drawn either, as nothing of it shows.
class Car : public Component {
public:
    static void Describe(Schema<Car>& schema);
    /// Names are unique: `Car::Instances().Find("LF24")`.
    static const Registry<Car>& Instances();

    bool GatesOpen() const { return gatesOpen; }
    void SetState(bool open);
    /// Makes the level's exits usable, and opens the doors if it has any that move.
    void EnableLevelExit();

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<SceneObject> closedGatesModel;
    Ref<SceneObject> openGatesModel;
    Ref<Transform> parentItems;  ///< holds the equipment
    Ref<Animation> doorAnimation;
    /// What the closed gates hide, to be drawn again when they open.
    std::vector<Ref<Renderer>> hidden;

    bool gatesOpen = false;
};

}  // namespace com::brantov::vorlune

#pragma once

#include <array>
#include <limits>

#include "engine/physics/Physics.h"
#include "game/Prelude.h"

namespace engine {
class Camera;
class Image;
class Texture;
}  // namespace engine

namespace com::brantov::vorlune {

class IInteractiveObject;
enum class InteractiveIcon;

/// Small icons over the nearest things in sight that the player could use, examine, take or talk to.
class GameHints final : public Component {
public:
    static constexpr int NUM_HINTS = 8;
    /// Metres beyond an object's own reach.
    static constexpr float MAX_HINT_DISTANCE = 8;

    static void Describe(Schema<GameHints>& schema);

    void UpdateHints(const Camera& camera);

private:
    struct Hint {
        float distance = std::numeric_limits<float>::max();
        Vec2 screenPos{0};
        const IInteractiveObject* reference = nullptr;  // only during UpdateHints
    };

    void OnCreate() override;

    template <class T>
    void Consider(const Registry<T>& candidates, const Camera& camera);
    /// How far the view travels before it meets the object; none if something is in the way.
    std::optional<float> DistanceInSight(const SceneObject& object, Vec3 eye, Vec3 center);
    void Insert(const Hint& hint);
    void Show(const Hint& hint, Image& icon) const;
    const Asset<Texture>& PictureFor(InteractiveIcon kind) const;

    Ref<Image> templateIcon;
    Asset<Texture> hint_Interactive;
    Asset<Texture> hint_Item;
    Asset<Texture> hint_PointOfInterest;
    Asset<Texture> hint_NPC;
    LayerMask layerMask = LayerMask::All();

    std::array<Hint, NUM_HINTS> hints;  // nearest first
    std::array<Ref<Image>, NUM_HINTS> icons;
    Physics::Hits hits;
    LayerMask seeThrough;
};

}  // namespace com::brantov::vorlune

#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {

/// What stands far away all round, behind the scene.
enum class Horizon { Hills, Forest, Town, None };

/// The sky's material: the hour and the weather, from which the sun and all daylight follow.
struct Sky {
    static void Describe(Schema<Sky>& schema);

    /// The hour, 0..24. The sun rises at 6 and sets at 20; by night a moon takes its place.
    float time = 15;
    /// The yaw at which the sun stands. Without one it follows the hour, and is at -z at 13.
    std::optional<float> sunYaw;
    /// From clear at 0 to overcast at 1.
    float clouds = 0.4f;
    /// How fast the distance pales; 1 is a fine day.
    float haze = 1;
    Horizon horizon = Horizon::Hills;
};

/// A scene's sky and standing light. The active scene's counts, or else the one that was enabled last.
class Environment final : public Component {
public:
    static constexpr Color USUAL_INDOOR_LIGHT{1, 0.96f, 0.89f};

    static void Describe(Schema<Environment>& schema);

    /// Empty when no scene has one; it is then a fine afternoon.
    static Ref<Environment> Current();
    /// Gives that scene an Environment if it has none.
    static void SetSky(Scene& scene, Asset<Sky> sky);

    Asset<Sky> sky;
    /// The light wherever the sky is not seen: it stands for all the lamps of the rooms.
    Color indoorLight = USUAL_INDOOR_LIGHT;
    float indoorIntensity = 1;
    /// The size of the box, standing on this object, in which shadows and occlusion are baked. The smaller, the finer.
    /// Without one the box is put where the static detail is.
    std::optional<Vec3> bakeSize;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The scene's fog, reached as Global<Fog>(). It clears when the active scene is unloaded.
class Fog final : public Tracked {
public:
    Fog();

    bool enabled = false;
    /// Of something d metres away, exp(-density * d) gets through.
    float density = 0;
    Color color{0.5f, 0.5f, 0.5f};
};

}  // namespace engine

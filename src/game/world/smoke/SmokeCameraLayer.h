#pragma once

#include <optional>
#include <vector>

#include "engine/render/PropertyBlock.h"
#include "game/Prelude.h"

namespace engine {
class Renderer;
}

namespace com::brantov::vorlune {

class Player;

/// The smoke around a viewer: the scene's fog, and a stack of quads below this object that he seems to walk through.
class SmokeCameraLayer final : public Component {
public:
    static constexpr float maxFogDensity = 0.3f;

    static void Describe(Schema<SmokeCameraLayer>& schema);

    /// What it shows follows at `smokeChangeSpeed`.
    void UpdateSmoke(float smoke, Color color, std::optional<Vec2> heightMinMax = {});

private:
    struct Quad {
        Ref<Renderer> renderer;
        PropertyBlock mbp;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void FollowPlayer(const Player& player);
    void MoveQuads(float distance);
    void Apply();

    float offsetMoveXScale = 1;   // drift of the pattern for each metre sideways
    float offsetMoveZScale = 1;   // travel of the quads for each metre forwards
    float offsetTurnScale = 1;    // drift for each degree of turning
    float offsetRotateScale = 1;  // and of pitch
    float minDistance = 0.2f;
    float quadDistance = 0.3f;
    float offsetScale = 1.3f;  // shift of the pattern from one quad to the next
    float smokeChangeSpeed = 1;

    std::vector<Quad> quads;
    std::size_t firstQuad = 0;  // the nearest
    float fadeValue = 1;        // of the nearest; the farthest has the rest
    Vec2 currentOffset{0};
    float targetSmoke = 0;
    float smokeAmount = 0;
    Color targetColor{0, 0, 0, 0};
    Color smokeColor;
    bool isDirty = false;
};

}  // namespace com::brantov::vorlune

#pragma once

#include <optional>

#include "game/Prelude.h"
#include "game/world/fire/IDangerousArea.h"

namespace engine {
class PropertyBlock;
class Renderer;
}  // namespace engine

namespace com::brantov::vorlune {

class Door;

/// The sheet of smoke in a doorway. Its door owns it. It faces into the smoke, and whoever stands close behind it sees
/// that smoke around him.
class SmokeQuad final : public Tracked {
public:
    /// Hides the renderer's object.
    SmokeQuad(Door& door, float widthScale, Renderer& renderer);

    static void SetSmokeAmount(PropertyBlock& block, float smoke);

    void Show(bool show);
    bool IsActive() const;
    /// Open and not covered.
    bool IsDoorOpen() const;
    Vec3 CenterWS() const;
    Vec3 DirectionWS() const;
    float Width() const { return width; }

    /// What it shows at present.
    SmokeSample Get() const;
    /// Turns against `direction`, the way the smoke flows, and takes a copy of the block. Either may be left out.
    void Update(std::optional<Vec3> direction, const PropertyBlock* block);

private:
    Ref<Door> door;
    Ref<Renderer> renderer;
    float width;
};

}  // namespace com::brantov::vorlune

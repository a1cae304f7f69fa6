#pragma once

#include <vector>

#include "engine/render/PropertyBlock.h"
#include "game/Prelude.h"

namespace engine {
struct Material;
class Renderer;
}  // namespace engine

namespace com::brantov::vorlune {

class SmokeRoom;

/// Shows the smoke of the SmokeRoom beside it as a layer under the ceiling, from inside as from outside. Each of the
/// room's boxes is drawn as a volume with the given material.
class SmokeLayer final : public Component {
public:
    static void Describe(Schema<SmokeLayer>& schema);

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnLateUpdate() override;

    Asset<Material> material;

    Ref<SmokeRoom> room;
    std::vector<Ref<Renderer>> volumes;
    PropertyBlock mbp;
    bool isShown = false;
};

}  // namespace com::brantov::vorlune

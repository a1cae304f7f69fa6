#pragma once

#include <vector>

#include "game/Prelude.h"

namespace engine {
class Renderer;
}

namespace com::brantov::vorlune {

/// Tints its object in one random colour, so that copies of a prop differ.
class ColorizeMesh final : public Component {
public:
    static void Describe(Schema<ColorizeMesh>& schema);

private:
    void OnStart() override;

    std::vector<Color> colors;                    ///< empty for any colour
    std::vector<Ref<Renderer>> affectedRenderer;  ///< empty for all below the object
};

}  // namespace com::brantov::vorlune

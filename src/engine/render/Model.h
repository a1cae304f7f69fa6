#pragma once

#include "engine/render/ModelPart.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Shows shapes that a file lists. Models that read alike share one mesh.
class Model final : public Renderer {
public:
    static void Describe(Schema<Model>& schema);

private:
    void OnBuild() override;

    ModelPart root;
};

}  // namespace engine

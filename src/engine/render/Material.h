#pragma once

#include <string>

#include "engine/render/Identity.h"
#include "engine/render/PropertyBlock.h"

namespace engine {

/// The source of a see-through effect, such as smoke or a puddle. docs/rendering.md says what it may use.
struct Shader {
    static std::shared_ptr<Shader> Load(AssetFile file);

    std::string address;
    std::string source;
    Identity identity;
};

/// What a renderer needs beyond its mesh's own colours and surfaces. Most have none.
struct Material {
    static void Describe(Schema<Material>& schema);

    /// Replaces the standard shader. It is blended over the scene from back to front, and casts no shadow.
    Asset<Shader> shader;
    /// A picture on the mesh's quads, for signs and maps. Clear texels are cut out.
    Asset<Texture> texture;
    /// For the names that the renderer's own block lacks.
    PropertyBlock properties;
    /// Whether a shader also draws the backs of faces.
    bool doubleSided = true;
    /// The mesh is a box filled with something, such as smoke. The shader runs once for each pixel that looks into it,
    /// also from inside.
    bool isVolume = false;
};

}  // namespace engine

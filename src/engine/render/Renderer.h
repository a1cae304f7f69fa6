#pragma once

#include <array>
#include <memory>

#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"

namespace engine {

class Mesh;
struct Material;

enum class ShadowMode { Off, On, ShadowsOnly };

/// Base of everything that shows a mesh. It is drawn while it is active and enabled.
///
/// On a static object it is merged with its neighbours and baked into the lighting, and may still be switched on and
/// off; should a moving parent carry it away after all, it is merged again where it has gone. On the layer FirstPerson
/// it is drawn in front of the world, so that it never sinks into a wall.
class Renderer : public Component, private TransformWatcher {
public:
    static void Describe(Schema<Renderer>& schema);

    /// In the object's own space; a point at its origin without a mesh.
    Bounds LocalBounds() const;
    /// In world space.
    Bounds GetBounds() const { return LocalBounds().Transformed(GetTransform().LocalToWorld()); }

    ShadowMode GetShadowMode() const { return shadows; }
    void SetShadowMode(ShadowMode mode);

    const PropertyBlock& GetPropertyBlock() const { return properties; }
    /// Takes a copy, in place of all earlier values.
    void SetPropertyBlock(const PropertyBlock& block);

    const Asset<Material>& GetMaterial() const { return material; }
    void SetMaterial(Asset<Material> newMaterial);
    /// How far, in metres, the coarse mesh of each level strays from the mesh that it stands in for.
    static constexpr std::array COARSE_TOLERANCES{0.02f, 0.05f};
    using CoarseMeshes = std::array<std::shared_ptr<const Mesh>, COARSE_TOLERANCES.size()>;

    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh.shared; }
    /// Drawn in place of the mesh from where its faces stray from the mesh's by under half a pixel, the coarsest that
    /// does; may be null.
    const std::shared_ptr<const Mesh>& GetCoarseMesh(std::size_t level = 0) const { return mesh.coarse[level]; }

    /// Multiplies all its colours: the field `tint` and the property "_Color". Animations may key the field.
    Color OverallColor() const;
    /// "_Tint", or white.
    Color PartTint() const;
    /// In its own block, or else in its material's; null when neither has it.
    const PropertyBlock::Property* FindProperty(std::string_view name) const;
    /// How far it shines by itself, 0..1, as a lamp that is switched on. Animations may key it.
    float Glow() const { return glow; }
    void SetGlow(float value);

protected:
    /// A field, so that a copy of the object keeps its mesh.
    struct HeldMesh {
        static HeldMesh FromData(const DataNode& node, const ReadContext& context);
        std::shared_ptr<const Mesh> shared;
        CoarseMeshes coarse;
    };

    void OnEnable() override;
    void OnDisable() override;
    void SetMesh(std::shared_ptr<const Mesh> newMesh, CoarseMeshes coarse = {});

private:
    friend class RenderWorld;

    void NoteChange();
    void OnTransformMoved() override { NoteChange(); }

    HeldMesh mesh;
    Asset<Material> material;
    PropertyBlock properties;
    ShadowMode shadows = ShadowMode::On;
    Color tint;
    float glow = 0;
    int slot = -1;  // in the RenderWorld's list
};

/// Shows a mesh that code has built: `object.AddComponent<MeshRenderer>().SetMesh(builder.Build())`.
class MeshRenderer final : public Renderer {
public:
    using Renderer::SetMesh;
};

}  // namespace engine

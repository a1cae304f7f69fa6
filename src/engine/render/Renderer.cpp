/*
 * Holds what a renderer shows and tells the RenderWorld when a static one starts to look
 * different. Setting the mesh, material, shadows, tint or glow ends in NoteChange, as does a move
 * of a watched transform. It counts only while the renderer is listed and its object is static.
 */
#include "engine/render/Renderer.h"

#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(MeshRenderer);

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("mesh", &Renderer::mesh);
    schema.Field("material", &Renderer::material);
    schema.Field("properties", &Renderer::properties);
    schema.Field("shadows", &Renderer::shadows);
    schema.Field("tint", &Renderer::tint, &Renderer::NoteChange);
    schema.Field("glow", &Renderer::glow, &Renderer::NoteChange);
}

Renderer::HeldMesh Renderer::HeldMesh::FromData(const DataNode& node, const ReadContext&) {
    node.Refuse("Meshes are built by code; a file lists the `parts` of a Model");
}

Bounds Renderer::LocalBounds() const {
    return mesh.shared ? mesh.shared->GetBounds() : Bounds();
}

void Renderer::SetShadowMode(ShadowMode mode) {
    // std::exchange hands back the old mode, so setting the same one again leaves the static
    // revision as it was.
    if (std::exchange(shadows, mode) != mode) NoteChange();
}

void Renderer::SetPropertyBlock(const PropertyBlock& block) {
    properties = block;
    if (!material) NoteChange();  // its tint is merged into a chunk
}

void Renderer::SetMaterial(Asset<Material> newMaterial) {
    material = std::move(newMaterial);
    NoteChange();
}

Color Renderer::OverallColor() const {
    const PropertyBlock::Property* color = FindProperty("_Color");
    // Channel by channel: a tint of (0.5, 1, 1, 1) and a "_Color" of (1, 0.5, 1, 1) give (0.5,
    // 0.5, 1, 1).
    return color ? Color::From(color->value * tint.ToVec4()) : tint;
}

Color Renderer::PartTint() const {
    const PropertyBlock::Property* partTint = FindProperty("_Tint");
    return partTint ? Color::From(partTint->value) : Color();
}

const PropertyBlock::Property* Renderer::FindProperty(std::string_view name) const {
    const PropertyBlock::Property* own = properties.Find(name);
    // An entry in the own block wins whole, even one that only had a texture set, whose value then
    // reads as zero.
    return own || !material ? own : material->properties.Find(name);
}

void Renderer::SetGlow(float value) {
    if (std::exchange(glow, value) != value) NoteChange();
}

void Renderer::SetMesh(std::shared_ptr<const Mesh> newMesh, CoarseMeshes coarse) {
    mesh.shared = std::move(newMesh);
    mesh.coarse = std::move(coarse);
    NoteChange();
}

void Renderer::OnEnable() {
    // Must come before NoteChange, which does nothing while the slot is negative.
    Global<RenderWorld>().Add(*this);
    if (Object().IsStatic()) GetTransform().AddWatcher(*this);
    NoteChange();
}

void Renderer::OnDisable() {
    // Noted while the slot is still valid; after Remove the static revision would miss that this
    // renderer went.
    NoteChange();
    GetTransform().RemoveWatcher(*this);
    Global<RenderWorld>().Remove(*this);
}

void Renderer::NoteChange() {
    if (slot >= 0 && Object().IsStatic()) Global<RenderWorld>().NoteStaticChange();
}

}  // namespace engine

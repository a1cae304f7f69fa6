/*
 * Picks one colour at start, from the list or at random if the list is empty, and gives it to the
 * renderers as "_Tint". It is drawn once, before the loop, so that all parts of the object match.
 */
#include "game/world/interaction/ColorizeMesh.h"

#include "engine/render/Renderer.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(ColorizeMesh);

void ColorizeMesh::Describe(Schema<ColorizeMesh>& schema) {
    schema.Field("colors", &ColorizeMesh::colors);
    schema.Field("affectedRenderer", &ColorizeMesh::affectedRenderer);
}

void ColorizeMesh::OnStart() {
    if (affectedRenderer.empty()) affectedRenderer = Object().GetComponentsInChildren<Renderer>(Inactive::Include);
    Random& random = LooksRandom();
    PropertyBlock block;
    block.SetColor("_Tint",
                   colors.empty() ? Color{random.Value(), random.Value(), random.Value()} : random.Pick(colors));
    for (const Ref<Renderer>& renderer : affectedRenderer) renderer->SetPropertyBlock(block);
}

}  // namespace com::brantov::vorlune

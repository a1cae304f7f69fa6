/*
 * Draws a room's smoke as one box mesh for each of the colliders on its object. OnCreate builds
 * the meshes and places them at the centres of their boxes. OnLateUpdate then copies the room's
 * property block, writes the current smoke and fill amount over it and hands the result to the
 * volumes.
 */
#include "game/world/smoke/SmokeLayer.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "game/world/smoke/SmokeProperties.h"
#include "game/world/smoke/SmokeRoom.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(SmokeLayer);

void SmokeLayer::Describe(Schema<SmokeLayer>& schema) {
    schema.Field("material", &SmokeLayer::material).Required();
}

void SmokeLayer::OnValidate() {
    if (!GetComponent<SmokeRoom>()) Refuse("a SmokeLayer needs a SmokeRoom on its object");
}

void SmokeLayer::OnCreate() {
    room = GetComponent<SmokeRoom>();
    for (const Ref<BoxCollider>& box : Object().GetComponents<BoxCollider>()) {
        SceneObject& object = SceneObject::Create("SmokeVolume", GetTransform());
        object.GetTransform().SetLocalPosition(box->Center());
        MeshBuilder builder;
        builder.Box(box->Size());
        volumes.emplace_back(object.AddComponent<MeshRenderer>([&](MeshRenderer& renderer) {
            // Has to start disabled: in a clean room OnLateUpdate returns early and would not
            // switch it off.
            renderer.SetEnabled(false);
            renderer.SetMesh(builder.Build());
            renderer.SetMaterial(material);
        }));
    }
}

void SmokeLayer::OnLateUpdate() {
    const bool hasSmoke = room->Smoke() > 0;
    // Returns only if there was no smoke last time and there is none now. The first frame after
    // the smoke has gone still passes, and that one disables the volumes.
    if (!std::exchange(isShown, hasSmoke) && !hasSmoke) return;

    // A room is first ticked after the intro, which is to show its smoke all the same.
    mbp = room->Properties();
    mbp.SetFloat(SmokeProperties::OPACITY, room->Smoke());
    mbp.SetFloat(SmokeProperties::FILL_AMOUNT, room->FillAmount());
    for (const Ref<Renderer>& volume : volumes) {
        volume->SetEnabled(hasSmoke);
        volume->SetPropertyBlock(mbp);
    }
}

}  // namespace com::brantov::vorlune

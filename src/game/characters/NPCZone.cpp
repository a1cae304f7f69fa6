/*
 * Switches a list of flags on an NPC as it enters and leaves a trigger, through one shared
 * routine.
 */
#include "game/characters/NPCZone.h"

#include "engine/physics/Collider.h"
#include "game/characters/NPC.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(NPCZone);

void NPCZone::Describe(Schema<NPCZone>& schema) {
    schema.Field("npcFlag", &NPCZone::npcFlag);
    schema.Field("target", &NPCZone::target);
}

void NPCZone::SetFlags(const Collider& other, bool enable) const {
    const Ref<NPC> npc = other.GetComponent<NPC>();
    // Colliders without an NPC are ignored, and a set target narrows the zone to that one NPC.
    if (!npc || (target && npc != target)) return;
    for (const NPCFlag flag : npcFlag) npc->SetFlag(GetTransform(), flag, enable);
}

}  // namespace com::brantov::vorlune

#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/characters/NPCFlag.h"

namespace com::brantov::vorlune {

class NPC;

/// A trigger volume that sets flags on the characters inside it.
class NPCZone final : public Component {
public:
    static void Describe(Schema<NPCZone>& schema);

private:
    void OnTriggerEnter(Collider& other) override { SetFlags(other, true); }
    void OnTriggerExit(Collider& other) override { SetFlags(other, false); }
    void SetFlags(const Collider& other, bool enable) const;

    std::vector<NPCFlag> npcFlag;
    Ref<NPC> target;  ///< anybody, without one
};

}  // namespace com::brantov::vorlune

#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "game/support/RigTest.h"
#include "game/world/items/Inventory.h"

namespace com::brantov::vorlune {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// Drives level objects and items by the calls that the player's handler makes.
class WorldTest : public RigTest {
protected:
    using Answer = std::pair<InteractionQueryResult, std::string>;

    /// With a mission that only listens.
    void BeginLevel(std::string_view yaml);
    /// What the mission has heard since the last call, such as "Finished Valve Halligan".
    std::vector<std::string> TakeHooks();

    /// Whether the interaction is possible with that item, or with bare hands.
    Answer Ask(std::string_view interaction, std::string_view item = {});
    void Complete(std::string_view interaction, Ref<Item> item = {});
    Ref<Item> PickUp(std::string_view item);
    void Await(Routine routine);
    /// And lets the triggers notice.
    void PlacePlayer(Vec3 position);
    /// Gives the object's source a clip of five seconds.
    AudioSource& GiveSound(std::string_view name);

    Inventory& GetInventory() const { return GetPlayer().GetInventory(); }
    /// The text of a key that has to exist.
    static std::string Text(std::string_view key);
    bool IsActive(std::string_view name) { return Object(name).IsActive(); }
    bool IsInDeposit(std::string_view item);
};

}  // namespace com::brantov::vorlune

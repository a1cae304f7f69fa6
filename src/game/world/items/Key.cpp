/*
 * Ties this item to its locks by name: OnValidate refuses conflicting locks, and OnLinked gives
 * each lock the item's name.
 */
#include "game/world/items/Key.h"

#include "game/world/interaction/Interaction.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(Key);

void Key::Describe(Schema<Key>& schema) {
    schema.Field("locks", &Key::locks).Required();
}

void Key::OnValidate() {
    for (const Link<Interaction>& lock : locks) {
        const std::string_view wanted = lock->OrdinaryItemName();
        // A lock that already names this very item passes, so writing the pair on both sides does
        // no harm.
        if (wanted.empty() || wanted == InteractionSetup::NO_KEY || wanted == Name()) continue;
        Refuse(fmt::format("'{0}' opens with '{1}' already", lock->Name(), wanted));
    }
}

void Key::OnLinked() {
    for (const Link<Interaction>& lock : locks) lock->FitKey(Name());
}

}  // namespace com::brantov::vorlune

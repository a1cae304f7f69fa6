#include "game/world/items/Key.h"

#include "game/world/interaction/Interaction.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(Key);

void Key::Describe(Schema<Key>& schema) {
    schema.Field("locks", &Key::locks).Required();
}

void Key::OnBuild() {
    for (const Ref<Interaction>& lock : locks) lock->FitKey(Name());
}

}  // namespace com::brantov::vorlune

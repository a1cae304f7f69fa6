/*
 * Swaps the key in a label for its text, once at the start and again whenever UpdateLoca is
 * called.
 */
#include "game/shell/LocalizedText.h"

#include "engine/ui/Label.h"
#include "game/shell/LocaMgr.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(LocalizedText);

void LocalizedText::Describe(Schema<LocalizedText>& schema) {
    schema.Method("UpdateLoca", &LocalizedText::UpdateLoca);
}

void LocalizedText::UpdateLoca() {
    const Ref<Label> label = GetComponent<Label>();
    if (!label) return;
    // Read first, as SetText overwrites the key.
    locaId = label->Text();
    label->SetText(LocaMgr::GetLocaText(locaId));
}

}  // namespace com::brantov::vorlune

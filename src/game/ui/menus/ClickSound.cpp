/*
 * Looks up the AudioSource once, on creation, and plays it for each control submitted anywhere in
 * the UI; validation refuses an object without one.
 */
#include "game/ui/menus/ClickSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Ui.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(ClickSound);

void ClickSound::OnValidate() {
    if (!GetComponent<AudioSource>()) Refuse("it needs an AudioSource on its object");
}

void ClickSound::OnCreate() {
    Global<Ui>().onSubmitted.Subscribe(this, [source = GetComponent<AudioSource>()](Selectable&) { source->Play(); });
}

}  // namespace com::brantov::vorlune

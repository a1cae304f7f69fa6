#pragma once

#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace com::brantov::vorlune {

/// From now on, whatever the source plays rests while the game is paused. Call it once; no source is fine.
void PauseWithGame(Ref<AudioSource> source);

}  // namespace com::brantov::vorlune

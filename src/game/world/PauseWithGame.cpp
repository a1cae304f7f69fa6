/*
 * Ties a sound to the pause event: a source that is playing gets paused, and the end of a pause
 * resumes it.
 */
#include "game/world/PauseWithGame.h"

#include "engine/audio/AudioSource.h"
#include "game/player/Player.h"

namespace com::brantov::vorlune {

void PauseWithGame(Ref<AudioSource> source) {
    if (!source) return;
    Player::OnPauseChanged().Subscribe(source.Get(), [source](bool isPaused) {
        if (!isPaused) {
            source->Resume();
        } else if (source->IsPlaying()) {
            source->Pause();
        }
    });
}

}  // namespace com::brantov::vorlune

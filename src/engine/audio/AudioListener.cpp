/*
 * Keeps the enabled listeners in the order of their enabling, and Audio takes the last one as its
 * ears.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"
#include "engine/core/Global.h"
#include "engine/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(AudioListener);

void AudioListener::OnEnable() {
    Global<Audio>().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Global<Audio>().listeners, this);
}

}  // namespace engine

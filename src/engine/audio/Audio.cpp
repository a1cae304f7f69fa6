/*
 * Drives sound once a frame: the output matches its voices to the registered sources, then each
 * source moves on by unscaled time. Sources advance whether or not an output is open.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"

namespace engine {

Audio::Audio() {
    Global<FrameLoop>().On(Phase::Audio).Subscribe(this, &Audio::Update);
}

Audio::~Audio() = default;

bool Audio::OpenOutput() {
    // The old output has to go first: its destructor clears the current OpenAL context, which
    // would undo the one just made current.
    output.reset();
    output = AudioOutput::Open(AudioOutput::Target::SoundCard);
    if (!output) Log::Info("No sound output was found; playing silently");
    return output != nullptr;
}

bool Audio::OpenCapture() {
    output.reset();
    output = AudioOutput::Open(AudioOutput::Target::Memory);
    return output != nullptr;
}

std::vector<float> Audio::Capture(float seconds) {
    // Half a second is 22050 frames, which come back as 44100 floats.
    return output ? output->Capture(RoundToInt(seconds * CAPTURE_RATE)) : std::vector<float>();
}

const Transform* Audio::Ears() const {
    if (!listeners.empty()) return &listeners.back()->GetTransform();
    const Ref<Camera> camera = Camera::Main();
    return camera ? &camera->GetTransform() : nullptr;
}

void Audio::Update() {
    // The output goes first, so that a sound begun in this frame is heard from its first sample.
    if (output) output->Update(sources, Ears());
    for (AudioSource& source : sources) source.Advance(Time::UnscaledDelta());
}

}  // namespace engine

/*
 * Keeps one playing clip, as an index into the set and a time in seconds, and moves it on by
 * applying that clip to the rig. Play only records the choice; the pose changes with the next
 * Advance, which then raises the events passed on the way. SetNormalizedTime and Sample pose at
 * once and raise none.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(Animation);

void Animation::Describe(Schema<Animation>& schema) {
    schema.Extends<Animated>();
    schema.Field("clips", &Animation::clips);
    schema.Field("playOnEnable", &Animation::playOnEnable);
    schema.Method("Play", &Animation::PlayNamed);
    schema.Method("Stop", &Animation::Stop);
}

// With no clips at all, an empty name falls through to the search instead of giving 0, which would
// index an empty list.
int Animation::IndexOf(std::string_view name) const {
    return name.empty() && !clips.Entries().empty() ? 0 : clips.IndexOf(name);
}

bool Animation::Play(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) return false;
    if (index != playing) {
        Stop();
        playing = index;
    }
    return true;
}

void Animation::PlayNamed(const std::string& name) {
    if (!Play(name)) Log::Warning("{} has no clip named '{}'", Name(), name);
}

void Animation::Stop() {
    Interrupt();
    playing = -1;
    time = 0;
}

void Animation::SetNormalizedTime(float normalizedTime) {
    if (playing < 0) return;
    Interrupt();
    const AnimationClip& clip = ClipAt(playing);
    time = static_cast<double>(normalizedTime) * clip.length;
    GetRig().Apply(playing, time);
    if (!clip.loop && normalizedTime >= 1) Stop();
}

void Animation::Sample(std::string_view name, float normalizedTime) {
    if (const int index = IndexOf(name); index >= 0) GetRig().Apply(index, normalizedTime * ClipAt(index).length);
}

void Animation::OnEnable() {
    Animated::OnEnable();
    // A clip that is playing already is not replaced by the default one.
    if (playOnEnable && playing < 0) Play();
}

void Animation::OnDisable() {
    Animated::OnDisable();
    Stop();
}

void Animation::Bind(Rig& newRig) {
    for (const ClipSet::Entry& entry : clips.Entries()) newRig.Add(*entry.clip);
}

void Animation::Advance(float seconds) {
    if (playing < 0) return;
    // Stop resets `playing` and `time`, so index and times are kept in locals; the end pose and
    // last events still need them.
    const int index = playing;
    const AnimationClip& clip = ClipAt(index);
    const double from = time;
    const double to = time += seconds;
    // Over before its last events, so that one of them can play it anew.
    if (!clip.loop && to > clip.length) Stop();
    GetRig().Apply(index, to);
    RaiseEvents(clip, from, to);
}

}  // namespace engine

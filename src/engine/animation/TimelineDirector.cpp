/*
 * Runs a timeline from a single clock: it switches objects on and off, applies a clip, moves a
 * camera through successive shots and starts animations on other objects. Advance moves the clock,
 * sets the scene for the new moment, then starts the cues and raises the clip's events for the
 * step just made. Activations, clip and camera follow from the current time, whereas cues and
 * events depend on the interval, so each step has to begin where the last one ended.
 */
#include "engine/animation/TimelineDirector.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"

namespace engine {

namespace {

/// A Catmull-Rom spline through the points, with equal time for each leg.
template <class V>
V Glide(const std::vector<V>& points, float progress) {
    // Needs at least one point; a single one holds still.
    const int last = static_cast<int>(points.size()) - 1;
    if (last == 0) return points[0];
    const float along = progress * static_cast<float>(last);
    // With 4 points, progress 1 gives 3 along, which is clamped to leg 2 with t at 1. Progress
    // above 1, as Ease::Back yields, runs on beyond the last point.
    const int leg = std::clamp(static_cast<int>(along), 0, last - 1);
    const float t = along - static_cast<float>(leg);
    const V from = points[leg];
    const V chord = points[leg + 1] - from;
    // An inner point's slope is half the way between its neighbours. An end point has one
    // neighbour and takes the chord, so two points make a straight line.
    const V leaving = leg > 0 ? (points[leg + 1] - points[leg - 1]) * 0.5f : chord;
    const V arriving = leg + 1 < last ? (points[leg + 2] - from) * 0.5f : chord;
    return from + chord * t + ((leaving - chord) * (1 - t) - (arriving - chord) * t) * (t * (1 - t));
}

Ref<Animation> AnimationFor(const TimelineDirector::Cue& cue) {
    const Ref<Animation> animation = cue.target->GetComponent<Animation>();
    return animation && animation->HasClip(cue.play) ? animation : nullptr;
}

Ref<Animator> AnimatorFor(const TimelineDirector::Cue& cue) {
    const Ref<Animator> animator = cue.target->GetComponentInChildren<Animator>(Inactive::Include);
    // Inactive children count, so a cue can be matched to a figure that is switched off at the
    // time.
    return animator && animator->HasState(cue.play) ? animator : nullptr;
}

void Start(const TimelineDirector::Cue& cue) {
    if (!cue.target) return;
    // An Animation that knows the name goes before an Animator that does.
    if (const Ref<Animation> animation = AnimationFor(cue)) {
        animation->Stop();
        animation->Play(cue.play);
    } else if (const Ref<Animator> animator = AnimatorFor(cue)) {
        animator->CrossFade(cue.play, cue.fade);
    }
}

}  // namespace

REGISTER_COMPONENT(TimelineDirector);

void CameraShot::Describe(Schema<CameraShot>& schema) {
    schema.Field("seconds", &CameraShot::seconds);
    schema.Field("path", &CameraShot::path).Required();
    schema.Field("look", &CameraShot::look);
    schema.Field("lookAt", &CameraShot::lookAt);
    schema.Field("follow", &CameraShot::follow);
    schema.Field("fieldOfView", &CameraShot::fieldOfView);
    schema.Field("ease", &CameraShot::ease);
}

void TimelineDirector::Activation::Describe(Schema<Activation>& schema) {
    schema.Field("target", &Activation::target).Required();
    schema.Field("from", &Activation::from);
    schema.Field("until", &Activation::until);
}

void TimelineDirector::Cue::Describe(Schema<Cue>& schema) {
    schema.Field("time", &Cue::time);
    schema.Field("target", &Cue::target).Required();
    schema.Field("play", &Cue::play);
    schema.Field("fade", &Cue::fade);
}

void TimelineDirector::Describe(Schema<TimelineDirector>& schema) {
    schema.Extends<Animated>();
    schema.Field("length", &TimelineDirector::length);
    schema.Field("camera", &TimelineDirector::camera);
    schema.Field("shots", &TimelineDirector::shots);
    schema.Field("activations", &TimelineDirector::activations);
    schema.Field("cues", &TimelineDirector::cues);
    schema.Field("clip", &TimelineDirector::clip);
    schema.Field("playOnEnable", &TimelineDirector::playOnEnable);
    schema.Method("Play", &TimelineDirector::Play);
    schema.Method("Stop", &TimelineDirector::Stop);
}

void TimelineDirector::OnValidate() {
    Animated::OnValidate();
    if (!shots.empty() && !camera) Refuse("Shots need a camera");
    for (const CameraShot& shot : shots) {
        // PlaceCamera divides by the seconds, and Glide reads the first point without checking.
        if (shot.seconds <= 0 || shot.path.empty()) Refuse("A shot needs some seconds and a point on its path");
    }
    for (const Cue& cue : cues) {
        // Uses the same lookups as Start, so a cue is refused if neither kind of player knows its
        // name.
        if (!AnimationFor(cue) && !AnimatorFor(cue)) {
            Refuse(fmt::format("'{}' has no clip or state named '{}'", cue.target, cue.play));
        }
    }
}

void TimelineDirector::Bind(Rig& newRig) {
    // Comes first, because it affects only clips added later. The clip then becomes number 0, the
    // one ApplyPose asks for.
    newRig.ReachWholeScene();
    if (clip) newRig.Add(*clip);
}

float TimelineDirector::Duration() const {
    // A given length wins even if the content is longer. Otherwise shots of 2 and 3 seconds make
    // 5, and a cue at 6 stretches that to 6. An activation without an end counts by its start.
    if (length) return *length;
    float end = 0;
    for (const CameraShot& shot : shots) end += shot.seconds;
    for (const Activation& activation : activations) end = std::max(end, activation.until.value_or(activation.from));
    for (const Cue& cue : cues) end = std::max(end, cue.time);
    return clip ? std::max(end, clip->length) : end;
}

void TimelineDirector::Play() {
    Interrupt();
    isPlaying = true;
    time = 0;
    // Shows the first moment at once. Cues at 0 wait for the first Advance, whose interval
    // includes its start.
    ApplyPose();
}

void TimelineDirector::Stop() {
    Interrupt();
    isPlaying = false;
}

void TimelineDirector::OnEnable() {
    Animated::OnEnable();
    if (playOnEnable && !isPlaying) Play();
}

void TimelineDirector::OnDisable() {
    Animated::OnDisable();
    Stop();
}

void TimelineDirector::Advance(float seconds) {
    if (!isPlaying) return;
    const double from = time;
    const double to = time + seconds;
    time = std::min<double>(to, Duration());
    // The time differs from the target only if the end cut it short: 4.9 plus 0.2 with a duration
    // of 5 stops at 5. The last pose is still applied below.
    isPlaying = time == to;
    ApplyPose();
    for (const Cue& cue : cues) {
        // The start is included and the end is not, so a cue on the border between two steps
        // starts once. Using the uncut end lets a cue at the very end start in the step that
        // passes it.
        if (cue.time >= from && cue.time < to) Start(cue);
    }
    if (clip) RaiseEvents(*clip, from, to);
}

void TimelineDirector::ApplyPose() {
    // An object may have several spans, and must not flicker between them.
    for (const Activation& activation : activations) {
        // Asks all spans of the same target together: with 0 to 2 and 5 to 8 it is off at 3, and
        // on at 5. At its exact end a span no longer covers.
        const auto covers = [&](const Activation& span) {
            return span.target == activation.target && time >= span.from && (!span.until || time < *span.until);
        };
        if (activation.target) activation.target->SetActive(std::ranges::any_of(activations, covers));
    }
    if (clip) GetRig().Apply(0, time);
    PlaceCamera();
}

void TimelineDirector::OnLateUpdate() {
    // Places the camera again, since what it follows or looks at may have moved after Advance.
    if (isPlaying) PlaceCamera();
}

void TimelineDirector::PlaceCamera() {
    if (shots.empty() || !camera) return;
    float elapsed = PlayTime();
    // Shots of 2 and 3 seconds at time 4 lead to the second, 2 seconds in. The last shot is not
    // left, and Eased clamps the progress, so the camera stays at its end.
    const CameraShot* shot = shots.data();
    while (shot != &shots.back() && elapsed >= shot->seconds) elapsed -= (shot++)->seconds;
    const float progress = Eased(shot->ease, elapsed / shot->seconds);

    // Without an object to follow, the points are relative to the director's own transform.
    const Transform& space = shot->follow ? *shot->follow : GetTransform();
    camera->SetPosition(space.TransformPoint(Glide(shot->path, progress)));
    const Vec3 look = shot->look.empty() ? Vec3(0) : Glide(shot->look, progress);
    // The position is set before this, since the direction depends on it. With lookAt, the look
    // point is an offset in world axes; otherwise it lies in the same space as the path.
    camera->LookAt(shot->lookAt ? shot->lookAt->Position() + look : space.TransformPoint(look));
    if (const Ref<Camera> lens = camera->Object().GetComponent<Camera>(); lens && !shot->fieldOfView.empty()) {
        lens->SetFieldOfView(Glide(shot->fieldOfView, progress));
    }
}

}  // namespace engine

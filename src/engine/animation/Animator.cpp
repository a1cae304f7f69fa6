/*
 * Runs the controller's state machine and poses the body from it. Each Advance moves the shared
 * phase of the current state, raises events, may take one transition, mixes the pose in the rig
 * and applies it, then lets listeners set the look-at before turning chest, neck and head. Enter
 * is the one way into a state, for transitions as well as for Play and CrossFade, and prepares the
 * mix that the other methods index with. Parameters live here rather than in the controller, which
 * holds only their declarations.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/scene/ComponentType.h"

namespace engine {

namespace {

constexpr float MAX_LOOK_YAW = 80;
constexpr float MAX_LOOK_PITCH = 50;
constexpr float NECK_SHARE = 0.35f;  // of the head's turn

/// A pose has no length of its own, and counts as a second.
float RoundLength(const AnimationClip& clip) {
    return clip.length > 0 ? clip.length : 1;
}

/// The share `weight` of the turn that brings the forward of the joint's parent to `direction`, in the parent's space.
Quat TurnTowards(const Transform& joint, Vec3 direction, float weight) {
    const Vec3 local = joint.Parent()->InverseTransformDirection(direction);
    const float yaw = Atan2(local.x, local.z) * RAD_TO_DEG;
    const float pitch = -Atan2(local.y, glm::length(Flattened(local))) * RAD_TO_DEG;
    const Vec3 limit(MAX_LOOK_PITCH, MAX_LOOK_YAW, 0);
    return FromEuler(glm::clamp(Vec3(pitch, yaw, 0), -limit, limit) * weight);
}

void TurnBy(Transform& joint, Quat turn) {
    // Multiplied from the left, the turn acts in the parent's space, on top of the rotation the
    // joint already has.
    joint.SetLocalRotation(turn * joint.LocalRotation());
}

}  // namespace

REGISTER_COMPONENT(Animator);

void Animator::Describe(Schema<Animator>& schema) {
    schema.Extends<Animated>();
    schema.Field("controller", &Animator::controller);
    schema.Method("Play", &Animator::PlayNamed);
}

// The controller's parameters are put in before any others, because transitions and blends address
// them by their index in the controller. Whoever adds or indexes a parameter must therefore come
// through here.
std::vector<Animator::Parameter>& Animator::Parameters() {
    if (parameters.empty() && controller) {
        for (const auto& declared : controller->parameters) parameters.push_back({declared.name});
    }
    return parameters;
}

void Animator::SetFloat(std::string_view name, float value) {
    const auto found = std::ranges::find(Parameters(), name, &Parameter::name);
    if (found == parameters.end()) return parameters.push_back({std::string(name), value});
    found->value = value;
}

float Animator::GetFloat(std::string_view name) const {
    // Reads the list without filling it; a parameter not yet listed gives 0, the value it would
    // start with.
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? 0 : found->value;
}

AnimatorStateInfo Animator::CurrentState() const {
    if (!controller) return {};
    const AnimatorController::State& current = controller->states[state];
    const bool loops = controller->clips[current.motions[mix.first].clip]->loop;
    // After two and a quarter rounds a looping state reports 2.25, while one that plays once stops
    // at 1.
    return {current.name, current.tag, static_cast<float>(loops ? phase : std::min(phase, 1.0))};
}

bool Animator::HasState(std::string_view name) const {
    return controller && controller->FindState(name) >= 0;
}

void Animator::CrossFade(std::string_view stateName, float seconds) {
    if (!controller) return;
    const int index = controller->FindState(stateName);
    if (index < 0) return Log::Warning("{} has no animation state named '{}'", Name(), stateName);
    // Naming the current state enters it again and restarts it.
    Enter(index, seconds);
}

Ref<Transform> Animator::GetBoneTransform(Bone bone) const {
    return FindBelow(GetTransform(), EnumName(bone));
}

void Animator::SetLookAtWeight(float overall, float body, float headShare) {
    lookWeight = Clamp01(overall);
    bodyWeight = Clamp01(body);
    headWeight = Clamp01(headShare);
}

void Animator::Bind(Rig& newRig) {
    if (controller) {
        // All clips are added in the controller's order, since MixPose addresses the rig's clips
        // by the controller's indices.
        for (const Asset<const AnimationClip>& clip : controller->clips) newRig.Add(*clip);
    }
    chest = GetBoneTransform(Bone::Chest);
    neck = GetBoneTransform(Bone::Neck);
    head = GetBoneTransform(Bone::Head);
    for (const Ref<Transform>& joint : {chest, neck, head}) {
        // Without a head ApplyLookAt does nothing, so the other joints aren't needed either.
        if (joint && head) newRig.AddJoint(*joint);
    }
}

// The pose is held before the state changes, so that MixPose can fade out from it. Before the
// first pose there is nothing to fade from, and the fade is dropped. The closing UpdateMix is
// needed because the old mix may index motions that the new state does not have.
void Animator::Enter(int newState, float fadeSeconds) {
    Interrupt();
    GetRig().HoldPose();
    state = newState;
    hasEntered = true;
    phase = 0;
    fadeLength = hasPosed ? fadeSeconds : 0;
    fadeTime = 0;

    const int chooser = controller->states[state].parameter;
    blendValue = chooser < 0 ? 0 : Parameters()[chooser].value;
    UpdateMix(0);
}

// Only a blending state follows its parameter after entry; a picking one keeps the clip chosen in
// Enter. Damping closes a share of the gap that depends on the time passed: 0.1 seconds at a
// damping of 0.1 covers about 63 percent. The last thousandth is jumped, so that the value
// arrives.
void Animator::UpdateMix(float seconds) {
    const AnimatorController::State& current = controller->states[state];
    if (current.blends && seconds > 0) {
        const float wanted = Parameters()[current.parameter].value;
        const float share = current.damping > 0 ? 1 - std::exp(-seconds / current.damping) : 1;
        blendValue = std::abs(wanted - blendValue) < 1e-3f ? wanted : Lerp(blendValue, wanted, share);
    }
    const auto& motions = current.motions;
    const int last = static_cast<int>(motions.size()) - 1;
    int first = 0;
    while (first < last && motions[first + 1].threshold <= blendValue) ++first;
    // With thresholds 0, 2 and 6 and a value of 3, `first` is 1, `second` is 2 and the weight is
    // (3 - 2) / (6 - 2) = 0.25. A picking state uses the same motion for both.
    const int second = current.blends ? std::min(first + 1, last) : first;
    mix = {first, second, InverseLerp(motions[first].threshold, motions[second].threshold, blendValue)};
}

// The first alternative whose tests all hold decides, and only its own triggers are reset; a
// trigger set for another alternative stays. An alternative without tests holds at once.
bool Animator::UseUp(const AnimatorCondition& condition) {
    std::vector<Parameter>& values = Parameters();
    const auto holds = [&](const AnimatorTest& test) { return test.Holds(values[test.parameter].value); };
    for (const std::vector<AnimatorTest>& tests : condition.alternatives) {
        if (!std::ranges::all_of(tests, holds)) continue;
        for (const AnimatorTest& test : tests) {
            const bool isTrigger =
                controller->parameters[test.parameter].type == AnimatorController::ParameterType::Trigger;
            if (isTrigger) values[test.parameter].value = 0;
        }
        return true;
    }
    return false;
}

void Animator::TakeTransition() {
    for (const AnimatorController::Transition& transition : controller->states[state].transitions) {
        // The phase is compared first, so that a trigger isn't used up by a transition that is
        // still too early. The first match wins and ends the search.
        if (phase >= transition.after && UseUp(transition.condition)) return Enter(transition.target, transition.fade);
    }
}

bool Animator::AdvanceState(float seconds) {
    UpdateMix(seconds);
    const AnimatorController::State& current = controller->states[state];
    const AnimationClip& first = *controller->clips[current.motions[mix.first].clip];
    const AnimationClip& second = *controller->clips[current.motions[mix.second].clip];
    // Blended clips share one phase, so that the feet of a walk and a run stay in step.
    const double from = phase;
    // The rates are blended, not the lengths: clips of 1 and 0.5 seconds at equal weight give 1.5
    // rounds per second.
    phase += seconds * current.speed * Lerp(1 / RoundLength(first), 1 / RoundLength(second), mix.weight);
    fadeTime += seconds;
    const AnimationClip& leading = mix.weight < 0.5f ? first : second;
    // Only the clip with the larger share raises events, its times converted back from phase to
    // seconds. When this returns false, Advance tries no transition in that frame.
    return RaiseEvents(leading, from * RoundLength(leading), phase * RoundLength(leading));
}

void Animator::MixPose() {
    Rig& joints = GetRig();
    // The state is looked up afresh, as a transition may have changed it since AdvanceState.
    const auto& motions = controller->states[state].motions;
    const int first = motions[mix.first].clip;
    const int second = motions[mix.second].clip;
    joints.BeginPose(first, phase * RoundLength(*controller->clips[first]));
    if (mix.weight > 0) joints.MixIn(second, phase * RoundLength(*controller->clips[second]), mix.weight);
    // The held pose loses its share as the fade runs on. The comparison also keeps a fade of
    // length 0 from dividing by zero.
    if (fadeTime < fadeLength) joints.MixInHeld(1 - Eased(Ease::InOut, fadeTime / fadeLength));
    hasPosed = true;
}

void Animator::ApplyLookAt() {
    if (lookWeight <= 0 || !head) return;
    const Vec3 direction = lookPoint - head->Position();
    if (chest && bodyWeight > 0) TurnBy(*chest, TurnTowards(*chest, direction, lookWeight * bodyWeight));

    // The turn is laid over the clip's own, so a talking head still nods.
    const Quat turn = TurnTowards(neck ? *neck : *head, direction, lookWeight * headWeight);
    // The neck takes its share and the head the remainder, so that together they make the whole
    // turn: of 40 degrees of yaw, 14 go to the neck and 26 to the head.
    const Quat neckTurn = neck ? Slerp(NO_ROTATION, turn, NECK_SHARE) : NO_ROTATION;
    if (neck) TurnBy(*neck, neckTurn);
    TurnBy(*head, glm::conjugate(neckTurn) * turn);
}

void Animator::Advance(float seconds) {
    if (controller) {
        // State 0, the first one written, is the start, unless Play or CrossFade has entered
        // another before.
        if (!hasEntered) Enter(0, 0);
        if (AdvanceState(seconds)) TakeTransition();
        MixPose();
    }
    // Must come before the event and the look-at, which build on the finished clip pose. Both also
    // run without a controller.
    GetRig().ApplyPose();
    onIkPass.Raise(0);
    ApplyLookAt();
}

}  // namespace engine

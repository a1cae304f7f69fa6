#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/assets/Asset.h"
#include "engine/core/Event.h"

namespace engine {

struct AnimatorCondition;
struct AnimatorController;

/// A bone is the object of this name below the animator.
enum class Bone { Hips, Spine, Chest, Neck, Head, LeftHand, RightHand };

/// The state that an animator is in. During a cross-fade that is the one being faded to.
struct AnimatorStateInfo {
    std::string_view name;
    std::string_view tag;
    /// 0..1 in a state that plays once; in one that loops it counts the rounds.
    float normalizedTime = 0;

    bool IsName(std::string_view other) const { return name == other; }
    bool IsTag(std::string_view other) const { return tag == other; }
};

/// Runs a state machine of clips, steered by named parameters. What the current state does not key returns to its rest
/// pose. State and parameters may be set while it is off, and outlast being switched off.
class Animator final : public Animated {
public:
    static void Describe(Schema<Animator>& schema);

    /// A parameter that the controller does not declare is remembered, but steers nothing.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// Stays set until a transition uses it up.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// All empty without a controller.
    AnimatorStateInfo CurrentState() const;
    bool HasState(std::string_view name) const;
    /// Enters the state at once. An unknown one is a logged warning.
    void Play(std::string_view stateName) { CrossFade(stateName, 0); }
    void CrossFade(std::string_view stateName, float seconds);

    /// Empty when the body has no such bone.
    Ref<Transform> GetBoneTransform(Bone bone) const;

    /// Raised each frame once the clips have posed the body, with the layer (always 0): the time to set the look-at.
    Event<int> onIkPass;
    void SetLookAtPosition(Vec3 worldPoint) { lookPoint = worldPoint; }
    /// `body` and `head` are the shares of the turn that chest and head make; `overall` scales both.
    void SetLookAtWeight(float overall, float body, float head);
    Vec3 LookAtPosition() const { return lookPoint; }
    float LookAtWeight() const { return lookWeight; }

private:
    struct Parameter {
        std::string name;
        float value = 0;
    };

    /// The clips of the current state that are in play: `second` has the share `weight`.
    struct Mix {
        int first = 0;
        int second = 0;
        float weight = 0;
    };

    void Bind(Rig& newRig) override;
    void Advance(float seconds) override;

    std::vector<Parameter>& Parameters();
    bool UseUp(const AnimatorCondition& condition);
    void Enter(int newState, float fadeSeconds);
    void TakeTransition();
    void UpdateMix(float seconds);
    bool AdvanceState(float seconds);
    void MixPose();
    void ApplyLookAt();
    void PlayNamed(const std::string& name) { Play(name); }

    Asset<const AnimatorController> controller;

    std::vector<Parameter> parameters;  // the controller's come first, in its order
    int state = 0;
    bool hasEntered = false;
    bool hasPosed = false;
    double phase = 0;  // in lengths of the state's clip
    float blendValue = 0;
    Mix mix;
    float fadeLength = 0;
    float fadeTime = 0;

    Ref<Transform> chest;
    Ref<Transform> neck;
    Ref<Transform> head;
    Vec3 lookPoint{0};
    float lookWeight = 0;
    float bodyWeight = 0;
    float headWeight = 1;
};

}  // namespace engine

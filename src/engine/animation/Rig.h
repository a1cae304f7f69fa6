#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Channel.h"

namespace engine {

/// The nearest object of that name below `root`, active or not.
Transform* FindBelow(const Transform& root, std::string_view name);

/// A set of clips tied to the objects that they key. Names are looked up once, when a clip is added.
class Rig {
public:
    explicit Rig(Transform& root) : root(root) {}

    /// Lets the clips added from now on name any object of the root's scene.
    void ReachWholeScene() { reachesWholeScene = true; }
    /// Clips are numbered in the order of adding. Throws ContentError for a track that finds nothing to key.
    void Add(const AnimationClip& clip);
    /// Makes a joint part of every pose, so that what is laid over its rotation does not pile up.
    void AddJoint(Transform& joint);

    /// Sets what the clip keys and leaves the rest alone.
    void Apply(int clip, double seconds);

    /// Begins a whole pose: the clip over the rest pose.
    void BeginPose(int clip, double seconds);
    void MixIn(int clip, double seconds, float weight);
    /// Keeps the last pose for MixInHeld.
    void HoldPose() { held = pose; }
    void MixInHeld(float weight) { Mix(held, weight); }
    void ApplyPose();

private:
    using Pose = std::vector<Vec4>;

    struct Binding {
        int channel = 0;
        Curve curve;
        bool isRelative = false;  // to the rest pose
        Vec4 constant{0};
    };

    Transform* Find(std::string_view path) const;
    int IndexOf(Channel channel);
    Binding Bind(const Track& track, Transform& target);
    Vec4 Evaluate(const Binding& binding, double seconds) const;
    Vec4 ValueOf(const Binding& binding, double seconds) const {
        return binding.curve.IsConstant() ? binding.constant : Evaluate(binding, seconds);
    }
    void Sample(int clip, double seconds, Pose& result) const;
    void Mix(const Pose& other, float weight);

    Transform& root;
    bool reachesWholeScene = false;
    std::vector<Channel> channels;
    std::vector<std::vector<Binding>> clips;
    Pose rest;
    Pose pose;
    Pose held;
    Pose scratch;
};

}  // namespace engine

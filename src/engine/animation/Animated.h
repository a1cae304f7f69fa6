#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class Rig;
struct AnimationClip;

/// What Animation, Animator and TimelineDirector share: a clock, and a rig that ties their clips to the scene.
class Animated : public Component {
public:
    static void Describe(Schema<Animated>& schema);

    Animated();
    ~Animated() override;

    /// 1 is the authored pace and 0 holds still. Never negative.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = std::max(value, 0.0f); }

protected:
    /// Timelines move first, so that what they start is posed in the same frame.
    enum class Pass { Timelines, Clips, Count };

    /// Bound when the scene loads, or at first use for a copy. That moment's pose is the rest pose.
    Rig& GetRig();
    /// Calls the clip's events in from <= time < to, where times count on across loops.
    /// Returns false as soon as one of them has called Interrupt().
    bool RaiseEvents(const AnimationClip& clip, double from, double to);
    /// Whatever was playing has been replaced or stopped.
    void Interrupt() { ++interruptions; }

    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Animations;

    virtual Pass GetPass() const { return Pass::Clips; }
    /// Adds every clip that may be played.
    virtual void Bind(Rig& newRig) = 0;
    virtual void Advance(float seconds) = 0;

    float speed = 1;
    bool unscaledTime = false;
    std::unique_ptr<Rig> rig;
    unsigned interruptions = 0;
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimationClip.h"

namespace engine {

/// One take of a timeline's camera. Points are in the director's space.
struct CameraShot {
    static void Describe(Schema<CameraShot>& schema);

    float seconds = 3;
    std::vector<Vec3> path;  ///< the camera glides through these; one point holds it still
    std::vector<Vec3> look;  ///< what it looks at meanwhile; offsets from `lookAt` when there is one
    Ref<Transform> lookAt;
    Ref<Transform> follow;           ///< takes the director's place as the space of the points
    std::vector<float> fieldOfView;  ///< degrees, from first to last; empty leaves the camera's own
    Ease ease = Ease::InOut;
};

/// Plays a cutscene once: camera shots with cuts between them, keyed objects, activations, clips and signals.
class TimelineDirector final : public Animated {
public:
    /// The object is active from `from` until `until`, and inactive otherwise.
    struct Activation {
        static void Describe(Schema<Activation>& schema);

        Ref<SceneObject> target;
        float from = 0;
        std::optional<float> until;
    };

    /// Starts a clip of the target's Animation, or a state of the Animator in or below it.
    struct Cue {
        static void Describe(Schema<Cue>& schema);

        float time = 0;
        Ref<SceneObject> target;
        std::string play;
        float fade = 0.2f;  ///< into a state
    };

    static void Describe(Schema<TimelineDirector>& schema);

    /// From the start; the first frame is posed at once.
    void Play();
    void Stop();
    bool IsPlaying() const { return isPlaying && IsActiveAndEnabled(); }
    /// The `length` field, or else when the last shot, key, cue or signal is over.
    float Duration() const;
    float PlayTime() const { return static_cast<float>(time); }

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// What the camera follows may have been moved by a clip since.
    void OnLateUpdate() override;
    Pass GetPass() const override { return Pass::Timelines; }
    void Bind(Rig& newRig) override;
    void Advance(float seconds) override;

    void ApplyPose();
    void PlaceCamera();

    std::optional<float> length;
    Ref<Transform> camera;
    std::vector<CameraShot> shots;
    std::vector<Activation> activations;
    std::vector<Cue> cues;
    Asset<const AnimationClip> clip;
    bool playOnEnable = false;

    bool isPlaying = false;
    double time = 0;
};

}  // namespace engine

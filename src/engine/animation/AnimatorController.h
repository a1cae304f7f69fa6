#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// One comparison of a parameter with a number. A bool or a trigger is compared with 0.
struct AnimatorTest {
    enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    bool Holds(float actual) const;

    int parameter = 0;
    Comparison comparison = Comparison::NotEqual;
    float value = 0;
};

/// Holds when all the tests of one of its alternatives do.
struct AnimatorCondition {
    std::vector<std::vector<AnimatorTest>> alternatives{{}};
};

/// A state machine, shared by the animators that run it. docs/animation.md gives the format.
struct AnimatorController {
    enum class ParameterType { Bool, Int, Float, Trigger };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
    };

    struct Transition {
        int target = 0;
        AnimatorCondition condition;
        float after = 0;  ///< the normalised time before which it is not taken
        float fade = 0;
    };

    /// One clip of a state, and the parameter's value at which it plays alone.
    struct Motion {
        float threshold = 0;
        int clip = 0;
    };

    struct State {
        std::string name;
        std::string tag;
        float speed = 1;
        std::vector<Motion> motions;  ///< at least one, thresholds rising
        int parameter = -1;           ///< chooses among the motions
        bool blends = false;          ///< between neighbours all the time, or else picks one on entering
        float damping = 0;
        std::vector<Transition> transitions;  ///< the first that holds is taken
    };

    static void Describe(Schema<AnimatorController>&) {}
    static AnimatorController FromData(const DataNode& node, const ReadContext& context);

    /// -1 when there is none.
    int FindState(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<Asset<const AnimationClip>> clips;
    std::vector<State> states;  ///< it starts in the first
};

}  // namespace engine

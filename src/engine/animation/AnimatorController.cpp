/*
 * Reads an animator controller from data and answers the lookups and tests that Animator makes at
 * run time. ControllerReader first turns the nodes into plain records, then resolves names of
 * parameters, states and clips to indices, so that running the machine needs no search by name for
 * them. All states are read before any transition, which lets a transition lead to a state written
 * further down. Transitions shared through `any` are put into each state they apply to, ahead of
 * its own.
 */
#include "engine/animation/AnimatorController.h"

#include <charconv>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

namespace engine {

namespace {

using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

// The position of a sign is cast to AnimatorTest::Comparison, so the order here must match that
// enum.
constexpr std::string_view COMPARISON_SIGNS[] = {"==", "!=", "<", "<=", ">", ">="};

struct ControllerData {
    static void Describe(Schema<ControllerData>& schema) {
        schema.Field("parameters", &ControllerData::parameters);
        schema.Field("fade", &ControllerData::fade);
        schema.Field("clips", &ControllerData::clips);
        schema.Field("states", &ControllerData::states).Required();
        schema.Field("any", &ControllerData::any);
    }

    DataNode parameters;
    float fade = 0.2f;
    ClipSet clips;
    DataNode states;
    DataNode any;
};

struct StateData {
    static void Describe(Schema<StateData>& schema) {
        schema.Field("tag", &StateData::tag);
        schema.Field("speed", &StateData::speed);
        schema.Field("fade", &StateData::fade);
        schema.Field("clip", &StateData::clip);
        schema.Field("blend", &StateData::blend);
        schema.Field("damping", &StateData::damping);
        schema.Field("pick", &StateData::pick);
        schema.Field("clips", &StateData::clips);
        schema.Field("to", &StateData::to);
        schema.Field("then", &StateData::then);
    }

    std::string tag;
    float speed = 1;
    // Left empty when not written, so that MakeTransition can tell "not stated" from a fade of 0.
    std::optional<float> fade;
    DataNode clip;
    DataNode blend;
    float damping = 0.1f;
    DataNode pick;
    DataNode clips;
    DataNode to;
    DataNode then;
};

struct TransitionData {
    static void Describe(Schema<TransitionData>& schema) {
        schema.Field("when", &TransitionData::when);
        schema.Field("after", &TransitionData::after);
        schema.Field("fade", &TransitionData::fade);
        schema.Field("from", &TransitionData::from);
        schema.Field("except", &TransitionData::except);
    }

    // A bare text is short for a transition with just that condition; anything else is read field
    // by field.
    static TransitionData FromData(const DataNode& node, const ReadContext& context) {
        TransitionData data;
        if (node.IsScalar()) {
            data.when = node;
        } else {
            ReadRecord(data, node, context);
        }
        return data;
    }

    DataNode when;
    float after = 0;
    std::optional<float> fade;
    std::vector<DataNode> from;
    std::vector<DataNode> except;
};

class ControllerReader {
public:
    // Parameters come first because ReadState looks up its chooser among them. The shared
    // transitions are added before the own ones, and since Animator takes the first that matches,
    // they have precedence.
    ControllerReader(const DataNode& node, const ReadContext& context)
        : context(context), data(ReadValue<ControllerData>(node, context)) {
        for (const DataNode::Entry& entry : data.parameters.Entries()) {
            controller.parameters.push_back({entry.key, ReadValue<AnimatorController::ParameterType>(entry.value)});
        }
        for (const DataNode::Entry& entry : data.states.Entries()) ReadState(entry);
        if (states.empty()) node.Refuse("A controller needs a state");
        for (const DataNode::Entry& entry : data.any.Entries()) ReadSharedTransition(entry);
        for (std::size_t i = 0; i < states.size(); ++i) ReadOwnTransitions(states[i], controller.states[i]);
    }

    AnimatorController controller;

private:
    void ReadState(const DataNode::Entry& entry) {
        // Kept beside `controller.states` at the same index; MakeTransition later reads the
        // target's fade from it.
        const StateData& written = states.emplace_back(ReadValue<StateData>(entry.value, context));
        State state{.name = entry.key, .tag = written.tag, .speed = written.speed, .damping = written.damping};
        if (state.speed < 0) entry.value.Refuse("speed can't be negative");
        state.blends = !written.blend.IsNull();
        const DataNode& chooser = state.blends ? written.blend : written.pick;
        // The two sides differ when there is a chooser without clips, or clips without a chooser;
        // both are refused.
        if (chooser.IsNull() != written.clips.Entries().empty())
            entry.value.Refuse("'clips' goes with 'blend' or 'pick'");

        if (chooser.IsNull()) {
            // A state with a single clip gets one motion at threshold 0, so that Animator can
            // treat it like the others.
            state.motions.push_back({0, AddClip(written.clip)});
        } else {
            state.parameter = ParameterIndex(chooser.Text(), chooser);
        }
        for (const DataNode::Entry& motion : written.clips.Entries()) {
            const float threshold = motion.keyNode.Float();
            // Animator::UpdateMix walks up the motions until a threshold exceeds the value, and so
            // depends on this order. Equal values are refused as well.
            if (!state.motions.empty() && threshold <= state.motions.back().threshold) {
                motion.keyNode.Refuse("The values of a state's clips must rise");
            }
            state.motions.push_back({threshold, AddClip(motion.value)});
        }
        controller.states.push_back(std::move(state));
    }

    // Clips are compared by identity, not by content. Two states that name the same entry of
    // `clips` share one index, while a clip written in place gets its own.
    int AddClip(const DataNode& node) {
        const Asset<const AnimationClip> clip = data.clips.Resolve(node, context);
        const auto index = std::ranges::find(controller.clips, clip) - controller.clips.begin();
        if (index == std::ssize(controller.clips)) controller.clips.push_back(clip);
        return static_cast<int>(index);
    }

    void ReadSharedTransition(const DataNode::Entry& entry) {
        const auto written = ReadValue<TransitionData>(entry.value, context);
        const Transition transition = MakeTransition(entry.keyNode, written);
        for (State& state : controller.states) {
            // Without `from`, the transition applies to all states but its target: an entry "Hit"
            // does not restart Hit while it runs. Listing Hit under `from` allows just that.
            // `except` is applied last in both cases.
            const bool isSource = written.from.empty() ? state.name != entry.key : IsListed(state, written.from);
            if (isSource && !IsListed(state, written.except)) state.transitions.push_back(transition);
        }
    }

    /// By its name or by its tag.
    bool IsListed(const State& state, const std::vector<DataNode>& list) const {
        return std::ranges::count_if(list, [&](const DataNode& item) {
            const std::string name = item.Text();
            // Called for its check alone: a word that is no state's tag must be a state's name, or
            // it is refused.
            if (!std::ranges::count(controller.states, name, &State::tag)) StateIndex(item);
            return name == state.name || name == state.tag;
        });
    }

    void ReadOwnTransitions(const StateData& written, State& state) const {
        for (const DataNode::Entry& entry : written.to.Entries()) {
            const auto transition = ReadValue<TransitionData>(entry.value, context);
            if (!transition.from.empty() || !transition.except.empty()) {
                entry.value.Refuse("'from' and 'except' belong under 'any'");
            }
            state.transitions.push_back(MakeTransition(entry.keyNode, transition));
        }
        // Stands last, so a `to` entry that holds in the same frame wins. It has no condition and
        // waits for phase 1, one full round of the state.
        if (!written.then.IsNull()) state.transitions.push_back(MakeTransition(written.then, {.after = 1}));
    }

    // The fade is the transition's own if stated, else that of the state it leads to, else the
    // controller's. With 0.1 on the target and 0.2 on the controller, the result is 0.1.
    Transition MakeTransition(const DataNode& targetName, const TransitionData& written) const {
        const int target = StateIndex(targetName);
        return {target, written.when.IsNull() ? AnimatorCondition() : ReadCondition(written.when), written.after,
                written.fade.value_or(states[target].fade.value_or(data.fade))};
    }

    /// "IsUsing and UseMode == 1 or not Sitting"
    AnimatorCondition ReadCondition(const DataNode& node) const {
        std::istringstream text(node.Text());
        const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
        std::size_t at = 0;
        // Gives an empty word past the end, which ends the loop after a test and is refused where
        // a parameter, a number or a connecting word has to follow.
        const auto peek = [&] { return at < words.size() ? std::string_view(words[at]) : std::string_view(); };
        // Steps on only if the word matches; `++at` is never 0 here, so the result is true exactly
        // then.
        const auto skip = [&](std::string_view word) { return peek() == word && ++at; };

        AnimatorCondition condition;
        while (true) {
            const bool isNegated = skip("not");
            AnimatorTest test{.parameter = ParameterIndex(peek(), node)};
            ++at;
            // A negated name takes no sign: in "not UseMode == 1" the "==" is met where "and" or
            // "or" is expected, and is refused.
            if (isNegated) {
                test.comparison = AnimatorTest::Comparison::Equal;
            } else if (const auto* sign = std::ranges::find(COMPARISON_SIGNS, peek());
                       sign != std::end(COMPARISON_SIGNS)) {
                test.comparison = static_cast<AnimatorTest::Comparison>(sign - COMPARISON_SIGNS);
                ++at;
                const std::string_view number = peek();
                // The number must fill the whole word, so "1x" is refused.
                if (number.empty() || std::from_chars(number.begin(), number.end(), test.value).ptr != number.end()) {
                    node.Refuse(fmt::format("A number must follow '{}'", *sign));
                }
                ++at;
            }
            condition.alternatives.back().push_back(test);
            if (peek().empty()) return condition;
            if (skip("or")) {
                condition.alternatives.emplace_back();
            } else if (!skip("and")) {
                node.Refuse(fmt::format("Expected 'and' or 'or' instead of '{}'", peek()));
            }
        }
    }

    // The index is also valid in Animator::Parameters, which lists the controller's parameters in
    // the same order.
    int ParameterIndex(std::string_view name, const DataNode& source) const {
        const auto found = std::ranges::find(controller.parameters, name, &AnimatorController::Parameter::name);
        if (found == controller.parameters.end()) source.Refuse(fmt::format("There is no parameter '{}'", name));
        return static_cast<int>(found - controller.parameters.begin());
    }

    int StateIndex(const DataNode& name) const {
        const int index = controller.FindState(name.Text());
        if (index < 0) name.Refuse(fmt::format("There is no state '{}'", name.Text()));
        return index;
    }

    const ReadContext& context;
    ControllerData data;
    std::vector<StateData> states;
};

}  // namespace

// Equality is exact. That suits switches, triggers and small whole numbers, which a float holds
// without rounding, more than values that are computed.
bool AnimatorTest::Holds(float actual) const {
    switch (comparison) {
        case Comparison::Equal: return actual == value;
        case Comparison::NotEqual: return actual != value;
        case Comparison::Less: return actual < value;
        case Comparison::LessOrEqual: return actual <= value;
        case Comparison::Greater: return actual > value;
        case Comparison::GreaterOrEqual: return actual >= value;
    }
    return false;
}

AnimatorController AnimatorController::FromData(const DataNode& node, const ReadContext& context) {
    return ControllerReader(node, context).controller;
}

// Gives -1 for an unknown name, which StateIndex turns into a refusal while reading and
// Animator::CrossFade into a warning.
int AnimatorController::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

}  // namespace engine

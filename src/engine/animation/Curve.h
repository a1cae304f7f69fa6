#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// How a value travels to a key from the one before.
enum class Ease {
    Smooth,  ///< flows through the keys without overshooting any; starts and ends at rest
    Linear,
    In,     ///< starts slowly
    Out,    ///< ends slowly
    InOut,  ///< comes to rest at both keys
    Back,   ///< overshoots a little and settles
    Step    ///< jumps on reaching the key
};

/// Reshapes a progress of 0..1.
float Eased(Ease ease, float progress);

/// Up to four numbers that change over time.
class Curve {
public:
    struct Key {
        float time = 0;
        Vec4 value{0};
        Ease ease = Ease::Smooth;
        Vec4 slope{0};  ///< per second; worked out by the constructor
    };

    Curve() = default;
    /// There is at least one key, and their times rise. With a `period` the curve repeats, and the last key leads on to
    /// the first; `lead` then runs it that many seconds ahead.
    explicit Curve(std::vector<Key> keys, float period = 0, float lead = 0);

    bool IsConstant() const { return keys.size() == 1; }
    Vec4 At(double seconds) const;

private:
    void FindSlopes();

    std::vector<Key> keys;
    float period = 0;
    float lead = 0;
};

}  // namespace engine

#pragma once

#include <span>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

/// Lines in the world for a developer's eyes, reached as Global<DebugLines>().
class DebugLines final : public Tracked {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
        float secondsLeft;
    };

    DebugLines();

    /// It stays for this frame, or for `seconds`.
    void Draw(Vec3 from, Vec3 to, Color color = {}, float seconds = 0) { lines.push_back({from, to, color, seconds}); }
    std::span<const Line> Lines() const { return lines; }

    /// Players never see them; the viewer switches this on.
    bool areShown = false;

private:
    void Age();

    std::vector<Line> lines;
};

}  // namespace engine

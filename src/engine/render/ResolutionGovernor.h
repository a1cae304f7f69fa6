#pragma once

namespace engine {

/// Trades the scene's resolution for frame time. It moves in steps and seldom, so that the picture doesn't pump.
class ResolutionGovernor {
public:
    void NoteFrame(float drawMs);
    /// The share of the screen's width and height.
    float Scale() const;

private:
    int step = 0;
    int slowFrames = 0;
    int fastFrames = 0;
};

}  // namespace engine

#pragma once

#include <deque>

#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// How drawing is handed to a software rasteriser. Its threads start on a batch only when it is handed over, while the
/// thread that draws sorts the next into tiles, so each stage of a picture goes as a batch of its own.
///
/// The driver keeps every batch that it was handed, with the triangles sorted into it and a hold on each texture and
/// program variant that it used, until it takes that batch up for new drawing, and it takes up the first one that is
/// done. A batch last used in a busy moment thus keeps what it had: after a level, the batches of its last pictures
/// held 10 to 12 MB of its triangles, and often its light grid of some 15 MB, through the next level's load and into
/// its play. So no more than two of the batches handed over are in flight, which bounds how many the driver makes, and
/// when a level has gone, the driver is swept: one slow batch goes first, so that the driver finds none of the others
/// done, and behind it a small one for each batch that it may have kept, each of which takes one up and lets go of what
/// it held.
class SoftwareBatches {
public:
    SoftwareBatches();
    ~SoftwareBatches();
    SoftwareBatches(const SoftwareBatches&) = delete;
    SoftwareBatches& operator=(const SoftwareBatches&) = delete;

    /// Hands over what has been drawn since the last, after waiting for the batch before that, if it is still being
    /// drawn.
    void HandOver();
    /// For when what the driver holds should go. Leaves the screen's framebuffer bound, with a 64 x 64 viewport and no
    /// depth test, culling or blending.
    void Sweep();

private:
    std::deque<GLsync> inFlight;
    Renderbuffer pixels;
    Framebuffer sweepFrame;
    Program slow{"hold"};
};

}  // namespace engine::gl

#include "engine/render/gl/SoftwareBatches.h"

namespace engine::gl {
namespace {

/// Waiting for the one before the last leaves the driver's threads one batch to fill while the next is sorted.
constexpr std::size_t BATCHES_IN_FLIGHT = 2;
/// More than the batches of a picture, and than the mip levels of the largest texture, which the driver draws one
/// after another. It makes 64 at most, and with all 64 made it would wait for the first before each new one.
constexpr int SWEPT_BATCHES = 16;
/// One of the rasteriser's tiles, which one of its threads fills alone.
constexpr GLsizei SWEEP_SIZE = 64;

}  // namespace

SoftwareBatches::SoftwareBatches() {
    glBindRenderbuffer(GL_RENDERBUFFER, pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, SWEEP_SIZE, SWEEP_SIZE);
    glBindFramebuffer(GL_FRAMEBUFFER, sweepFrame);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

SoftwareBatches::~SoftwareBatches() {
    for (const GLsync fence : inFlight) glDeleteSync(fence);
}

void SoftwareBatches::HandOver() {
    if (inFlight.size() == BATCHES_IN_FLIGHT) {
        glClientWaitSync(inFlight.front(), 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(inFlight.front());
        inFlight.pop_front();
    }
    inFlight.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    // So that the fence can be waited for; the software drivers hand over at the fence already.
    glFlush();
}

void SoftwareBatches::Sweep() {
    glBindFramebuffer(GL_FRAMEBUFFER, sweepFrame);
    glViewport(0, 0, SWEEP_SIZE, SWEEP_SIZE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    if (slow.Use()) DrawFullScreen();
    glFlush();
    for (int batch = 1; batch < SWEPT_BATCHES; ++batch) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::gl

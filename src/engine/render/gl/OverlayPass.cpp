#include "engine/render/gl/OverlayPass.h"

namespace engine::gl {

OverlayPass::OverlayPass()
    : buffer(sizeof(OverlayVertex), {{2, GL_FLOAT, offsetof(OverlayVertex, position)},
                                     {2, GL_FLOAT, offsetof(OverlayVertex, uv)},
                                     {4, GL_FLOAT, offsetof(OverlayVertex, color)}}) {}

void OverlayPass::Draw(glm::ivec2 screenSize, GpuCache& cache, DrawStats& stats) {
    list.Clear();
    Global<DrawLists>().onOverlay.Raise(list);
    if (list.Vertices().empty()) return;

    buffer.Fill(list.Vertices());
    buffer.Bind();
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    const Rect screen{Vec2(0), screenSize};
    for (const OverlayList::Batch& batch : list.Batches()) {
        const Program& program = batch.texture ? textured : plain;
        if (!program.Use()) continue;
        program.Set("uScreenSize", Vec4(screenSize, 0, 0));
        if (batch.texture) cache.BindPicture(batch.texture);
        const Rect clip = batch.clip.value_or(screen);
        const glm::ivec2 low = glm::round(glm::clamp(clip.min, screen.min, screen.max));
        const glm::ivec2 high = glm::round(glm::clamp(clip.max, Vec2(low), screen.max));
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
        ++stats.drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace engine::gl

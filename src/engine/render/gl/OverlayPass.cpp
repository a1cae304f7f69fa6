/*
 * Has the listeners of onOverlay fill an emptied list for each picture, uploads its vertices
 * together and draws them batch by batch, blended over what is there.
 */
#include "engine/render/gl/OverlayPass.h"

namespace engine::gl {

OverlayPass::OverlayPass()
    : buffer(sizeof(OverlayVertex), {{2, GL_FLOAT, offsetof(OverlayVertex, position)},
                                     {2, GL_FLOAT, offsetof(OverlayVertex, uv)},
                                     {4, GL_FLOAT, offsetof(OverlayVertex, color)}}) {}

void OverlayPass::Draw(glm::ivec2 screenSize, GpuCache& cache, DrawStats& stats) {
    list.Clear();
    Global<DrawLists>().onOverlay.Raise(list);
    // With nothing to show, no GL state is touched.
    if (list.Vertices().empty()) return;

    buffer.Fill(list.Vertices());
    buffer.Bind();
    glEnable(GL_BLEND);
    for (const OverlayList::Batch& batch : list.Batches()) {
        const Program& program = batch.texture ? textured : plain;
        if (!program.Use()) continue;
        // The plain and the textured program each hold their own copy, so it is set per batch.
        program.Set("uScreenSize", Vec4(screenSize, 0, 0));
        if (batch.texture) cache.BindPicture(batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
        ++stats.drawCalls;
    }
    glDisable(GL_BLEND);
}

}  // namespace engine::gl

/*
 * Keeps an unordered list in which each renderer knows its own index, so that removal moves the
 * last one into the gap without a search.
 */
#include "engine/render/RenderWorld.h"

#include "engine/render/Renderer.h"

namespace engine {

void RenderWorld::Add(Renderer& renderer) {
    renderer.slot = static_cast<int>(renderers.size());
    renderers.push_back(&renderer);
}

void RenderWorld::Remove(Renderer& renderer) {
    if (renderer.slot < 0) return;
    renderers.back()->slot = renderer.slot;
    renderers[renderer.slot] = renderers.back();
    renderers.pop_back();
    // Comes last, because a renderer at the back has just had its own slot written above.
    renderer.slot = -1;
}

}  // namespace engine

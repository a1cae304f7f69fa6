#pragma once

#include <span>
#include <vector>

#include "engine/core/Global.h"

namespace engine {

class Renderer;

/// The renderers that are switched on, reached as Global<RenderWorld>(). The GPU's side reads it, and only that.
class RenderWorld {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    /// A static renderer looks different now.
    void NoteStaticChange() { ++staticRevision; }

    std::span<Renderer* const> Renderers() const { return renderers; }
    /// Changes whenever a static renderer comes, goes or changes.
    int StaticRevision() const { return staticRevision; }

private:
    std::vector<Renderer*> renderers;
    int staticRevision = 0;
};

}  // namespace engine

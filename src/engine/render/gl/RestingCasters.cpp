/*
 * Decides in each picture which movable shadow casters have kept still, by comparing mesh and
 * matrix with a record from the picture before. The records outlive the call, keyed by handle
 * slot, while the list of resting casters is filled anew each time. Whatever joins or leaves that
 * list widens one box, which Update returns. IsResting reads the same records, so its answer is as
 * of the last Update.
 */
#include "engine/render/gl/RestingCasters.h"

#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/StaticChunks.h"

namespace engine::gl {

std::optional<Bounds> RestingCasters::Update(GpuCache& cache, const std::function<bool(const Renderer&)>& castsShadow) {
    std::optional<Bounds> changed;
    resting.clear();
    for (auto& [slot, record] : records) record.isSeen = false;
    for (const Renderer* renderer : Global<RenderWorld>().Renderers()) {
        if (!renderer->GetMesh() || StaticChunks::Takes(*renderer) || !castsShadow(*renderer)) continue;
        const Handle handle = renderer->GetHandle();
        const Mat4& matrix = renderer->GetTransform().LocalToWorld();
        const Mesh* mesh = renderer->GetMesh().get();
        auto [place, isNew] = records.try_emplace(handle.slot);
        Record& record = place->second;
        if (isNew || record.generation != handle.generation) {
            // The slot now belongs to another renderer, so the place where its former owner rested
            // has to be redrawn too.
            if (!isNew && record.isResting) Grow(changed, record.bounds);
            record = {handle.generation, mesh, matrix, renderer->GetBounds(), STILL_PICTURES};
        } else if (record.matrix != matrix || record.mesh != mesh) {
            if (record.isResting) Grow(changed, record.bounds);
            // The count restarts at zero, so the thing rests again once 30 further pictures find
            // it unchanged.
            record = {handle.generation, mesh, matrix, renderer->GetBounds()};
        } else {
            ++record.stillPictures;
        }
        record.isSeen = true;
        if (!record.isResting && record.stillPictures >= STILL_PICTURES) {
            record.isResting = true;
            Grow(changed, record.bounds);
        }
        if (record.isResting) {
            resting.push_back({&cache.Get(*renderer->GetMesh()), matrix, record.bounds});
        }
    }
    std::erase_if(records, [&](const auto& entry) {
        // This also catches casters that failed the test this picture. If they pass later, they
        // count as new and rest at once.
        if (!entry.second.isSeen && entry.second.isResting) Grow(changed, entry.second.bounds);
        return !entry.second.isSeen;
    });
    return changed;
}

bool RestingCasters::IsResting(const Renderer& renderer) const {
    const Handle handle = renderer.GetHandle();
    const auto place = records.find(handle.slot);
    return place != records.end() && place->second.generation == handle.generation && place->second.isResting;
}

}  // namespace engine::gl

/*
 * Turns a terrain's painted details into real objects below this one. ExportObjects walks the
 * detail grid, thins it by the terrain's density and gives each remaining cell a random turn and
 * scale. CopyTerrain then thins that list again by instanceSkips and instantiates what is left.
 */
#include "game/shell/overlays/TerrainDetailCopier.h"

#include "engine/render/Terrain.h"

namespace com::brantov::vorlune {
namespace {

DetailedObjectInstance PlaceInCell(const Terrain& terrain, const DetailPrototype& detail, int row, int column) {
    // The cell's corner, not its centre: 100 units over 200 cells puts column 10 at 5.
    const Vec2 cell = terrain.size / Vec2(terrain.detailWidth, terrain.detailHeight) * Vec2(column, row);
    Vec3 position = terrain.GetTransform().Position() + Vec3(cell.x, 0, cell.y);
    position.y = terrain.SampleHeight(position);

    // The copies may be solid, so they are part of the game and not of its looks.
    Random& random = GameRandom();
    // Braces fix the order of the draws, turn, width, height, depth; reordering them changes what
    // a given random sequence yields.
    return {detail.prototype, position, Vec3(0, random.Range(0, 360), 0),
            Vec3{random.Range(detail.minWidth, detail.maxWidth), random.Range(detail.minHeight, detail.maxHeight),
                 random.Range(detail.minWidth, detail.maxWidth)}};
}

}  // namespace

REGISTER_COMPONENT(TerrainDetailCopier);

std::vector<DetailedObjectInstance> DetailedObjectInstance::ExportObjects(const Terrain& terrain) {
    std::vector<DetailedObjectInstance> instances;
    if (terrain.detailDensity <= 0) return instances;
    const bool keepsAll = terrain.detailDensity >= 1;
    // One occupied cell in this many is dropped. A density of 0.75 gives 4: the counter keeps 1, 2
    // and 3, drops the fourth and returns to 0. Full density must skip the division by zero.
    const float cellsPerGap = keepsAll ? 0 : 1 / (1 - terrain.detailDensity);

    float counter = 0;
    for (int kind = 0; kind < std::ssize(terrain.detailPrototypes); ++kind) {
        for (int column = 0; column < terrain.detailWidth; ++column) {
            for (int row = 0; row < terrain.detailHeight; ++row) {
                // Empty cells don't advance the counter, and an occupied one yields a single
                // object however high its count. The counter runs on from one kind to the next.
                if (terrain.DetailCount(kind, row, column) <= 0) continue;
                if (keepsAll || ++counter < cellsPerGap) {
                    instances.push_back(PlaceInCell(terrain, terrain.detailPrototypes[kind], row, column));
                } else {
                    counter -= cellsPerGap;
                }
            }
        }
    }
    return instances;
}

void TerrainDetailCopier::Describe(Schema<TerrainDetailCopier>& schema) {
    schema.Field("copy", &TerrainDetailCopier::copy);
    schema.Field("instanceSkips", &TerrainDetailCopier::instanceSkips);
    schema.Field("terrain", &TerrainDetailCopier::terrain).Required();
    schema.Method("CopyTerrain", &TerrainDetailCopier::CopyTerrain);
}

void TerrainDetailCopier::CopyTerrain() {
    const std::vector<DetailedObjectInstance> instances = DetailedObjectInstance::ExportObjects(*terrain);
    const std::size_t skips = std::max(instanceSkips, 0);
    // With 2 skips this takes indices 2, 5, 8; negative skips count as 0. An entry without a
    // prototype still uses up its turn.
    for (std::size_t i = skips; i < instances.size(); i += skips + 1) {
        const DetailedObjectInstance& instance = instances[i];
        if (!instance.prototype) continue;
        Transform& placed = instance.prototype.Instantiate(GetTransform()).GetTransform();
        placed.SetPose(instance.Position, FromEuler(instance.Rotation));
        placed.SetLocalScale(instance.Scale / 2.0f);
        Log::Info("{0} placed!", placed.Name());
    }
}

void TerrainDetailCopier::OnBuild() {
    // The flag is cleared as it is read, so setting it once copies once.
    if (std::exchange(copy, false)) CopyTerrain();
}

}  // namespace com::brantov::vorlune

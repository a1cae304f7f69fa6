#include "engine/render/Model.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Global.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

/// Spells out every value of a part, so that equal parts give equal texts.
class Fingerprint final : public ValueWalker {
public:
    void Visit(std::string_view field, const std::type_info& type, void* value) override {
        text += field.substr(0, 3);
        if (type == typeid(std::string)) text += *static_cast<std::string*>(value);
        AddAnyOf<float, int, bool, Surface, Vec2, Vec3, Quat, Color>(type, value);
    }

    std::string text;

private:
    template <class... Types>
    void AddAnyOf(const std::type_info& type, const void* value) {
        (text.append(static_cast<const char*>(value), type == typeid(Types) ? sizeof(Types) : 0), ...);
    }
};

/// A coarse mesh is only worth keeping if it saves this share of the triangles of the finer one before it.
constexpr float COARSE_SAVING = 0.2f;

/// Meshes stay shared while any Model shows them. What the levels that have gone left behind is forgotten now and
/// then, or a campaign would keep the fingerprints of all the models it has shown, over 2 MB.
class SharedMeshes {
public:
    struct Levels {
        std::weak_ptr<const Mesh> mesh;
        std::array<std::weak_ptr<const Mesh>, Renderer::COARSE_TOLERANCES.size()> coarse;
    };

    Levels& Of(const std::string& fingerprint) {
        if (byFingerprint.size() >= 2 * std::max(sizeAfterForgetting, FEWEST_TO_FORGET)) {
            std::erase_if(byFingerprint, [](const auto& entry) { return entry.second.mesh.expired(); });
            sizeAfterForgetting = byFingerprint.size();
        }
        return byFingerprint[fingerprint];
    }

private:
    static constexpr std::size_t FEWEST_TO_FORGET = 256;

    std::unordered_map<std::string, Levels> byFingerprint;
    std::size_t sizeAfterForgetting = 0;
};

}  // namespace

REGISTER_COMPONENT(Model);

void Model::Describe(Schema<Model>& schema) {
    schema.Extends<Renderer>();
    schema.Field("parts", &Model::root, &ModelPart::parts);
    schema.Field("color", &Model::root, &ModelPart::color);
    schema.Field("surface", &Model::root, &ModelPart::surface);
    schema.Field("bevel", &Model::root, &ModelPart::bevel);
    schema.Field("faceted", &Model::root, &ModelPart::faceted);
}

void Model::OnBuild() {
    Fingerprint fingerprint;
    WalkValue(root, "", fingerprint);
    SharedMeshes::Levels& shared = Global<SharedMeshes>().Of(fingerprint.text);
    std::shared_ptr<const Mesh> built = shared.mesh.lock();
    CoarseMeshes coarse;
    std::ranges::transform(shared.coarse, coarse.begin(), [](const auto& level) { return level.lock(); });
    if (!built) {
        const auto build = [&](float tolerance) {
            MeshBuilder builder;
            builder.tolerance = tolerance;
            root.AddTo(builder, Mat4(1), {.tint = !root.AsksForTint()});
            return builder.Build();
        };
        built = build(0);
        shared.mesh = built;
        const Mesh* finer = built.get();
        for (std::size_t level = 0; level < coarse.size(); ++level) {
            coarse[level] = build(COARSE_TOLERANCES[level]);
            if (static_cast<float>(coarse[level]->TriangleCount()) >
                (1 - COARSE_SAVING) * static_cast<float>(finer->TriangleCount())) {
                coarse[level].reset();
            } else {
                finer = coarse[level].get();
            }
            shared.coarse[level] = coarse[level];
        }
    }
    SetMesh(std::move(built), std::move(coarse));
    root = {};
}

}  // namespace engine

#include "engine/render/Model.h"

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

struct SharedMeshes {
    std::unordered_map<std::string, std::weak_ptr<const Mesh>> byFingerprint;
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
    std::weak_ptr<const Mesh>& shared = Global<SharedMeshes>().byFingerprint[fingerprint.text];
    std::shared_ptr<const Mesh> built = shared.lock();
    if (!built) {
        MeshBuilder builder;
        root.AddTo(builder, Mat4(1), {.tint = !root.AsksForTint()});
        shared = built = builder.Build();
    }
    SetMesh(std::move(built));
    root = {};
}

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Schema.h"

namespace engine {

class MeshBuilder;

/// One shape of a Model, or a group of them, as a file writes it. docs/rendering.md explains the keys.
struct ModelPart {
    struct Repeat {
        static void Describe(Schema<Repeat>& schema);

        int count = 1;
        Vec3 step{0};
        Quat turn = NO_ROTATION;
    };

    /// What a part takes over from its group unless it says otherwise.
    struct Style {
        Color color;
        Surface surface = Surface::Plain;
        std::optional<float> bevel;
        std::optional<int> sides;
        bool faceted = false;
        bool tint = true;
    };

    static void Describe(Schema<ModelPart>& schema);
    static ModelPart FromData(const DataNode& node, const ReadContext& context);

    /// With all its repeats, copies and mirror images.
    void AddTo(MeshBuilder& builder, const Mat4& parent, Style style) const;
    bool AsksForTint() const;

    std::vector<ModelPart> parts;
    std::optional<Vec3> box;
    std::optional<std::array<Vec3, 2>> between;
    std::optional<Vec2> cylinder;
    std::optional<Vec2> cone;
    std::optional<Vec2> capsule;
    std::optional<Vec2> torus;
    std::optional<Vec2> quad;
    std::vector<float> sphere;
    std::vector<Vec2> lathe;
    std::vector<Vec2> extrude;
    std::vector<Vec3> tube;
    std::vector<Vec3> polygon;

    float depth = 0.1f;
    float radius = 0.02f;
    float bend = 0;
    float arc = 360;
    float rough = 0;
    int seed = 0;
    std::vector<float> taper;
    Vec2 shear{0};
    std::string axis;
    bool turnPattern = false;

    Vec3 at{0};
    std::optional<Vec3> on;
    Quat rotate = NO_ROTATION;
    std::vector<float> scale;
    std::string mirror;
    Repeat repeat;
    std::vector<Vec3> copies;

    std::optional<Color> color;
    std::optional<Surface> surface;
    std::optional<float> bevel;
    std::optional<int> sides;
    std::optional<bool> faceted;
    std::optional<bool> tint;

private:
    /// Null when nothing is wrong.
    const char* Fault() const;
    Mat4 Placement(const Style& style) const;
    Mat4 AxisTurn() const;
    void AddShape(MeshBuilder& builder, const Mat4& place, const Style& style) const;
};

}  // namespace engine

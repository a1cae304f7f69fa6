/*
 * Loads one-model scenes from short YAML text and measures the meshes that come out. Tables pair a
 * part's text with the volume, bounds, triangle count or fault it should give, and the text is
 * printed when a row fails. MeshOf does the loading for most tests, while those that need the
 * coarse mesh, a copy or an error load their scenes themselves.
 */
#include "engine/render/Model.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace engine {
namespace {

class ModelTest : public EngineTest {
protected:
    // The reference points into a mesh held by the loaded model, so it is good only while that
    // model keeps it.
    const Mesh& MeshOf(std::string_view parts) {
        // Doubled braces come out of fmt as single ones. The square brackets let a caller pass
        // several parts with commas between them.
        const Scene& scene = Load(fmt::format("- Model: {{parts: [{}]}}", parts));
        return *scene.FindAll<Model>().front()->GetMesh();
    }
};

/// Right only for a closed skin whose faces all look outwards. It is taken about a point outside, where holes show.
float Volume(const Mesh& mesh) {
    const auto corner = [&](std::size_t i) { return mesh.Vertices()[mesh.Indices()[i]].position + Vec3(3, 5, 7); };
    float sum = 0;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        // Each triangle forms a tetrahedron with the origin, of signed volume a · (b × c) / 6.
        // Faces turned away from the origin add and those turned towards it subtract, which leaves
        // the enclosed volume.
        sum += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return sum;
}

TEST_F(ModelTest, ShapesAreClosedAndFaceOutwards) {
    // The volumes follow from plain geometry. A flat bevel of 0.1 takes 12 × 0.005 × 0.8 off a
    // unit cube's edges and 8 × 0.001 × 5/6 off its corners, leaving 0.9453. The four-sided cone
    // stands on a square of area 2, so it holds 2 × 3 / 3 = 2. The capsule's length of 10 includes
    // its round ends. The two extruded outlines run in opposite directions, and both must face
    // outwards.
    const std::pair<const char*, float> cases[] = {
        {"{box: [1, 2, 3], bevel: 0}", 6},
        {"{box: [1, 1, 1], bevel: 0.1}", 0.9453f},
        {"{box: [1, 3, 1], bevel: 0, taper: 0, shear: [1, 0]}", 1},
        {"{box: [1, 1, 1], bevel: 0, at: [2, 0, 0], rotate: 30, mirror: xz}", 4},
        {"{cylinder: [1, 2], sides: 96, axis: x}", 2 * PI},
        {"{cone: [1, 3], sides: 4}", 2},
        {"{sphere: [1, 2, 0.5], sides: 96}", 4 * PI / 3},
        {"{capsule: [0.1, 10], sides: 96}", 0.312f},
        {"{lathe: [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]], sides: 96}", 3 * PI},
        {"{extrude: [[0, 0], [3, 0], [3, 2], [2, 2], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 2}", 10},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [1, 0]], depth: 1, bevel: 0.02, axis: y}", 3},
        {"{tube: [[0, 0, 0], [0, 2, 0], [2, 2, 0], [2, 2, 2]], radius: 0.5, sides: 96}", 1.5f * PI},
    };
    // The margin is 1% of the volume. A circle of 96 sides has about 0.07% less area than a true
    // one, but 24 sides would already miss by 1.1%.
    for (const auto& [part, volume] : cases) EXPECT_NEAR(Volume(MeshOf(part)), volume, volume * 0.01f) << part;
}

TEST_F(ModelTest, PartsArePlacedRepeatedAndMirroredWithinTheirGroup) {
    // In the turned row, the box at z = 3 gets a second copy at x = 3, so together they reach from
    // -1 to 4 on both axes. In the nested row, the mirror acts inside the group: centres at -2 and
    // 2 move to 8 and 12, giving 7 to 13. The clear box in the last row must not widen the bounds.
    const struct {
        const char* part;
        Vec3 min;
        Vec3 max;
    } cases[] = {
        {"{cylinder: [1, 4], sides: 96, axis: z, on: [0, 2, 0]}", {-1, 2, -2}, {1, 4, 2}},
        {"{box: [1, 1, 1], at: [1, 0, 0], repeat: {count: 3, step: [2, 0, 0]}}",
         Vec3(0.5f, -0.5f, -0.5f),
         {5.5f, 0.5f, 0.5f}},
        {"{box: [2, 2, 2], at: [0, 0, 3], repeat: {count: 2, turn: 90}}", Vec3(-1), {4, 1, 4}},
        {"{at: [10, 0, 0], parts: {box: [2, 2, 2], at: [2, 0, 0], mirror: x}}", {7, -1, -1}, {13, 1, 1}},
        {"{extrude: [[0, 0], [3, 0], [0, 2]], depth: 1, axis: x}", {-0.5f, 0, 0}, {0.5f, 2, 3}},
        {"{box: [2, 2, 2]}, {box: [9, 9, 9], color: clear}", Vec3(-1), Vec3(1)},
    };
    for (const auto& row : cases) {
        const Bounds bounds = MeshOf(row.part).GetBounds();
        EXPECT_TRUE(IsNear(bounds.Min(), row.min, 0.01f)) << row.part;
        EXPECT_TRUE(IsNear(bounds.Max(), row.max, 0.01f)) << row.part;
    }
}

TEST_F(ModelTest, AMeshForAfarDropsSidesAndBevelsWithinItsToleranceButKeepsRoughAndFacetedShapes) {
    // A cylinder of n sides has 4n triangles, two in the wall and one in each cap for every side,
    // so 36 means nine sides and 24 means six. With radius 0.33, nine sides stray 0.33 × (1 - cos
    // 20°), just under 0.02. The row with scale 0.33 shows that the tolerance applies to the
    // scaled size.
    const std::pair<const char*, int> cases[] = {
        {"{box: [1, 1, 1]}", 12},                    // the usual bevel goes
        {"{cylinder: [0.33, 0.2], sides: 18}", 36},  // nine sides stay within 2 cm
        {"{cylinder: [1, 0.6], sides: 18, scale: 0.33}", 36},
        {"{cylinder: [0.015, 0.2], sides: 18}", 24},  // narrower than the tolerance: the fewest sides
        {"{box: [1, 1, 1], bevel: 0.1}", 0},          // none is worth keeping
        {"{cylinder: [3, 1], sides: 18}", 0},
        {"{sphere: 1, rough: 0.15}", 0},
        {"{cylinder: [1, 2], sides: 24, faceted: true}", 0},
    };
    for (const auto& [part, triangles] : cases) {
        const Scene& scene = Load(fmt::format("- Model: {{parts: [{}]}}", part));
        const std::shared_ptr<const Mesh>& coarse = scene.FindAll<Model>().front()->GetCoarseMesh();
        // A null coarse mesh means that the model has none, which the table writes as 0.
        EXPECT_EQ(coarse ? coarse->TriangleCount() : 0, triangles) << part;
    }
}

TEST_F(ModelTest, OnlyModelsThatReadAlikeShareAMesh) {
    // Meshes are compared by address, so this first one has to stay loaded while the others are
    // made.
    const Mesh& mesh = MeshOf("{box: [1, 2, 3]}, {sphere: 1}");
    // The sum is worked out before the models are compared, so 1 + 1 reads the same as 2.
    EXPECT_EQ(&mesh, &MeshOf("{box: [1, 1 + 1, 3]}, {sphere: 1}"));
    for (const char* other : {"{box: [1, 2, 3]}, {sphere: 1, color: black}", "{box: [1, 2, 3]}, {sphere: 1, mirror: x}",
                              "{box: [1, 2, 3], surface: Brick}, {sphere: 1}"}) {
        EXPECT_NE(&mesh, &MeshOf(other)) << other;
    }
}

TEST_F(ModelTest, ACopyKeepsMeshAndProperties) {
    Load("- {name: A, Model: {parts: {sphere: 1}, properties: {_Opacity: 0.5, _Tint: black}}}");
    const Model& copy = *Object("A").Clone().GetComponent<Model>();
    // The pointers must be equal: a copy shares the mesh and does not build its own.
    EXPECT_EQ(copy.GetMesh(), Get<Model>("A").GetMesh());
    EXPECT_EQ(copy.GetPropertyBlock().GetFloat("_Opacity"), 0.5f);
    EXPECT_EQ(copy.PartTint(), Color(0, 0, 0));
}

TEST_F(ModelTest, FaultyPartsAreRefused) {
    // Each row needs only a telling piece of the message. In the nested row, a count of 2000 is
    // accepted at each level, but together they ask for four million boxes, which is caught by the
    // number of corners.
    const std::pair<const char*, const char*> cases[] = {
        {"{box: [1, 1, 1], sphere: 1}", "one shape"},
        {"{extrude: [[0, 0], [1, 1]]}", "three points"},
        {"{extrude: [[0, 0], [1, 1], [1, 0]], depth: -5}", "depth"},
        {"{sphere: 1, mirror: w}", "mirror"},
        {"{sphere: 1, scale: [1, 0, 1]}", "scale"},
        {"{sphere: 1, repeat: {count: 1000000}}", "count"},
        {"{parts: [{box: 1, repeat: {count: 2000}}], repeat: {count: 2000}}", "too many corners"},
        {"{sphere: 1, at: [0, 0, 0], on: [0, 0, 0]}", "not by both"},
    };
    for (const auto& [part, fault] : cases) {
        EXPECT_THAT(LoadError(fmt::format("- Model: {{parts: {}}}", part)), testing::HasSubstr(fault));
    }
}

}  // namespace
}  // namespace engine

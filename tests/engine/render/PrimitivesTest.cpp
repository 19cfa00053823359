#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Primitives.h"
#include "engine/testing/LogCapture.h"

using engine::Mesh;
namespace Primitives = engine::Primitives;
using engine::Vector3;

namespace {

// One row of the shape table. The size is the full extent of the bounds on each axis, not half of
// it.
struct ShapeCase {
    std::string name;
    Mesh mesh;
    int triangles;
    Vector3 size;
};

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Every triangle must face the way its corners' normals point, or back-face culling
// would hide the outside of the shape.
int TrianglesFacingAway(const Mesh& mesh) {
    int wrong = 0;
    const auto& v = mesh.Vertices();
    const auto& i = mesh.Indices();
    // Steps through whole triangles, which relies on the index count being a multiple of three; a
    // mesh given any other count ends up empty.
    for (size_t t = 0; t < i.size(); t += 3) {
        const Vector3 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
        const Vector3 normal = v[i[t]].normal + v[i[t + 1]].normal + v[i[t + 2]].normal;
        // The cross product follows the corner order and the summed normals give the intended
        // outside. For a curved shape the three normals differ, so their sum stands for the whole
        // face. A result of exactly 0 also counts as wrong, which catches triangles squeezed to a
        // line or point.
        if (glm::dot(glm::cross(b - a, c - a), normal) <= 0.0f) ++wrong;
    }
    return wrong;
}

}  // namespace

TEST(PrimitivesTest, ShapesHaveTheirTrianglesBoundsAndOutwardFaces) {
    // Segment counts are multiples of four so that the round shapes reach their full width.
    const ShapeCase cases[] = {
        {"box", Primitives::Box({2.0f, 1.0f, 4.0f}), 12, {2.0f, 1.0f, 4.0f}},
        // Pole rows collapse to one triangle per segment.
        {"sphere", Primitives::Sphere(0.5f, 12, 8), 2 * 12 * 8 - 2 * 12, {1.0f, 1.0f, 1.0f}},
        {"cylinder", Primitives::Cylinder(0.5f, 2.0f, 12), 12 * 2 + 2 * 12, {1.0f, 2.0f, 1.0f}},
        {"capsule", Primitives::Capsule(0.5f, 3.0f, 8, 4), 2 * 8 * 9 - 2 * 8, {1.0f, 3.0f, 1.0f}},
        {"cone", Primitives::Cone(1.0f, 2.0f, 8), 8 + 8, {2.0f, 2.0f, 2.0f}},
        {"plane", Primitives::Plane({4.0f, 2.0f}, 3), 3 * 3 * 2, {4.0f, 0.0f, 2.0f}},
        {"ring", Primitives::Ring(1.0f, 0.25f, 16, 8), 16 * 8 * 2, {2.5f, 0.5f, 2.5f}},
        {"wedge", Primitives::Wedge({1.0f, 2.0f, 3.0f}), 2 + 2 + 2 + 1 + 1, {1.0f, 2.0f, 3.0f}},
    };
    // The expected sizes follow from the arguments. The ring is 2 * (1.0 + 0.25) = 2.5 wide and 2
    // * 0.25 = 0.5 high, and the capsule's 3.0 is its height including the round ends. Its
    // triangle count is 2 * 8 * 9 - 2 * 8 = 128, again less one triangle per segment at each pole.
    for (const ShapeCase& shape : cases) {
        EXPECT_EQ(shape.mesh.TriangleCount(), shape.triangles) << shape.name;
        ExpectNear(shape.mesh.GetBounds().Size(), shape.size, shape.name);
        ExpectNear(shape.mesh.GetBounds().center, Vector3(0.0f), shape.name + " is centred");
        EXPECT_EQ(TrianglesFacingAway(shape.mesh), 0) << shape.name;
        for (const engine::Vertex& vertex : shape.mesh.Vertices()) {
            // An assertion, so the first bad normal ends the test instead of printing a failure
            // for each vertex.
            ASSERT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f) << shape.name;
        }
    }
}

TEST(PrimitivesTest, TooFewSegmentsAreRaisedToAWorkableShape) {
    engine::LogCapture log;  // misuses on purpose
    EXPECT_EQ(Primitives::Cylinder(0.5f, 1.0f, 1).TriangleCount(),
              Primitives::Cylinder(0.5f, 1.0f, 3).TriangleCount());
    EXPECT_GT(Primitives::Sphere(0.5f, 0, 0).TriangleCount(), 0);
    EXPECT_TRUE(log.MisuseReported("Primitives"));
}

TEST(MeshBuilderTest, MergedPartsArePlacedPaintedAndKeepTheirFacing) {
    const Mesh box = Primitives::Box();
    engine::MeshBuilder builder;
    builder.Add(box, engine::MeshBuilder::Placement({0.0f, 2.0f, 0.0f}), {1.0f, 0.0f, 0.0f, 1.0f});
    // A mirrored part must still face outwards.
    builder.Add(
        box,
        engine::MeshBuilder::Placement({3.0f, 0.0f, 0.0f}, engine::math::Identity(), {-1.0f, 1.0f, 1.0f}),
        {0.0f, 0.0f, 1.0f, 1.0f});
    const Mesh merged = builder.Build();

    EXPECT_EQ(builder.PartCount(), 2);
    EXPECT_EQ(merged.TriangleCount(), 2 * box.TriangleCount());
    EXPECT_EQ(merged.VertexCount(), 2 * box.VertexCount());
    // The first box sits at y = 2 and reaches from 1.5 to 2.5; the second sits at x = 3 and
    // reaches from 2.5 to 3.5. Together they run from -0.5 on each axis to 3.5, 2.5 and 0.5.
    ExpectNear(merged.GetBounds().Min(), {-0.5f, -0.5f, -0.5f}, "merged min");
    ExpectNear(merged.GetBounds().Max(), {3.5f, 2.5f, 0.5f}, "merged max");
    // A scale of -1 on one axis reverses the corner order of each triangle. Moving positions and
    // normals alone would leave the second box facing inwards, so the builder has to reverse the
    // order again.
    EXPECT_EQ(TrianglesFacingAway(merged), 0);
    // Parts are appended in the order they were added, so the first vertex belongs to the red box
    // and the last to the blue one.
    EXPECT_EQ(merged.Vertices().front().color, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(merged.Vertices().back().color, engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
}

TEST(MeshTest, BadIndicesLeaveTheMeshEmpty) {
    engine::LogCapture log;  // misuses on purpose
    const std::vector<engine::Vertex> three(3);
    const struct {
        const char* what;
        std::vector<std::uint32_t> indices;
    } cases[] = {{"not in threes", {0, 1}}, {"out of range", {0, 1, 3}}};
    for (const auto& c : cases) {
        const Mesh mesh(three, c.indices);
        EXPECT_EQ(mesh.VertexCount(), 0) << c.what;
        EXPECT_EQ(mesh.TriangleCount(), 0) << c.what;
    }
    EXPECT_TRUE(log.MisuseReported("Mesh"));
}

TEST(MeshTest, BlendShapesMoveVerticesByWeightAndWidenTheBounds) {
    engine::LogCapture log;  // misuses on purpose
    Mesh base = Primitives::Sphere(1.0f, 8, 6);
    Mesh flat = base;
    std::vector<engine::Vertex> squashed = flat.Vertices();
    for (engine::Vertex& vertex : squashed) vertex.position.y *= 0.2f;
    flat.UpdateVertices(squashed);
    ASSERT_EQ(base.AddBlendShapeFrom("deflate", flat), 0);
    EXPECT_EQ(base.GetBlendShapeIndex("deflate"), 0);
    EXPECT_EQ(base.GetBlendShapeIndex("missing"), -1);

    const struct {
        float weight;
        float height;
    } cases[] = {{0.0f, 2.0f}, {50.0f, 1.2f}, {100.0f, 0.4f}};
    Mesh out;
    for (const auto& c : cases) {
        const float weights[] = {c.weight};
        base.Blend(weights, out);
        EXPECT_NEAR(out.GetBounds().Size().y, c.height, 1e-4f) << c.weight;
        EXPECT_EQ(out.TriangleCount(), base.TriangleCount());
    }
    EXPECT_NEAR(base.GetBounds().Size().y, 2.0f, 1e-4f) << "the shared bounds hold the base and every target";
    EXPECT_EQ(base.AddBlendShape("short", {Vector3(0.0f)}, {Vector3(0.0f)}), -1);
    EXPECT_TRUE(log.MisuseReported("Mesh"));
}

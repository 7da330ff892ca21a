/*
 * Tests that PrimitiveBatch turns each Append call into transformed, colour-modulated vertices and
 * a triangle-list index array. A helper appends one call through the identity transform and
 * returns the indices, so table cases can compare strips, fans and indexed draws with the triangle
 * lists they expand to. Further tests check that calls share one vertex array with indices offset
 * by the vertices already held, that Clear empties the batch, and how positions, texture
 * coordinates and colour bytes come out of a transform and the additive flag.
 */
#include "engine/core/math/Transform.h"
#include "engine/graphics/screen/PrimitiveBatch.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Six positions, enough for the largest vertex count used; the index tests depend only on their
// count.
const Vector2f kPositions[6] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {20, 0}, {20, 10}};

// Appends a single call with no texture coordinates or colours and returns the batch's indices; an
// empty index vector goes in as null so the vertices are taken in order.
std::vector<uint32_t> Triangles(int primitive_type, int vertex_count, std::vector<uint16_t> indices = {})
{
    PrimitiveBatch batch;
    batch.Append(Transform::Get_Identity(), kPositions, nullptr, nullptr, vertex_count,
                 indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()), primitive_type, false);
    return batch.Get_Indices();
}

// Copies the four colour bytes out as ints so a std::array can be compared and printed as numbers.
std::array<int, 4> Bytes(const PrimitiveBatch::Vertex& vertex)
{
    return {vertex.color[0], vertex.color[1], vertex.color[2], vertex.color[3]};
}

} // namespace

TEST(PrimitiveBatchTest, StripsAndFansBecomeTriangleLists)
{
    struct Case
    {
        const char* name;
        int primitive_type;
        int vertex_count;
        std::vector<uint16_t> indices;
        std::vector<uint32_t> triangles;
    };
    // A strip of n vertices gives (i, i+1, i+2) for each i up to n-3, a fan gives (0, i+1, i+2);
    // with indices the same patterns run over the index array, so the fan 3,0,1,2 gives 3,0,1 and
    // 3,1,2. Fewer than three vertices or an unknown type give no triangles.
    const Case cases[] = {
        {"list", TRIANGLE_LIST, 6, {}, {0, 1, 2, 3, 4, 5}},
        {"list with a partial triangle left over", TRIANGLE_LIST, 5, {}, {0, 1, 2}},
        {"strip", TRIANGLE_STRIP, 5, {}, {0, 1, 2, 1, 2, 3, 2, 3, 4}},
        {"fan", TRIANGLE_FAN, 5, {}, {0, 1, 2, 0, 2, 3, 0, 3, 4}},
        {"indexed list", TRIANGLE_LIST, 6, {5, 0, 3, 1, 1, 2}, {5, 0, 3, 1, 1, 2}},
        {"indexed strip", TRIANGLE_STRIP, 6, {4, 1, 5, 2}, {4, 1, 5, 1, 5, 2}},
        {"indexed fan", TRIANGLE_FAN, 6, {3, 0, 1, 2}, {3, 0, 1, 3, 1, 2}},
        {"two vertices", TRIANGLE_FAN, 2, {}, {}},
        {"an index past the vertices drops its triangle", TRIANGLE_LIST, 4, {0, 1, 2, 0, 2, 4}, {0, 1, 2}},
        {"unknown primitive type", 7, 6, {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Triangles(c.primitive_type, c.vertex_count, c.indices), c.triangles) << c.name;
}

TEST(PrimitiveBatchTest, CallsShareOneArrayWithTheirIndicesShifted)
{
    PrimitiveBatch batch;
    // A fan of four vertices: triangles 0,1,2 and 0,2,3 over vertices 0..3.
    batch.Append(Transform::Get_Identity(), kPositions, nullptr, nullptr, 4, nullptr, 0, TRIANGLE_FAN, false);
    // A call that draws nothing leaves nothing behind.
    batch.Append(Transform::Get_Identity(), kPositions, nullptr, nullptr, 2, nullptr, 0, TRIANGLE_FAN, false);
    // The list's three vertices go after the four already held, so its indices 0,1,2 become 4,5,6;
    // the two-vertex fan added none, leaving seven vertices.
    batch.Append(Transform::Get_Identity(), kPositions, nullptr, nullptr, 3, nullptr, 0, TRIANGLE_LIST, false);
    EXPECT_EQ(batch.Get_Vertices().size(), 7u);
    EXPECT_EQ(batch.Get_Indices(), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6}));
    batch.Clear();
    EXPECT_TRUE(batch.Is_Empty());
    EXPECT_TRUE(batch.Get_Vertices().empty());
}

TEST(PrimitiveBatchTest, PositionsGoThroughTheTransformAndColoursAreModulated)
{
    // Scale, then rotate, then move; the positions below expect them applied in that order.
    Transform transform;
    transform.Scale(2.0f, 3.0f);
    transform.Rotate(90.0f);
    transform.Move(100.0f, 50.0f);
    transform.Modulate_Color(Color(1.0f, 0.5f, 0.25f, 0.8f));
    const Vector2f positions[3] = {{0, 0}, {10, 0}, {0, 10}};
    const Vector2f uv[3] = {{0.25f, 0.5f}, {1, 0}, {0, 1}};
    const Color colors[3] = {{1, 1, 1, 1}, {0.5f, 1, 1, 0.5f}, {2, -1, 1, 1}};
    PrimitiveBatch batch;
    batch.Append(transform, positions, uv, colors, 3, nullptr, 0, TRIANGLE_LIST, false);

    const auto& v = batch.Get_Vertices();
    ASSERT_EQ(v.size(), 3u);
    // (10, 0) scaled to (20, 0), turned to (0, 20), moved.
    EXPECT_NEAR(v[1].x, 100.0f, 1e-4f);
    EXPECT_NEAR(v[1].y, 70.0f, 1e-4f);
    // (0, 10) scaled to (0, 30), turned to (-30, 0), moved.
    EXPECT_NEAR(v[2].x, 70.0f, 1e-4f);
    EXPECT_NEAR(v[2].y, 50.0f, 1e-4f);
    EXPECT_FLOAT_EQ(v[0].u, 0.25f);
    EXPECT_FLOAT_EQ(v[0].v, 0.5f);
    // Each byte is the transform colour times the vertex colour times 255, rounded: white gives
    // 255, 127.5 to 128, 63.75 to 64 and 204; v[1] halves red and alpha, so 128 and 0.4 * 255 =
    // 102.
    EXPECT_EQ(Bytes(v[0]), (std::array<int, 4>{255, 128, 64, 204}));
    EXPECT_EQ(Bytes(v[1]), (std::array<int, 4>{128, 128, 64, 102}));
    // Out-of-range products are clamped, not wrapped.
    EXPECT_EQ(Bytes(v[2]), (std::array<int, 4>{255, 0, 64, 204}));
}

TEST(PrimitiveBatchTest, AdditiveColoursAreMultipliedByTheirAlpha)
{
    Transform transform;
    transform.Modulate_Color(Color(0.8f, 0.4f, 1.0f, 0.5f));
    PrimitiveBatch batch;
    batch.Append(transform, kPositions, nullptr, nullptr, 3, nullptr, 0, TRIANGLE_LIST, true);
    // Every channel, alpha included, is multiplied by the alpha 0.5: 0.8 * 0.5 * 255 = 102, 0.4
    // gives 51, 1.0 gives 127.5 rounded to 128, and 0.5 * 0.5 * 255 = 63.75 rounded to 64.
    EXPECT_EQ(Bytes(batch.Get_Vertices()[0]), (std::array<int, 4>{102, 51, 128, 64}));
}

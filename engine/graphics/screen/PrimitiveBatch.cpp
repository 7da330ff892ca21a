/*
 * Flattens each draw call into the shared vertex array and 32-bit index array. Append transforms
 * and tints the new vertices after those already batched, and expands the primitive into triangle
 * index triples through Add_Triangle. Clear empties both arrays once the renderer has sent them.
 */
#include "engine/graphics/screen/PrimitiveBatch.h"
#include "engine/core/math/Transform.h"

#include <algorithm>
#include <cmath>

namespace {

uint8_t To_Byte(float channel)
{
    // NaN fails both comparisons and lands on 0.
    if (!(channel > 0.0f))
        return 0;
    if (channel >= 1.0f)
        return 255;
    // Rounds to nearest: 0.5 gives 127.5, stored as 128.
    return static_cast<uint8_t>(std::lround(channel * 255.0f));
}

} // namespace

void PrimitiveBatch::Append(const Transform& transform, const Vector2f* positions, const Vector2f* texture_coordinates,
                            const Color* colors, int vertex_count, const uint16_t* indices, int index_count,
                            int primitive_type, bool additive)
{
    if (vertex_count <= 0 || !positions)
        return;
    // This call's indices are offset by the number of vertices already batched.
    const uint32_t base = static_cast<uint32_t>(mVertices.size());
    const Matrix3f& m = transform.Get_Matrix();
    const Color& tint = transform.Get_Color();
    mVertices.resize(base + vertex_count);
    for (int i = 0; i < vertex_count; ++i) {
        Vertex& out = mVertices[base + i];
        const Vector2f& p = positions[i];
        // Row-vector convention: the point times the matrix, with m20 and m21 as the translation.
        out.x = p.x * m.m00 + p.y * m.m10 + m.m20;
        out.y = p.x * m.m01 + p.y * m.m11 + m.m21;
        out.u = texture_coordinates ? texture_coordinates[i].x : 0.0f;
        out.v = texture_coordinates ? texture_coordinates[i].y : 0.0f;
        Color c = colors ? colors[i] * tint : tint;
        // Premultiplies the colour by its own alpha for additive blending.
        if (additive)
            c *= c.a;
        out.color[0] = To_Byte(c.r);
        out.color[1] = To_Byte(c.g);
        out.color[2] = To_Byte(c.b);
        out.color[3] = To_Byte(c.a);
    }

    const size_t first_index = mIndices.size();
    // Without indices, index_count is ignored and vertex_count is used instead.
    const int count = indices ? index_count : vertex_count;
    auto at = [indices](int i) { return indices ? static_cast<int>(indices[i]) : i; };
    switch (primitive_type) {
    case TRIANGLE_LIST:
        for (int i = 0; i + 2 < count; i += 3)
            Add_Triangle(base, vertex_count, at(i), at(i + 1), at(i + 2));
        break;
    case TRIANGLE_STRIP:
        // Each window of three consecutive vertices is one triangle: 5 vertices give (0,1,2),
        // (1,2,3) and (2,3,4).
        for (int i = 0; i + 2 < count; ++i)
            Add_Triangle(base, vertex_count, at(i), at(i + 1), at(i + 2));
        break;
    case TRIANGLE_FAN:
        // Every triangle shares the first vertex: a four-vertex fan gives (0,1,2) and (0,2,3).
        for (int j = 1; j + 1 < count; ++j)
            Add_Triangle(base, vertex_count, at(0), at(j), at(j + 1));
        break;
    default:
        break;
    }
    // Nothing to draw: the vertices need not wait in the batch.
    if (mIndices.size() == first_index)
        mVertices.resize(base);
}

void PrimitiveBatch::Add_Triangle(uint32_t base, int vertex_count, int a, int b, int c)
{
    // A bad index would make the renderer read past the caller's arrays.
    if (std::max({a, b, c}) >= vertex_count)
        return;
    mIndices.push_back(base + a);
    mIndices.push_back(base + b);
    mIndices.push_back(base + c);
}

void PrimitiveBatch::Clear()
{
    mVertices.clear();
    mIndices.clear();
}

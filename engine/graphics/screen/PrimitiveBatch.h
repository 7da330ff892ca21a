#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"

#include <cstdint>
#include <vector>

class Transform;

enum PrimitiveType
{
    TRIANGLE_LIST = 0,
    TRIANGLE_STRIP = 1,
    TRIANGLE_FAN = 2,
};

// Triangles that share one render state (texture, blending), collected from
// many draw calls so the renderer can send them in a single call. Positions
// are already mapped through each call's transform and colours already
// multiplied by its colour; strips and fans are turned into plain triangles.
class PrimitiveBatch
{
public:
    // One vertex as the renderer sends it; the colour's bytes are r, g, b, a
    // in memory order.
    struct Vertex
    {
        float x, y;
        float u, v;
        uint8_t color[4];
    };

    // Appends one call. Positions are mapped by the transform's matrix; each
    // colour (white where `colors` is null) is multiplied by the transform's
    // colour, and for additive calls r, g, b and a by that product's alpha.
    // Without `indices` the vertices are taken in order. Triangles that name
    // a vertex beyond `vertex_count` are left out.
    void Append(const Transform& transform, const Vector2f* positions, const Vector2f* texture_coordinates,
                const Color* colors, int vertex_count, const uint16_t* indices, int index_count, int primitive_type,
                bool additive);

    bool Is_Empty() const { return mIndices.empty(); }
    void Clear();

    const std::vector<Vertex>& Get_Vertices() const { return mVertices; }
    const std::vector<uint32_t>& Get_Indices() const { return mIndices; }

private:
    void Add_Triangle(uint32_t base, int vertex_count, int a, int b, int c);

    std::vector<Vertex> mVertices;
    std::vector<uint32_t> mIndices;
};

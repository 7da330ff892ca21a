#pragma once

#include "engine/core/math/Vector2.h"

#include <algorithm>
#include <limits>

// Integer rectangle by its corners, (x1, y1) top left: clip rectangles and
// widget areas.
struct Box2i
{
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    Box2i() = default;
    Box2i(int x1_, int y1_, int x2_, int y2_) : x1(x1_), y1(y1_), x2(x2_), y2(y2_) {}

    // The right and bottom edges lie outside, so boxes that share an edge
    // never both claim a pixel.
    bool Contains(int x, int y) const { return x1 <= x && x < x2 && y1 <= y && y < y2; }
    bool Contains(const Vector2i& p) const { return Contains(p.x, p.y); }
};

// Float bounding box. Unlike Box2i, its edges belong to it.
struct Box2f
{
    Vector2f min;
    Vector2f max;

    Box2f() = default;
    Box2f(float minX, float minY, float maxX, float maxY) : min(minX, minY), max(maxX, maxY) {}
    Box2f(const Vector2f& min_, const Vector2f& max_) : min(min_), max(max_) {}

    // An inside-out box, so that the first Expand sets both corners.
    void Clear()
    {
        const float inf = std::numeric_limits<float>::infinity();
        min = Vector2f(inf, inf);
        max = Vector2f(-inf, -inf);
    }

    void Set(const Vector2f& min_, const Vector2f& max_)
    {
        min = min_;
        max = max_;
    }

    bool Intersection(const Vector2f& p) const
    {
        return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y;
    }

    // Touching boxes count as intersecting.
    bool Intersection(const Box2f& b) const
    {
        return !(min.x > b.max.x || b.min.x > max.x || min.y > b.max.y || b.min.y > max.y);
    }

    void Expand(const Vector2f& p)
    {
        min.x = std::min(min.x, p.x);
        min.y = std::min(min.y, p.y);
        max.x = std::max(max.x, p.x);
        max.y = std::max(max.y, p.y);
    }

    // Corner by corner, so expanding by a cleared box changes nothing.
    void Expand(const Box2f& b)
    {
        min.x = std::min(min.x, b.min.x);
        min.y = std::min(min.y, b.min.y);
        max.x = std::max(max.x, b.max.x);
        max.y = std::max(max.y, b.max.y);
    }

    Box2f& operator+=(const Vector2f& v) { min += v; max += v; return *this; }
    Box2f& operator-=(const Vector2f& v) { min -= v; max -= v; return *this; }
    Box2f operator*(float s) const { return {min * s, max * s}; }
    Box2f& operator*=(float s) { min *= s; max *= s; return *this; }
};

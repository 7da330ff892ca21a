#pragma once

#include "engine/core/archive/Archive.h"

struct Vector2i;
struct Vector2f;
struct Vector3f;
struct Box2i;
struct Box2f;
struct Color;
struct Matrix2f;
struct Matrix3f;
class Transform;

// The math value types in an archive: field by field through the number
// operations, no header or padding, so `archive & position & box` works
// like any other field.
Archive& operator&(Archive& archive, Vector2i& value); // int x, y
Archive& operator&(Archive& archive, Box2i& value);    // int x1, y1, x2, y2
Archive& operator&(Archive& archive, Vector2f& value); // float x, y
Archive& operator&(Archive& archive, Vector3f& value); // float x, y, z
Archive& operator&(Archive& archive, Box2f& value);    // float min.x, min.y, max.x, max.y
Archive& operator&(Archive& archive, Color& value);    // float r, g, b, a
Archive& operator&(Archive& archive, Matrix2f& value); // float m00, m01, m10, m11
Archive& operator&(Archive& archive, Matrix3f& value); // float m00 ... m22, row by row
// The colour, then the int type, then the matrix: saves have always had the
// colour first.
Archive& operator&(Archive& archive, Transform& value);

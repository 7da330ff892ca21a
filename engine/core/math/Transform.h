#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix3.h"
#include "engine/core/math/Vector2.h"

// How a sprite is drawn: a 2D affine map (3x3, row vectors), a colour to
// modulate with, and a record of which operations went in, so renderers can
// take shortcuts (no blending unless TRANSPARENCY is set, and so on).
//
// Every operation applies after everything already in the transform, in
// output space: Rotate(90) then Move(10, 0) turns first and moves last.
class Transform
{
public:
    enum Type : int {
        MOVE = 0x001,
        HORIZONTAL_MIRROR = 0x002,
        VERTICAL_MIRROR = 0x004,
        ROTATE = 0x010,
        SCALE = 0x020,
        SHEAR = 0x040,
        COLOR = 0x100,
        TRANSPARENCY = 0x200,
    };

    Transform() { Set_Identity(); }

    static const Transform& Get_Identity();

    void Set_Identity();
    void Reset() { Set_Identity(); }

    // True when every bit of the argument has been recorded.
    bool Is(int type) const { return (mType & type) == type; }

    int& Get_Type() { return mType; }
    int Get_Type() const { return mType; }
    Color& Get_Color() { return mColor; }
    const Color& Get_Color() const { return mColor; }
    Matrix3f& Get_Matrix() { return mMatrix; }
    const Matrix3f& Get_Matrix() const { return mMatrix; }

    void Move(float x, float y);
    void Move(const Vector2f& v) { Move(v.x, v.y); }
    // Degrees; (1, 0) turns towards (0, 1).
    void Rotate(float angle);
    void Scale(float x, float y);
    void Scale(const Vector2f& v) { Scale(v.x, v.y); }
    void Scale(float xy) { Scale(xy, xy); }
    void Shear(float x, float y);
    void Shear(const Vector2f& v) { Shear(v.x, v.y); }
    // Negates x.
    void Horizontal_Mirror();
    // Negates y.
    void Vertical_Mirror();

    void Modulate_Color(const Color& color);
    void Modulate_Color(float r, float g, float b, float a) { Modulate_Color(Color(r, g, b, a)); }
    // Tints r, g and b but records no bit: a renderer that trusts the bits
    // skips the colour unless another operation has set COLOR.
    void Modulate_Color(float r, float g, float b);
    void Modulate_Transparency(float alpha);

    // Maps the point in place.
    void Apply(float& x, float& y) const;

    // a * b applies a first and then b.
    Transform operator*(const Transform& t) const;
    Transform& operator*=(const Transform& t) { return *this = *this * t; }

private:
    // Kept in this order: the archive stores them so.
    int mType;
    Color mColor;
    Matrix3f mMatrix;
};

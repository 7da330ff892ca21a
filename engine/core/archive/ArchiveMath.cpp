/*
 * Serializes the math value types field by field in the order shown, so each function's order is
 * the file layout and must not change for existing saves to load. Box2f goes through the Vector2f
 * overload twice. Transform goes through its getters, which must yield modifiable references,
 * since operator& binds non-const ones.
 */
#include "engine/core/archive/ArchiveMath.h"

#include "engine/core/math/Box2.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix2.h"
#include "engine/core/math/Matrix3.h"
#include "engine/core/math/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

Archive& operator&(Archive& archive, Vector2i& value)
{
    return archive & value.x & value.y;
}

Archive& operator&(Archive& archive, Box2i& value)
{
    return archive & value.x1 & value.y1 & value.x2 & value.y2;
}

Archive& operator&(Archive& archive, Vector2f& value)
{
    return archive & value.x & value.y;
}

Archive& operator&(Archive& archive, Vector3f& value)
{
    return archive & value.x & value.y & value.z;
}

Archive& operator&(Archive& archive, Box2f& value)
{
    return archive & value.min & value.max;
}

Archive& operator&(Archive& archive, Color& value)
{
    return archive & value.r & value.g & value.b & value.a;
}

Archive& operator&(Archive& archive, Matrix2f& value)
{
    return archive & value.m00 & value.m01 & value.m10 & value.m11;
}

Archive& operator&(Archive& archive, Matrix3f& value)
{
    return archive & value.m00 & value.m01 & value.m02
                   & value.m10 & value.m11 & value.m12
                   & value.m20 & value.m21 & value.m22;
}

Archive& operator&(Archive& archive, Transform& value)
{
    return archive & value.Get_Color() & value.Get_Type() & value.Get_Matrix();
}

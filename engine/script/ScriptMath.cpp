// The math functions and value types: vectors, boxes, matrices, colours,
// transforms and the weighted integer picker.

#include "engine/core/math/Box2.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/IntRateDistributor.h"
#include "engine/core/math/Matrix2.h"
#include "engine/core/math/Matrix3.h"
#include "engine/core/math/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/script/ScriptBindings.h"

#include <cmath>
#include <cstddef>

using namespace AngelScript;
using Script::TypeRegistrar;

namespace {

// Registers T as a plain value type that the engine may copy as raw memory. asGetTypeTraits<T>()
// derives the C++ type's constructor and assignment flags, and the caller's flags add an ALLINTS
// or ALLFLOATS hint so that native calls can pass and return T by value. The default constructor
// is registered with the object pointer passed last.
template <class T>
void Value_Type(asIScriptEngine& engine, const char* name, asDWORD flags)
{
    Script::Check(engine.RegisterObjectType(name, sizeof(T), asOBJ_VALUE | asOBJ_POD | asGetTypeTraits<T>() | flags),
                  name);
    TypeRegistrar type(engine, name);
    type.Behaviour(asBEHAVE_CONSTRUCT, "void f()", asFUNCTION(Script::Construct<T>), asCALL_CDECL_OBJLAST);
}

template <class T>
void Copy_Constructor(asIScriptEngine& engine, const char* name)
{
    // For "Box2i" this builds "void f(const Box2i &in)".
    const std::string declaration = std::string("void f(const ") + name + " &in)";
    TypeRegistrar(engine, name).Behaviour(asBEHAVE_CONSTRUCT, declaration.c_str(),
                                          asFUNCTION(Script::Copy_Construct<T>), asCALL_CDECL_OBJLAST);
}

// std::modf splits off the integral part, which is discarded, and keeps the sign on the fraction:
// 2.75 gives 0.75, and -2.75 gives -0.75.
float Fraction(float value)
{
    float whole = 0.0f;
    return std::modf(value, &whole);
}

void Register_Vector2i(asIScriptEngine& engine)
{
    Value_Type<Vector2i>(engine, "Vector2i", asOBJ_APP_CLASS_ALLINTS);
    Copy_Constructor<Vector2i>(engine, "Vector2i");
    TypeRegistrar t(engine, "Vector2i");
    // The unary plus turns the captureless lambda into a plain function pointer for asFunctionPtr.
    // The lambda builds the vector by placement new in the memory the engine provides.
    t.Behaviour(asBEHAVE_CONSTRUCT, "void f(int, int)",
                asFunctionPtr(+[](int x, int y, Vector2i* self) { new (self) Vector2i(x, y); }), asCALL_CDECL_OBJLAST);
    // The field offsets let scripts read and write x and y directly in the C++ object.
    t.Property("int x", offsetof(Vector2i, x));
    t.Property("int y", offsetof(Vector2i, y));
    // Each method lambda takes the object pointer as its first parameter; the const ones take a
    // const pointer to match the declaration's const.
    t.Function("Vector2i opAdd(const Vector2i &in) const",
               asFunctionPtr(+[](const Vector2i* a, const Vector2i& b) { return *a + b; }));
    t.Function("Vector2i opSub(const Vector2i &in) const",
               asFunctionPtr(+[](const Vector2i* a, const Vector2i& b) { return *a - b; }));
    // The compound assignments return a reference to the left operand, so a script can chain them
    // like the C++ operators.
    t.Function("Vector2i& opAddAssign(const Vector2i &in)",
               asFunctionPtr(+[](Vector2i* a, const Vector2i& b) -> Vector2i& { return *a += b; }));
    t.Function("Vector2i& opSubAssign(const Vector2i &in)",
               asFunctionPtr(+[](Vector2i* a, const Vector2i& b) -> Vector2i& { return *a -= b; }));
    // Only equality is bound; with no opCmp, scripts cannot order these vectors.
    t.Function("bool opEquals(const Vector2i &in) const",
               asFunctionPtr(+[](const Vector2i* a, const Vector2i& b) { return *a == b; }));
}

// The operations Vector2f and Vector3f share.
template <class V>
void Register_Float_Vector(TypeRegistrar& t, const std::string& n)
{
    // Builds a declaration by replacing each "$" with the type's name: with n "Vector3f", "$
    // opAdd(const $ &in) const" becomes "Vector3f opAdd(const Vector3f &in) const". The returned
    // pointer points into a thread_local buffer that the next call overwrites, so each result must
    // be used before d is called again, as each single statement below does.
    auto d = [&n](const char* pattern) {
        // "$" stands for the type's name.
        static thread_local std::string text;
        text.clear();
        for (const char* c = pattern; *c; ++c)
            if (*c == '$')
                text += n;
            else
                text += *c;
        return text.c_str();
    };
    t.Function(d("bool opEquals(const $ &in) const"), asFunctionPtr(+[](const V* a, const V& b) { return *a == b; }));
    t.Function(d("$& opAddAssign(const $ &in)"), asFunctionPtr(+[](V* a, const V& b) -> V& { return *a += b; }));
    t.Function(d("$& opSubAssign(const $ &in)"), asFunctionPtr(+[](V* a, const V& b) -> V& { return *a -= b; }));
    t.Function(d("$& opMulAssign(float)"), asFunctionPtr(+[](V* a, float s) -> V& { return *a *= s; }));
    t.Function(d("$& opDivAssign(float)"), asFunctionPtr(+[](V* a, float s) -> V& { return *a /= s; }));
    t.Function(d("$ opNeg() const"), asFunctionPtr(+[](const V* a) { return -*a; }));
    t.Function(d("$ opAdd(const $ &in) const"), asFunctionPtr(+[](const V* a, const V& b) { return *a + b; }));
    t.Function(d("$ opSub(const $ &in) const"), asFunctionPtr(+[](const V* a, const V& b) { return *a - b; }));
    t.Function(d("$ opMul(float) const"), asFunctionPtr(+[](const V* a, float s) { return *a * s; }));
    // opMul_r makes "2.0f * v" compile as well as "v * 2.0f"; both give the same product.
    t.Function(d("$ opMul_r(float) const"), asFunctionPtr(+[](const V* a, float s) { return *a * s; }));
    t.Function(d("$ opDiv(float) const"), asFunctionPtr(+[](const V* a, float s) { return *a / s; }));
    t.Function(d("float Dot(const $ &in) const"), asFunctionPtr(+[](const V* a, const V& b) { return a->Dot(b); }));
    // Declarations that do not contain the type's name are passed as they are, without d.
    t.Function("float Length() const", asFunctionPtr(+[](const V* a) { return a->Length(); }));
    t.Function("float Square_Length() const", asFunctionPtr(+[](const V* a) { return a->Square_Length(); }));
    t.Function("float Normalize()", asFunctionPtr(+[](V* a) { return a->Normalize(); }));
}

void Register_Vector2f(asIScriptEngine& engine)
{
    Value_Type<Vector2f>(engine, "Vector2f", asOBJ_APP_CLASS_ALLFLOATS);
    Copy_Constructor<Vector2f>(engine, "Vector2f");
    TypeRegistrar t(engine, "Vector2f");
    t.Behaviour(asBEHAVE_CONSTRUCT, "void f(float, float)",
                asFunctionPtr(+[](float x, float y, Vector2f* self) { new (self) Vector2f(x, y); }),
                asCALL_CDECL_OBJLAST);
    t.Property("float x", offsetof(Vector2f, x));
    t.Property("float y", offsetof(Vector2f, y));
    // The shared operations are added after the fields, on the same registrar.
    Register_Float_Vector<Vector2f>(t, "Vector2f");
    t.Function("Vector2f Module(const Vector2f &in) const",
               asFunctionPtr(+[](const Vector2f* a, const Vector2f& b) { return a->Module(b); }));
    t.Function("Vector2f Tangent() const", asFunctionPtr(+[](const Vector2f* a) { return a->Tangent(); }));
    t.Function("float Angle() const", asFunctionPtr(+[](const Vector2f* a) { return a->Angle(); }));
    t.Function("Vector2f Projection(const Vector2f &in) const",
               asFunctionPtr(+[](const Vector2f* a, const Vector2f& b) { return a->Projection(b); }));
    // asFUNCTIONPR picks the C++ overload by its exact signature. In scripts the two Cross
    // functions are told apart by their argument types: two Vector2f give a float, and two
    // Vector3f give a Vector3f.
    Script::Global_Function(engine, "float Cross(const Vector2f &in, const Vector2f &in)",
                            asFUNCTIONPR(Cross, (const Vector2f&, const Vector2f&), float));
}

void Register_Vector3f(asIScriptEngine& engine)
{
    Value_Type<Vector3f>(engine, "Vector3f", asOBJ_APP_CLASS_ALLFLOATS);
    Copy_Constructor<Vector3f>(engine, "Vector3f");
    TypeRegistrar t(engine, "Vector3f");
    t.Behaviour(asBEHAVE_CONSTRUCT, "void f(float, float, float)",
                asFunctionPtr(+[](float x, float y, float z, Vector3f* self) { new (self) Vector3f(x, y, z); }),
                asCALL_CDECL_OBJLAST);
    t.Property("float x", offsetof(Vector3f, x));
    t.Property("float y", offsetof(Vector3f, y));
    t.Property("float z", offsetof(Vector3f, z));
    Register_Float_Vector<Vector3f>(t, "Vector3f");
    Script::Global_Function(engine, "Vector3f Cross(const Vector3f &in, const Vector3f &in)",
                            asFUNCTIONPR(Cross, (const Vector3f&, const Vector3f&), Vector3f));
}

void Register_Boxes(asIScriptEngine& engine)
{
    Value_Type<Box2i>(engine, "Box2i", asOBJ_APP_CLASS_ALLINTS);
    Copy_Constructor<Box2i>(engine, "Box2i");
    {
        TypeRegistrar t(engine, "Box2i");
        t.Behaviour(asBEHAVE_CONSTRUCT, "void f(int, int, int, int)",
                    asFunctionPtr(+[](int x1, int y1, int x2, int y2, Box2i* self) { new (self) Box2i(x1, y1, x2, y2); }),
                    asCALL_CDECL_OBJLAST);
        t.Property("int x1", offsetof(Box2i, x1));
        t.Property("int y1", offsetof(Box2i, y1));
        t.Property("int x2", offsetof(Box2i, x2));
        t.Property("int y2", offsetof(Box2i, y2));
    }

    Value_Type<Box2f>(engine, "Box2f", asOBJ_APP_CLASS_ALLFLOATS);
    Copy_Constructor<Box2f>(engine, "Box2f");
    TypeRegistrar t(engine, "Box2f");
    t.Behaviour(asBEHAVE_CONSTRUCT, "void f(float, float, float, float)",
                asFunctionPtr(+[](float a, float b, float c, float d, Box2f* self) { new (self) Box2f(a, b, c, d); }),
                asCALL_CDECL_OBJLAST);
    // A second constructor builds the box from its two corner vectors.
    t.Behaviour(asBEHAVE_CONSTRUCT, "void f(const Vector2f &in, const Vector2f &in)",
                asFunctionPtr(+[](const Vector2f& min, const Vector2f& max, Box2f* self) { new (self) Box2f(min, max); }),
                asCALL_CDECL_OBJLAST);
    // The corners are Vector2f fields embedded in the box, which is why Register_Math_Types
    // registers Vector2f before the boxes.
    t.Property("Vector2f min", offsetof(Box2f, min));
    t.Property("Vector2f max", offsetof(Box2f, max));
    // Adding or subtracting a vector moves the whole box by that vector.
    t.Function("Box2f& opAddAssign(const Vector2f &in)",
               asFunctionPtr(+[](Box2f* b, const Vector2f& v) -> Box2f& { return *b += v; }));
    t.Function("Box2f& opSubAssign(const Vector2f &in)",
               asFunctionPtr(+[](Box2f* b, const Vector2f& v) -> Box2f& { return *b -= v; }));
    t.Function("Box2f& opMulAssign(float)", asFunctionPtr(+[](Box2f* b, float s) -> Box2f& { return *b *= s; }));
    t.Function("Box2f opMul(float) const", asFunctionPtr(+[](const Box2f* b, float s) { return *b * s; }));
    t.Function("void Clear()", asFunctionPtr(+[](Box2f* b) { b->Clear(); }));
    t.Function("void Set(const Vector2f &in, const Vector2f &in)",
               asFunctionPtr(+[](Box2f* b, const Vector2f& min, const Vector2f& max) { b->Set(min, max); }));
    // Two overloads, chosen by argument type: one tests a point and one tests another box.
    t.Function("bool Intersection(const Vector2f &in) const",
               asFunctionPtr(+[](const Box2f* b, const Vector2f& p) { return b->Intersection(p); }));
    t.Function("bool Intersection(const Box2f &in) const",
               asFunctionPtr(+[](const Box2f* b, const Box2f& o) { return b->Intersection(o); }));
    t.Function("void Expand(const Vector2f &in)", asFunctionPtr(+[](Box2f* b, const Vector2f& p) { b->Expand(p); }));
    t.Function("void Expand(const Box2f &in)", asFunctionPtr(+[](Box2f* b, const Box2f& o) { b->Expand(o); }));
}

// A copy of the identity each time: the script gets a reference it may
// change without touching the engine's own.
Matrix2f& Matrix2f_Identity()
{
    // One buffer per thread, reset to the identity on every call, so a change a script made
    // through an earlier reference does not carry over.
    static thread_local Matrix2f identity;
    identity = Get_Matrix2fIdentity();
    return identity;
}

void Register_Matrix2f(asIScriptEngine& engine)
{
    using M = Matrix2f;
    Value_Type<M>(engine, "Matrix2f", asOBJ_APP_CLASS_ALLFLOATS);
    Copy_Constructor<M>(engine, "Matrix2f");
    TypeRegistrar t(engine, "Matrix2f");
    t.Property("float m00", offsetof(M, m00));
    t.Property("float m01", offsetof(M, m01));
    t.Property("float m10", offsetof(M, m10));
    t.Property("float m11", offsetof(M, m11));
    t.Function("Vector2f opMul(const Vector2f &in) const",
               asFunctionPtr(+[](const M* m, const Vector2f& v) { return *m * v; }));
    t.Function("Matrix2f opMul(float) const", asFunctionPtr(+[](const M* m, float s) { return *m * s; }));
    t.Function("Matrix2f opMul(const Matrix2f &in) const", asFunctionPtr(+[](const M* m, const M& b) { return *m * b; }));
    t.Function("Matrix2f& opMulAssign(float)", asFunctionPtr(+[](M* m, float s) -> M& { return *m *= s; }));
    t.Function("Matrix2f& opMulAssign(const Matrix2f &in)",
               asFunctionPtr(+[](M* m, const M& b) -> M& { return *m *= b; }));
    t.Function("Matrix2f Transposed() const", asFunctionPtr(+[](const M* m) { return m->Transposed(); }));
    t.Function("float Determinant() const", asFunctionPtr(+[](const M* m) { return m->Determinant(); }));
    t.Function("Matrix2f Inverse() const", asFunctionPtr(+[](const M* m) { return m->Inverse(); }));
    t.Function("void Set_Null()", asFunctionPtr(+[](M* m) { m->Set_Null(); }));
    t.Function("void Set_Identity()", asFunctionPtr(+[](M* m) { m->Set_Identity(); }));
    t.Function("void Set_Rotation(float)", asFunctionPtr(+[](M* m, float a) { m->Set_Rotation(a); }));
    t.Function("void Set_Scale(float, float)", asFunctionPtr(+[](M* m, float x, float y) { m->Set_Scale(x, y); }));
    t.Function("void Scale(float, float)", asFunctionPtr(+[](M* m, float x, float y) { m->Scale(x, y); }));
    t.Function("void Scale(const Vector2f &in)", asFunctionPtr(+[](M* m, const Vector2f& v) { m->Scale(v); }));
    // The script declaration returns a reference, matching the C++ function's Matrix2f&.
    Script::Global_Function(engine, "Matrix2f& Get_Matrix2fIdentity()", asFUNCTION(Matrix2f_Identity));
}

void Register_Matrix3f(asIScriptEngine& engine)
{
    using M = Matrix3f;
    Value_Type<M>(engine, "Matrix3f", asOBJ_APP_CLASS_ALLFLOATS);
    Copy_Constructor<M>(engine, "Matrix3f");
    TypeRegistrar t(engine, "Matrix3f");
    t.Behaviour(asBEHAVE_CONSTRUCT, "void f(const Vector3f &in, const Vector3f &in, const Vector3f &in)",
                asFunctionPtr(+[](const Vector3f& a, const Vector3f& b, const Vector3f& c, M* self) {
                    new (self) M(a, b, c);
                }),
                asCALL_CDECL_OBJLAST);
    // The nine names are in the same order as the matrix's floats in memory.
    static const char* const names[] = {"float m00", "float m01", "float m02", "float m10", "float m11",
                                        "float m12", "float m20", "float m21", "float m22"};
    for (int i = 0; i < 9; ++i)
        t.Property(names[i], static_cast<int>(offsetof(M, m00) + i * sizeof(float)));
    // Two opMul overloads, chosen by argument type: a Vector2f argument gives a Vector2f and a
    // Vector3f argument gives a Vector3f.
    t.Function("Vector2f opMul(const Vector2f &in) const",
               asFunctionPtr(+[](const M* m, const Vector2f& v) { return *m * v; }));
    t.Function("Vector3f opMul(const Vector3f &in) const",
               asFunctionPtr(+[](const M* m, const Vector3f& v) { return *m * v; }));
    t.Function("Matrix3f opMul(float) const", asFunctionPtr(+[](const M* m, float s) { return *m * s; }));
    t.Function("Matrix3f opMul(const Matrix3f &in) const", asFunctionPtr(+[](const M* m, const M& b) { return *m * b; }));
    t.Function("Matrix3f& opMulAssign(float)", asFunctionPtr(+[](M* m, float s) -> M& { return *m *= s; }));
    t.Function("Matrix3f& opMulAssign(const Matrix3f &in)",
               asFunctionPtr(+[](M* m, const M& b) -> M& { return *m *= b; }));
    t.Function("Vector2f DirectorX() const", asFunctionPtr(+[](const M* m) { return m->DirectorX(); }));
    t.Function("Vector2f DirectorY() const", asFunctionPtr(+[](const M* m) { return m->DirectorY(); }));
    t.Function("Vector2f Displacement2d() const", asFunctionPtr(+[](const M* m) { return m->Displacement2d(); }));
    t.Function("Matrix3f Rotation2d() const", asFunctionPtr(+[](const M* m) { return m->Rotation2d(); }));
    // Returns a Matrix2f by value, so Matrix2f must be registered before Matrix3f.
    t.Function("Matrix2f RotationScale() const", asFunctionPtr(+[](const M* m) { return m->RotationScale(); }));
    t.Function("Matrix3f Transposed() const", asFunctionPtr(+[](const M* m) { return m->Transposed(); }));
    t.Function("float Determinant() const", asFunctionPtr(+[](const M* m) { return m->Determinant(); }));
    t.Function("Matrix3f Inverse() const", asFunctionPtr(+[](const M* m) { return m->Inverse(); }));
    t.Function("void Set_Null()", asFunctionPtr(+[](M* m) { m->Set_Null(); }));
    t.Function("void Set_Identity()", asFunctionPtr(+[](M* m) { m->Set_Identity(); }));
    t.Function("void Set_Rotation_X(float)", asFunctionPtr(+[](M* m, float a) { m->Set_Rotation_X(a); }));
    t.Function("void Set_Rotation_Y(float)", asFunctionPtr(+[](M* m, float a) { m->Set_Rotation_Y(a); }));
    t.Function("void Set_Rotation_Z(float)", asFunctionPtr(+[](M* m, float a) { m->Set_Rotation_Z(a); }));
    t.Function("void Set_Scale(float, float, float)",
               asFunctionPtr(+[](M* m, float x, float y, float z) { m->Set_Scale(x, y, z); }));
    t.Function("void Scale(float, float, float)", asFunctionPtr(+[](M* m, float x, float y, float z) { m->Scale(x, y, z); }));
    t.Function("void Scale(const Vector3f &in)", asFunctionPtr(+[](M* m, const Vector3f& v) { m->Scale(v); }));
    t.Function("void Move(float, float, float)", asFunctionPtr(+[](M* m, float x, float y, float z) { m->Move(x, y, z); }));
    t.Function("void Move(const Vector3f &in)", asFunctionPtr(+[](M* m, const Vector3f& v) { m->Move(v); }));
    t.Function("void Look_at(const Vector3f &in, const Vector3f &in, const Vector3f &in)",
               asFunctionPtr(+[](M* m, const Vector3f& eye, const Vector3f& target, const Vector3f& up) {
                   m->Look_at(eye, target, up);
               }));
    t.Function("void Orthonormalize()", asFunctionPtr(+[](M* m) { m->Orthonormalize(); }));
    t.Function("void Affine_Inverse_Mapping_2d(const Vector2f &in, const Vector2f &in, const Vector2f &in)",
               asFunctionPtr(+[](M* m, const Vector2f& a, const Vector2f& b, const Vector2f& c) {
                   m->Affine_Inverse_Mapping_2d(a, b, c);
               }));
}

void Register_Color(asIScriptEngine& engine)
{
    using C = Color;
    Value_Type<C>(engine, "Color", asOBJ_APP_CLASS_ALLFLOATS);
    Copy_Constructor<C>(engine, "Color");
    TypeRegistrar t(engine, "Color");
    t.Behaviour(asBEHAVE_CONSTRUCT, "void f(float, float, float, float)",
                asFunctionPtr(+[](float r, float g, float b, float a, C* self) { new (self) C(r, g, b, a); }),
                asCALL_CDECL_OBJLAST);
    t.Property("float r", offsetof(C, r));
    t.Property("float g", offsetof(C, g));
    t.Property("float b", offsetof(C, b));
    t.Property("float a", offsetof(C, a));
    t.Function("Color opAdd(const Color &in) const", asFunctionPtr(+[](const C* a, const C& b) { return *a + b; }));
    t.Function("Color opSub(const Color &in) const", asFunctionPtr(+[](const C* a, const C& b) { return *a - b; }));
    t.Function("Color opMul(const Color &in) const", asFunctionPtr(+[](const C* a, const C& b) { return *a * b; }));
    t.Function("Color& opAddAssign(const Color &in)", asFunctionPtr(+[](C* a, const C& b) -> C& { return *a += b; }));
    t.Function("Color& opSubAssign(const Color &in)", asFunctionPtr(+[](C* a, const C& b) -> C& { return *a -= b; }));
    t.Function("Color& opMulAssign(const Color &in)", asFunctionPtr(+[](C* a, const C& b) -> C& { return *a *= b; }));
    t.Function("Color& opMulAssign(float)", asFunctionPtr(+[](C* a, float s) -> C& { return *a *= s; }));
    t.Function("Color& opDivAssign(float)", asFunctionPtr(+[](C* a, float s) -> C& { return *a /= s; }));
    t.Function("bool opEquals(const Color &in) const", asFunctionPtr(+[](const C* a, const C& b) { return *a == b; }));
    t.Function("void Clamp()", asFunctionPtr(+[](C* c) { c->Clamp(); }));
    t.Function("void ToHSV(float &out, float &out, float &out) const",
               asFunctionPtr(+[](const C* c, float& h, float& s, float& v) { c->ToHSV(h, s, v); }));
    Script::Global_Function(engine, "Color HSV(float h, float s, float v)", asFUNCTION(Color::HSV));
    // Script ints are signed 32-bit, so the value is cast to uint32_t with its bits unchanged: a
    // script int of -1 arrives as 0xFFFFFFFF.
    Script::Global_Function(engine, "Color RGB8(int value)",
                            asFunctionPtr(+[](int value) { return Color::RGB8(static_cast<uint32_t>(value)); }));
    Script::Global_Function(engine, "Color RGBA8(int value)",
                            asFunctionPtr(+[](int value) { return Color::RGBA8(static_cast<uint32_t>(value)); }));
}

// Registered without Value_Type and without an app-class hint. The default constructor is
// registered here and the copy constructor just after it.
void Register_Transform(asIScriptEngine& engine)
{
    using T = Transform;
    // Not plain data: its default is the identity.
    Script::Check(engine.RegisterObjectType("Transform", sizeof(T), asOBJ_VALUE | asOBJ_POD | asGetTypeTraits<T>()),
                  "Transform");
    TypeRegistrar t(engine, "Transform");
    t.Behaviour(asBEHAVE_CONSTRUCT, "void f()", asFUNCTION(Script::Construct<T>), asCALL_CDECL_OBJLAST);
    Copy_Constructor<T>(engine, "Transform");
    t.Function("void Set_Identity()", asFunctionPtr(+[](T* x) { x->Set_Identity(); }));
    t.Function("void Reset()", asFunctionPtr(+[](T* x) { x->Reset(); }));
    t.Function("bool Is(int) const", asFunctionPtr(+[](const T* x, int type) { return x->Is(type); }));
    // These getters return references into the transform, so a script can change its type, colour
    // or matrix in place; Color and Matrix3f must be registered before this.
    t.Function("int& Get_Type()", asFunctionPtr(+[](T* x) -> int& { return x->Get_Type(); }));
    t.Function("Color& Get_Color()", asFunctionPtr(+[](T* x) -> Color& { return x->Get_Color(); }));
    t.Function("Matrix3f& Get_Matrix()", asFunctionPtr(+[](T* x) -> Matrix3f& { return x->Get_Matrix(); }));
    t.Function("void Move(float, float)", asFunctionPtr(+[](T* x, float a, float b) { x->Move(a, b); }));
    t.Function("void Move(const Vector2f &in)", asFunctionPtr(+[](T* x, const Vector2f& v) { x->Move(v); }));
    t.Function("void Rotate(float)", asFunctionPtr(+[](T* x, float a) { x->Rotate(a); }));
    t.Function("void Scale(float, float)", asFunctionPtr(+[](T* x, float a, float b) { x->Scale(a, b); }));
    t.Function("void Scale(const Vector2f &in)", asFunctionPtr(+[](T* x, const Vector2f& v) { x->Scale(v); }));
    t.Function("void Scale(float)", asFunctionPtr(+[](T* x, float s) { x->Scale(s); }));
    t.Function("void Shear(float, float)", asFunctionPtr(+[](T* x, float a, float b) { x->Shear(a, b); }));
    t.Function("void Shear(const Vector2f &in)", asFunctionPtr(+[](T* x, const Vector2f& v) { x->Shear(v); }));
    t.Function("void Horizontal_Mirror()", asFunctionPtr(+[](T* x) { x->Horizontal_Mirror(); }));
    t.Function("void Vertical_Mirror()", asFunctionPtr(+[](T* x) { x->Vertical_Mirror(); }));
    t.Function("void Modulate_Color(const Color &in)", asFunctionPtr(+[](T* x, const Color& c) { x->Modulate_Color(c); }));
    t.Function("void Modulate_Color(float, float, float, float)",
               asFunctionPtr(+[](T* x, float r, float g, float b, float a) { x->Modulate_Color(r, g, b, a); }));
    t.Function("void Modulate_Color(float, float, float)",
               asFunctionPtr(+[](T* x, float r, float g, float b) { x->Modulate_Color(r, g, b); }));
    t.Function("void Modulate_Transparency(float)", asFunctionPtr(+[](T* x, float a) { x->Modulate_Transparency(a); }));
    // Both coordinates are inout: the point is passed in and the transformed point is written back
    // into the same variables.
    t.Function("void Apply(float &inout, float &inout) const",
               asFunctionPtr(+[](const T* x, float& px, float& py) { x->Apply(px, py); }));
    t.Function("Transform opMul(const Transform &in) const", asFunctionPtr(+[](const T* a, const T& b) { return *a * b; }));
    t.Function("Transform& opMulAssign(const Transform &in)", asFunctionPtr(+[](T* a, const T& b) -> T& { return *a *= b; }));
    // Returns a const reference, so scripts can read the shared identity but cannot change it
    // through this call.
    Script::Global_Function(engine, "const Transform& Get_Identity()", asFUNCTION(Transform::Get_Identity));
}

void Register_IntRateDistributor(asIScriptEngine& engine)
{
    using D = IntRateDistributor;
    // Unlike the other types here it has no asOBJ_POD, so the engine constructs, copies, assigns
    // and destroys it only through the behaviours and opAssign registered below, never by raw
    // memory copies.
    Script::Check(engine.RegisterObjectType("IntRateDistributor", sizeof(D), asOBJ_VALUE | asGetTypeTraits<D>()),
                  "IntRateDistributor");
    TypeRegistrar t(engine, "IntRateDistributor");
    t.Behaviour(asBEHAVE_CONSTRUCT, "void f()", asFUNCTION(Script::Construct<D>), asCALL_CDECL_OBJLAST);
    t.Behaviour(asBEHAVE_CONSTRUCT, "void f(const IntRateDistributor &in)", asFUNCTION(Script::Copy_Construct<D>),
                asCALL_CDECL_OBJLAST);
    t.Behaviour(asBEHAVE_DESTRUCT, "void f()", asFUNCTION(Script::Destruct<D>), asCALL_CDECL_OBJLAST);
    t.Function("IntRateDistributor& opAssign(const IntRateDistributor &in)",
               asFunctionPtr(+[](D* a, const D& b) -> D& { return *a = b; }));
    t.Function("float total() const", asFunctionPtr(+[](const D* d) { return d->total(); }));
    t.Function("bool empty() const", asFunctionPtr(+[](const D* d) { return d->empty(); }));
    t.Function("void clear()", asFunctionPtr(+[](D* d) { d->clear(); }));
    t.Function("void push(int, float)", asFunctionPtr(+[](D* d, int value, float weight) { d->push(value, weight); }));
    // On an empty distributor, get raises the out-of-range script exception and returns 0 without
    // calling the C++ get.
    t.Function("int get(float) const", asFunctionPtr(+[](const D* d, float r) {
                   if (d->empty()) {
                       Script::Raise(Script::kOutOfRange);
                       return 0;
                   }
                   return d->get(r);
               }));
}

} // namespace

namespace ScriptBindings {

void Register_Math_Functions(asIScriptEngine& engine)
{
    using F1 = float (*)(float);
    // Each captureless lambda converts to the plain function pointer F1, so the whole table can be
    // registered in one loop; fraction uses the Fraction helper above. abs calls std::fabs, which
    // works on the float value.
    const std::pair<const char*, F1> one[] = {
        {"float cos(float)", [](float x) { return std::cos(x); }},
        {"float sin(float)", [](float x) { return std::sin(x); }},
        {"float tan(float)", [](float x) { return std::tan(x); }},
        {"float acos(float)", [](float x) { return std::acos(x); }},
        {"float asin(float)", [](float x) { return std::asin(x); }},
        {"float atan(float)", [](float x) { return std::atan(x); }},
        {"float cosh(float)", [](float x) { return std::cosh(x); }},
        {"float sinh(float)", [](float x) { return std::sinh(x); }},
        {"float tanh(float)", [](float x) { return std::tanh(x); }},
        {"float log(float)", [](float x) { return std::log(x); }},
        {"float log10(float)", [](float x) { return std::log10(x); }},
        {"float sqrt(float)", [](float x) { return std::sqrt(x); }},
        {"float ceil(float)", [](float x) { return std::ceil(x); }},
        {"float abs(float)", [](float x) { return std::fabs(x); }},
        {"float floor(float)", [](float x) { return std::floor(x); }},
        {"float fraction(float)", &Fraction},
    };
    // Each entry is registered with its own declaration string; the two-argument functions follow
    // separately because they do not fit F1.
    for (const auto& [declaration, function] : one)
        Script::Global_Function(engine, declaration, asFunctionPtr(function));
    // The argument order matches std::atan2, with y first: atan2(1, 0) is about 1.5708.
    Script::Global_Function(engine, "float atan2(float, float)",
                            asFunctionPtr(+[](float y, float x) { return std::atan2(y, x); }));
    Script::Global_Function(engine, "float pow(float, float)",
                            asFunctionPtr(+[](float x, float y) { return std::pow(x, y); }));
}

// Types are registered before any declaration names them: Vector2f comes before the boxes and
// matrices, Matrix2f before Matrix3f, and Color and Matrix3f before Transform.
void Register_Math_Types(asIScriptEngine& engine)
{
    Register_IntRateDistributor(engine);
    Register_Vector2i(engine);
    Register_Vector2f(engine);
    Register_Vector3f(engine);
    Register_Boxes(engine);
    Register_Matrix2f(engine);
    Register_Matrix3f(engine);
    Register_Color(engine);
    Register_Transform(engine);
}

} // namespace ScriptBindings

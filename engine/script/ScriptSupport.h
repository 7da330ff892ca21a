#pragma once

#ifndef AS_USE_NAMESPACE
#define AS_USE_NAMESPACE
#endif
#include <angelscript.h>

#include <initializer_list>
#include <new>
#include <string>
#include <utility>

// Small helpers shared by the binding files.
namespace Script {

// Raises `text` as a script exception in the script running now; the script
// function stops and its caller sees a failed execution. Outside a script
// call it does nothing.
void Raise(const char* text);
inline void Raise(const std::string& text) { Raise(text.c_str()); }

// A registration that fails means the interface and the engine disagree:
// throws Nimbo::Exception "Script binding failed (CODE): WHAT".
void Check(int result, const std::string& what);

// The text every index and size check raises.
inline constexpr const char* kOutOfRange = "Out of range";

} // namespace Script

namespace Script {

// Registration of one object type's members, each checked.
class TypeRegistrar
{
public:
    TypeRegistrar(AngelScript::asIScriptEngine& engine, const char* name) : mEngine(engine), mName(name) {}

    // A member function (asMETHOD / asMETHODPR).
    void Method(const char* declaration, const AngelScript::asSFuncPtr& function)
    {
        Check(mEngine.RegisterObjectMethod(mName, declaration, function, AngelScript::asCALL_THISCALL), Where(declaration));
    }
    // A free function taking the object pointer first (asFunctionPtr(+[](T* self, ...) {...})).
    void Function(const char* declaration, const AngelScript::asSFuncPtr& function)
    {
        Check(mEngine.RegisterObjectMethod(mName, declaration, function, AngelScript::asCALL_CDECL_OBJFIRST),
              Where(declaration));
    }
    void Behaviour(AngelScript::asEBehaviours behaviour, const char* declaration,
                   const AngelScript::asSFuncPtr& function, AngelScript::asDWORD convention)
    {
        Check(mEngine.RegisterObjectBehaviour(mName, behaviour, declaration, function, convention), Where(declaration));
    }
    void Property(const char* declaration, int offset)
    {
        Check(mEngine.RegisterObjectProperty(mName, declaration, offset), Where(declaration));
    }

private:
    std::string Where(const char* declaration) const { return std::string(mName) + "::" + declaration; }

    AngelScript::asIScriptEngine& mEngine;
    const char* mName;
};

inline void Global_Function(AngelScript::asIScriptEngine& engine, const char* declaration,
                            const AngelScript::asSFuncPtr& function)
{
    Check(engine.RegisterGlobalFunction(declaration, function, AngelScript::asCALL_CDECL), declaration);
}

// An enumeration with its values.
void Register_Enum(AngelScript::asIScriptEngine& engine, const char* name,
                   std::initializer_list<std::pair<const char*, int>> values);

// In-place construction for value types.
template <class T>
void Construct(T* self)
{
    new (self) T;
}
template <class T>
void Copy_Construct(const T& other, T* self)
{
    new (self) T(other);
}
template <class T>
void Destruct(T* self)
{
    self->~T();
}

// Reference types the engine owns: no counting, no script construction.
inline void Register_Engine_Owned(AngelScript::asIScriptEngine& engine, const char* name)
{
    Check(engine.RegisterObjectType(name, 0, AngelScript::asOBJ_REF | AngelScript::asOBJ_NOCOUNT), name);
}

} // namespace Script

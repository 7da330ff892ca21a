#pragma once

#include "engine/script/ScriptSupport.h"

// A reference-counted script object holding an engine object `T` that scripts
// create (XML parsers and writers, text files). It starts with one reference,
// its creator's.
template <class T>
class ScriptObject
{
public:
    template <class... Args>
    explicit ScriptObject(Args&&... args) : value(std::forward<Args>(args)...)
    {
    }
    ScriptObject(const ScriptObject&) = delete;
    ScriptObject& operator=(const ScriptObject&) = delete;

    void Add_Ref() { ++mReferences; }
    void Release()
    {
        if (--mReferences == 0)
            delete this;
    }

    // Registers the type with its counting behaviours.
    static void Register_Type(AngelScript::asIScriptEngine& engine, const char* name)
    {
        using namespace AngelScript;
        Script::Check(engine.RegisterObjectType(name, 0, asOBJ_REF), name);
        Script::TypeRegistrar type(engine, name);
        type.Behaviour(asBEHAVE_ADDREF, "void f()", asFunctionPtr(+[](ScriptObject* self) { self->Add_Ref(); }),
                       asCALL_CDECL_OBJFIRST);
        type.Behaviour(asBEHAVE_RELEASE, "void f()", asFunctionPtr(+[](ScriptObject* self) { self->Release(); }),
                       asCALL_CDECL_OBJFIRST);
    }

    T value;

private:
    ~ScriptObject() = default;
    int mReferences = 1;
};

/*
 * Each base body except Serialize throws a Nimbo::Exception, so an operation that a subclass does
 * not override fails at run time instead of doing nothing.
 */
#include "engine/core/object/Object.h"

#include "engine/core/Exception.h"

#include <string>

namespace {

// The [[noreturn]] mark lets each caller end in this call without a return, and the message names
// the operation that was called.
[[noreturn]] void Throw_Not_Implemented(const char* operation)
{
    throw Nimbo::Exception(std::string("Code not implemented: ") + operation);
}

} // namespace

const char* Object::Get_Class_Name() const
{
    throw Nimbo::Exception("Attempted to get the class name of a pure virtual class");
}

void Object::Serialize(Archive&)
{
    // The base has no fields of its own.
}

void Object::Draw(const Transform&)
{
    Throw_Not_Implemented("Object::Draw(const Transform& transform)");
}

void Object::Draw()
{
    Throw_Not_Implemented("Object::Draw()");
}

std::unique_ptr<Object> Object::Clone() const
{
    throw Nimbo::Exception("Attempted to clone a pure virtual class");
}

#pragma once

#include "engine/core/object/Object.h"

#include <memory>
#include <string>
#include <string_view>

// The process-wide table from class name to a function making a new,
// default-constructed object of that class. Saved games store objects by
// class name and are read back through Create_Object. Names are exact and
// case-sensitive.
using ObjectFactory = std::unique_ptr<Object> (*)();

// A second registration of a name replaces the first.
void Register_Class(std::string name, ObjectFactory factory);
// A new object of the named class, or null when no class has that name.
std::unique_ptr<Object> Create_Object(std::string_view name);

template <class T>
std::unique_ptr<Object> Create_Default()
{
    return std::make_unique<T>();
}

// Each class registers itself with one of these at namespace scope in its own
// .cpp file, beside its other out-of-line members: whatever links the class
// then also links its registration.
//
//     const ClassRegistration registration("Gate", &Create_Default<Gate>);
struct ClassRegistration
{
    ClassRegistration(std::string name, ObjectFactory factory)
    {
        Register_Class(std::move(name), factory);
    }
};

/*
 * Checks the class registry, which builds objects from their class names. Create_Object returns a
 * new object for a registered name and null for any name that does not match exactly. A later
 * Register_Class call under the same name replaces the earlier factory.
 */
#include "engine/core/object/ClassRegistry.h"
#include "engine/core/object/ObjectContainer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each Versioned<N> is a distinct C++ type reporting the same class name, so a dynamic_cast shows
// which registration built an object.
template <int Version>
class Versioned : public Object
{
public:
    const char* Get_Class_Name() const override { return "Test::Versioned"; }
    bool Update(float) override { return true; }
};

TEST(ClassRegistry, CreatesAFreshContainerByItsClassName)
{
    // Two calls with one name must give two separate objects, each an empty ObjectContainer.
    const auto first = Create_Object("ObjectContainer");
    const auto second = Create_Object("ObjectContainer");

    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_STREQ(first->Get_Class_Name(), "ObjectContainer");
    ASSERT_NE(dynamic_cast<ObjectContainer*>(first.get()), nullptr);
    EXPECT_EQ(static_cast<ObjectContainer&>(*first).Get_Count(), 0u);
}

TEST(ClassRegistry, NamesMatchExactlyOrGiveNoObject)
{
    // Wrong case, a trailing space, a base-class name, a scope prefix and the empty string all
    // miss.
    for (const char* name : {"", "objectcontainer", "ObjectContainer ", "Object", "::ObjectContainer", "Nonexistent"})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(Create_Object(name), nullptr);
    }
}

TEST(ClassRegistry, ALaterRegistrationOfTheSameNameReplacesTheFirst)
{
    Register_Class("Test::Versioned", &Create_Default<Versioned<1>>);
    EXPECT_NE(dynamic_cast<Versioned<1>*>(Create_Object("Test::Versioned").get()), nullptr);

    Register_Class("Test::Versioned", &Create_Default<Versioned<2>>);
    EXPECT_NE(dynamic_cast<Versioned<2>*>(Create_Object("Test::Versioned").get()), nullptr);
}

} // namespace

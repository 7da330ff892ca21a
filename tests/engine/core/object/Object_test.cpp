/*
 * Checks the defaults that Object and ZObject hand to subclasses. The base Get_Class_Name, both
 * Draw overloads and Clone each throw Nimbo::Exception with their own message. A ZObject's depth
 * starts at zero and is carried over by a Clone built on the copy constructor.
 */
#include "engine/core/Exception.h"
#include "engine/core/math/Transform.h"
#include "engine/core/object/Object.h"
#include "engine/core/object/ZObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Overrides only what every concrete class must, so the rest is the base's.
class Bare : public Object
{
public:
    bool Update(float) override { return true; }
};

class BareZ : public ZObject
{
public:
    bool Update(float) override { return true; }
};

struct UnsupportedCase
{
    const char* operation;
    std::function<void(Object&)> call;
    const char* message;
};

TEST(Object, UnsupportedOperationsFailWithTheirOwnText)
{
    // Each row pairs an operation, run on a Bare through the std::function, with the exact what()
    // text its base version throws.
    const UnsupportedCase cases[] = {
        {"Get_Class_Name", [](Object& o) { o.Get_Class_Name(); },
         "Attempted to get the class name of a pure virtual class"},
        {"Draw(transform)", [](Object& o) { o.Draw(Transform::Get_Identity()); },
         "Code not implemented: Object::Draw(const Transform& transform)"},
        {"Draw()", [](Object& o) { o.Draw(); }, "Code not implemented: Object::Draw()"},
        {"Clone", [](Object& o) { o.Clone(); }, "Attempted to clone a pure virtual class"},
    };
    Bare bare;
    for (const auto& c : cases)
    {
        // All rows share one loop, so the trace names the row in any failure message.
        SCOPED_TRACE(c.operation);
        try
        {
            c.call(bare);
            // Reached only when the call returns normally, which counts as a failure. An exception
            // of any other type escapes the loop and fails the test.
            ADD_FAILURE() << "no exception";
        }
        catch (const Nimbo::Exception& e)
        {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(ZObject, StartsAtDepthZeroAndKeepsItThroughClone)
{
    class Depth : public BareZ
    {
    public:
        // The base Clone throws, so Depth supplies Clone through its copy constructor, and the
        // copy therefore carries the Z value set on the original.
        std::unique_ptr<Object> Clone() const override { return std::make_unique<Depth>(*this); }
    };
    Depth depth;
    EXPECT_EQ(depth.Get_Z(), 0.0f);
    depth.Set_Z(-12.5f);
    auto copy = depth.Clone();
    // The cast holds because Depth::Clone always builds a Depth.
    EXPECT_EQ(static_cast<Depth&>(*copy).Get_Z(), -12.5f);
}

} // namespace

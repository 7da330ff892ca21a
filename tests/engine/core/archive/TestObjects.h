#pragma once

// Small serializable classes for the archive tests, registered under names
// no game class uses. Every one counts its living instances, so a test can
// tell that a failed load left nothing behind.

#include "engine/core/archive/Archive.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/core/object/ZObject.h"

#include <memory>
#include <string>
#include <vector>

namespace ArchiveTest {

inline int alive = 0;

template <class Base>
class Counted : public Base
{
public:
    Counted() { ++alive; }
    Counted(const Counted&) = delete;
    ~Counted() override { --alive; }

    bool Update(float) override { return true; }
};

// Every kind of object field.
class Node : public Counted<Object>
{
public:
    const char* Get_Class_Name() const override { return "ArchiveTest::Node"; }
    void Serialize(Archive& archive) override
    {
        Object::Serialize(archive);
        archive & value & link & peer & child & cargo;
    }

    int32_t value = 0;
    Object* link = nullptr;            // a reference to anything
    Node* peer = nullptr;              // a reference to a Node
    std::unique_ptr<Node> child;       // an owned Node
    std::unique_ptr<Object> cargo;     // an owned anything
};

// A depth-sorted object with a field of its own after the base's.
class Tag : public Counted<ZObject>
{
public:
    const char* Get_Class_Name() const override { return "ArchiveTest::Tag"; }
    void Serialize(Archive& archive) override
    {
        ZObject::Serialize(archive);
        archive & text;
    }

    std::string text;
};

// A list of references that owns nothing: the way to keep one object in
// two places.
class Roster : public Counted<Object>
{
public:
    const char* Get_Class_Name() const override { return "ArchiveTest::Roster"; }
    void Serialize(Archive& archive) override
    {
        Object::Serialize(archive);
        auto count = static_cast<int32_t>(entries.size());
        archive.Serialize_Count(count);
        if (archive.Is_Storing()) {
            for (Object*& entry : entries)
                archive & entry;
            return;
        }
        // One by one, not sized up front by a count a damaged file may inflate.
        entries.clear();
        for (int32_t i = 0; i < count; ++i) {
            Object* entry = nullptr;
            archive & entry;
            entries.push_back(entry);
        }
    }

    std::vector<Object*> entries;
};

inline const ClassRegistration node_registration("ArchiveTest::Node", &Create_Default<Node>);
inline const ClassRegistration tag_registration("ArchiveTest::Tag", &Create_Default<Tag>);
inline const ClassRegistration roster_registration("ArchiveTest::Roster", &Create_Default<Roster>);

} // namespace ArchiveTest

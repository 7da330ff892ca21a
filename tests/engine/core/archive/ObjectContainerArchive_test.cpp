#include "ArchiveFiles.h"
#include "TestObjects.h"

#include "engine/core/object/ObjectContainer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using ArchiveTest::Node;
using ArchiveTest::Roster;
using ArchiveTest::Tag;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

class ContainerArchive : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(ArchiveTest::alive, 0); }
    void TearDown() override { EXPECT_EQ(ArchiveTest::alive, 0) << "test objects leaked or deleted twice"; }

    template <class T>
    static T* Add(ObjectContainer& container, std::unique_ptr<T> object)
    {
        T* raw = object.get();
        container.Push_Back(std::move(object));
        return raw;
    }

    static std::unique_ptr<Tag> Make_Tag(float z, std::string text)
    {
        auto tag = std::make_unique<Tag>();
        tag->Set_Z(z);
        tag->text = std::move(text);
        return tag;
    }

    // Class names down the tree, with the tags' and nodes' contents:
    // "Tag(1.5,a)", "[...]" for a container.
    static std::string Describe(const Object& object)
    {
        if (const auto* tag = dynamic_cast<const Tag*>(&object))
            return "Tag(" + std::to_string(tag->Get_Z()).substr(0, 3) + "," + tag->text + ")";
        if (const auto* node = dynamic_cast<const Node*>(&object))
            return "Node(" + std::to_string(node->value) + ")";
        const auto* container = dynamic_cast<const ObjectContainer*>(&object);
        if (!container)
            return object.Get_Class_Name();
        std::string text = "[";
        for (const auto& element : *container)
            text += (text.size() > 1 ? " " : "") + Describe(*element);
        return text + "]";
    }
};

// The depth first, then the class's own field.
TEST_F(ContainerArchive, CountThenEachElementAsAnObject)
{
    ObjectContainer container;
    Add(container, Make_Tag(1.0f, "a"));
    const Bytes file = Store([&](Archive& archive) { container.Serialize(archive); });
    const Bytes expected = StreamBuilder().I32(1).New(1, "ArchiveTest::Tag").Raw({0, 0, 0x80, 0x3F}).Text("a").Get();
    EXPECT_THAT(Logical_Bytes(file), ElementsAreArray(expected));
}

TEST_F(ContainerArchive, NestedContainersRoundTripInOrder)
{
    ObjectContainer root;
    Add(root, Make_Tag(1.5f, "first"));
    auto* inner = Add(root, std::make_unique<ObjectContainer>());
    auto* node = Add(*inner, std::make_unique<Node>());
    node->value = 7;
    auto* innermost = Add(*inner, std::make_unique<ObjectContainer>());
    Add(*innermost, Make_Tag(2.5f, "deep"));
    Add(*inner, std::make_unique<ObjectContainer>());
    Add(root, Make_Tag(3.5f, "last"));
    node->peer = node;
    node->link = innermost; // a container is an object like any other
    const std::string description = Describe(root);
    ASSERT_EQ(description, "[Tag(1.5,first) [Node(7) [Tag(2.5,deep)] []] Tag(3.5,last)]");
    const Bytes file = Store([&](Archive& archive) { root.Serialize(archive); });

    ObjectContainer read;
    Load(file, [&](Archive& archive) { read.Serialize(archive); });
    EXPECT_EQ(Describe(read), description);
    auto& read_inner = static_cast<ObjectContainer&>(**std::next(read.begin()));
    auto& read_node = static_cast<Node&>(**read_inner.begin());
    EXPECT_EQ(read_node.peer, &read_node);
    EXPECT_EQ(read_node.link, std::next(read_inner.begin())->get());
}

// Loading replaces: the old elements are deleted before the new come in.
TEST_F(ContainerArchive, LoadingDeletesTheOldElementsFirst)
{
    ObjectContainer saved;
    Add(saved, Make_Tag(0.0f, "new"));
    const Bytes file = Store([&](Archive& archive) { saved.Serialize(archive); });

    ObjectContainer container;
    Add(container, Make_Tag(0.0f, "old 1"));
    Add(container, Make_Tag(0.0f, "old 2"));
    ASSERT_EQ(ArchiveTest::alive, 3);
    Load(file, [&](Archive& archive) { container.Serialize(archive); });
    EXPECT_EQ(Describe(container), "[Tag(0.0,new)]");
    EXPECT_EQ(ArchiveTest::alive, 2);
}

// Containers own their elements, so one object twice in a stream's
// container would be deleted twice; a hostile file gets an error instead.
TEST_F(ContainerArchive, OneObjectTwiceInAContainerIsRefused)
{
    const Bytes file = StreamBuilder().I32(2).New(1, "ArchiveTest::Node").I32(0).I32(0).I32(0).I32(0).I32(0)
                           .I32(1).Archive_File();
    ObjectContainer container;
    EXPECT_ARCHIVE_ERROR(Load(file, [&](Archive& archive) { container.Serialize(archive); }),
                         "Unknown serializable polymorphic");
}

// A null element could only crash the next Update; it is left out.
TEST_F(ContainerArchive, NullElementsAreLeftOut)
{
    const Bytes file = StreamBuilder().I32(3).I32(0).New(1, "ArchiveTest::Tag").Raw({0, 0, 0, 0}).Text("x").I32(0)
                           .Archive_File();
    ObjectContainer container;
    Load(file, [&](Archive& archive) { container.Serialize(archive); });
    EXPECT_EQ(Describe(container), "[Tag(0.0,x)]");
}

TEST_F(ContainerArchive, CountOutOfRangeIsRefused)
{
    for (int32_t count : {-1, Archive::Max_Count + 1}) {
        const Bytes file = StreamBuilder().I32(count).Archive_File();
        ObjectContainer container;
        EXPECT_ARCHIVE_ERROR(Load(file, [&](Archive& archive) { container.Serialize(archive); }),
                             "Size missmatch when reading serializable file");
    }
}

// A count larger than what follows fails at the end of the stream, and the
// elements read until then belong to the container.
TEST_F(ContainerArchive, CountLargerThanTheStreamFailsAtItsEnd)
{
    const Bytes file = StreamBuilder().I32(Archive::Max_Count).New(1, "ArchiveTest::Tag").Raw({0, 0, 0, 0}).Text("x")
                           .Archive_File();
    ObjectContainer container;
    EXPECT_ARCHIVE_ERROR(Load(file, [&](Archive& archive) { container.Serialize(archive); }),
                         "Error while uncompressing");
    EXPECT_EQ(container.Get_Count(), 1u);
}

// The way to keep one object in two lists: the container owns it, rosters
// refer to it.
TEST_F(ContainerArchive, SharedObjectBetweenAContainerAndReferenceLists)
{
    ObjectContainer root;
    auto* roster = Add(root, std::make_unique<Roster>());
    auto* node = Add(root, std::make_unique<Node>());
    roster->entries = {node, node};
    const Bytes file = Store([&](Archive& archive) { root.Serialize(archive); });

    ObjectContainer read;
    Load(file, [&](Archive& archive) { read.Serialize(archive); });
    ASSERT_EQ(read.Get_Count(), 2u);
    const Object* read_node = std::next(read.begin())->get();
    EXPECT_THAT(static_cast<Roster&>(**read.begin()).entries, ElementsAre(read_node, read_node));
}

} // namespace

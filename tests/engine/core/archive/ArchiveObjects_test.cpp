#include "ArchiveFiles.h"
#include "TestObjects.h"

#include "engine/core/archive/LoadedObjects.h"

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

constexpr const char* Unknown_Object = "Unknown serializable polymorphic";

// Every test starts and must end with no test object alive: a failed load
// deletes what it made, a good one hands everything to an owner.
class ArchiveObjects : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(ArchiveTest::alive, 0); }
    void TearDown() override { EXPECT_EQ(ArchiveTest::alive, 0) << "test objects leaked or deleted twice"; }

    // Reads one owned object of class T from the file.
    template <class T>
    std::unique_ptr<T> Load_Owned(const Bytes& file)
    {
        std::unique_ptr<T> object;
        Load(file, [&](Archive& archive) { archive & object; });
        return object;
    }

    template <class T>
    void Expect_Load_Error(const Bytes& file, const char* message)
    {
        EXPECT_ARCHIVE_ERROR(Load_Owned<T>(file), message);
        EXPECT_EQ(ArchiveTest::alive, 0);
    }
};

// ---- The pointer protocol on the wire ---------------------------------------

// Numbers from 1 in order of first appearance; the class name and fields
// only the first time.
TEST_F(ArchiveObjects, ObjectIsWrittenOnceWithItsNumberAndClassName)
{
    Roster roster;
    Node node;
    node.value = 5;
    roster.entries = {&node, &node, nullptr};
    Object* root = &roster;
    const Bytes file = Store([&](Archive& archive) { archive & root; });

    const Bytes expected = StreamBuilder()
                               .New(1, "ArchiveTest::Roster").I32(3)
                               .New(2, "ArchiveTest::Node").I32(5).I32(0).I32(0).I32(0).I32(0)
                               .I32(2)
                               .I32(0)
                               .Get();
    EXPECT_THAT(Logical_Bytes(file), ElementsAreArray(expected));
}

TEST_F(ArchiveObjects, HandAssembledGraphIsReadWithItsSharing)
{
    // A node whose child refers back to its parent, and whose cargo is a
    // roster listing the child twice and the parent once.
    const Bytes file = StreamBuilder()
                           .New(1, "ArchiveTest::Node").I32(10)
                           .I32(0)                                                              // link
                           .I32(0)                                                              // peer
                           .New(2, "ArchiveTest::Node").I32(20).I32(1).I32(1).I32(0).I32(0)      // child
                           .New(3, "ArchiveTest::Roster").I32(3).I32(2).I32(2).I32(1)          // cargo
                           .Archive_File();
    auto parent = Load_Owned<Node>(file);
    ASSERT_TRUE(parent && parent->child);
    Node* child = parent->child.get();
    EXPECT_EQ(parent->value, 10);
    EXPECT_EQ(child->value, 20);
    EXPECT_EQ(child->link, parent.get());
    EXPECT_EQ(child->peer, parent.get());
    auto* roster = dynamic_cast<Roster*>(parent->cargo.get());
    ASSERT_NE(roster, nullptr);
    EXPECT_THAT(roster->entries, ElementsAre(child, child, parent.get()));
}

// ---- Shared objects and cycles --------------------------------------------

// One object in two lists and a field, written from a graph in memory:
// after loading it is still one object, owned once.
TEST_F(ArchiveObjects, SharedObjectIsRestoredShared)
{
    auto parent = std::make_unique<Node>();
    parent->child = std::make_unique<Node>();
    Node* shared = parent->child.get();
    shared->value = 42;
    auto lists = std::make_unique<Roster>();
    lists->entries = {shared, shared};
    parent->link = shared;
    parent->cargo = std::move(lists);
    const Bytes file = Store([&](Archive& archive) { archive & parent; });
    parent.reset();

    auto read = Load_Owned<Node>(file);
    ASSERT_TRUE(read && read->child);
    EXPECT_EQ(read->child->value, 42);
    EXPECT_EQ(read->link, read->child.get());
    EXPECT_THAT(static_cast<Roster&>(*read->cargo).entries, ElementsAre(read->child.get(), read->child.get()));
    EXPECT_EQ(ArchiveTest::alive, 3);
}

// The owner may come after a reference to the same object: the object is
// made at the reference and handed to the owner when it turns up.
TEST_F(ArchiveObjects, ReferenceMayComeBeforeTheOwner)
{
    auto parent = std::make_unique<Node>();
    parent->child = std::make_unique<Node>();
    parent->peer = parent->child.get(); // written before `child`
    const Bytes file = Store([&](Archive& archive) { archive & parent; });
    parent.reset();

    auto read = Load_Owned<Node>(file);
    ASSERT_TRUE(read && read->child);
    EXPECT_EQ(read->peer, read->child.get());
}

TEST_F(ArchiveObjects, CyclesOfReferencesSurvive)
{
    auto a = std::make_unique<Node>();
    a->child = std::make_unique<Node>();
    Node* b = a->child.get();
    a->peer = a.get(); // itself
    b->peer = a.get();
    b->link = b;
    const Bytes file = Store([&](Archive& archive) { archive & a; });
    a.reset();

    auto read = Load_Owned<Node>(file);
    ASSERT_TRUE(read && read->child);
    EXPECT_EQ(read->peer, read.get());
    EXPECT_EQ(read->child->peer, read.get());
    EXPECT_EQ(read->child->link, read->child.get());
}

// Referenced, never owned: the reader deletes it when it goes.
TEST_F(ArchiveObjects, ObjectThatNoOwnerTakesIsDeletedWithTheReader)
{
    const Bytes file = StreamBuilder().New(1, "ArchiveTest::Node").I32(0).New(2, "ArchiveTest::Tag")
                           .Raw({0, 0, 0, 0}).Text("orphan").I32(0).I32(0).I32(0).Archive_File();
    {
        FileMem memory(file);
        ArchiveReader reader(memory);
        std::unique_ptr<Node> node;
        reader & node;
        ASSERT_NE(node->link, nullptr);
        EXPECT_EQ(static_cast<Tag*>(node->link)->text, "orphan");
        EXPECT_EQ(ArchiveTest::alive, 2);
    }
    EXPECT_EQ(ArchiveTest::alive, 0);
}

// ---- Classes -------------------------------------------------------------

TEST_F(ArchiveObjects, UnknownClassIsRefused)
{
    Expect_Load_Error<Object>(StreamBuilder().New(1, "ArchiveTest::Nobody").I32(0).Archive_File(), Unknown_Object);
    Expect_Load_Error<Object>(StreamBuilder().New(1, "archivetest::node").I32(0).Archive_File(), Unknown_Object);
    EXPECT_THAT(TestHome::Read_Log(), testing::HasSubstr("Archive::Read_Object -> Unknown class ArchiveTest::Nobody"));
}

// A field typed Node given a Tag must fail, whether the Tag is new or
// known already, whether the field owns or refers; the Tag is then deleted
// once.
TEST_F(ArchiveObjects, ObjectOfTheWrongClassIsRefusedByATypedField)
{
    const StreamBuilder tag_body = StreamBuilder().Raw({0, 0, 0x80, 0x3F}).Text("not a node");
    struct Case
    {
        const char* what;
        Bytes file;
    };
    const Case cases[] = {
        {"new object, reference field",
         StreamBuilder().New(1, "ArchiveTest::Node").I32(0).I32(0).New(2, "ArchiveTest::Tag").Raw(tag_body.Get())
             .I32(0).I32(0).Archive_File()},
        {"known object, reference field",
         StreamBuilder().New(1, "ArchiveTest::Node").I32(0).New(2, "ArchiveTest::Tag").Raw(tag_body.Get())
             .I32(2).I32(0).I32(0).Archive_File()},
        {"new object, owning field",
         StreamBuilder().New(1, "ArchiveTest::Node").I32(0).I32(0).I32(0).New(2, "ArchiveTest::Tag")
             .Raw(tag_body.Get()).I32(0).Archive_File()},
        {"known object, owning field",
         StreamBuilder().New(1, "ArchiveTest::Node").I32(0).New(2, "ArchiveTest::Tag").Raw(tag_body.Get())
             .I32(0).I32(2).I32(0).Archive_File()},
        {"the object read, not a Node", StreamBuilder().New(1, "ArchiveTest::Tag").Raw(tag_body.Get()).Archive_File()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Expect_Load_Error<Node>(c.file, Unknown_Object);
    }
}

// Fields typed Object take any class.
TEST_F(ArchiveObjects, UntypedFieldsTakeAnyClass)
{
    const Bytes file = StreamBuilder().New(1, "ArchiveTest::Node").I32(0)
                           .New(2, "ArchiveTest::Tag").Raw({0, 0, 0, 0}).Text("t")
                           .I32(0).I32(0)
                           .I32(2)
                           .Archive_File();
    auto node = Load_Owned<Node>(file);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->link, node->cargo.get());
    EXPECT_STREQ(node->cargo->Get_Class_Name(), "ArchiveTest::Tag");
}

// ---- Hostile ownership ------------------------------------------------------

// Owned twice would be deleted twice; owning itself, never.
TEST_F(ArchiveObjects, OwnershipThatCannotBeIsRefused)
{
    struct Case
    {
        const char* what;
        Bytes file;
    };
    const Case cases[] = {
        {"two owning fields, one object",
         StreamBuilder().New(1, "ArchiveTest::Node").I32(0).I32(0).I32(0)
             .New(2, "ArchiveTest::Node").I32(0).I32(0).I32(0).I32(0).I32(0)
             .I32(2).Archive_File()},
        {"a node owning itself",
         StreamBuilder().New(1, "ArchiveTest::Roster").I32(1)
             .New(2, "ArchiveTest::Node").I32(0).I32(0).I32(0).I32(2).I32(0).Archive_File()},
        {"two nodes owning each other",
         StreamBuilder().New(1, "ArchiveTest::Roster").I32(1)
             .New(2, "ArchiveTest::Node").I32(0).I32(0).I32(0)
             .New(3, "ArchiveTest::Node").I32(0).I32(0).I32(0).I32(2).I32(0)
             .I32(0).Archive_File()},
        {"the caller and a field owning one object",
         StreamBuilder().New(1, "ArchiveTest::Node").I32(0).I32(0).I32(0).I32(0).I32(1).Archive_File()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Expect_Load_Error<Object>(c.file, Unknown_Object);
    }
}

// A roster of nodes each owning the one before: deleting the last would
// recurse once per node, so a chain longer than the limit is refused.
Bytes Chain_Of_Owners(int length)
{
    StreamBuilder stream;
    stream.New(1, "ArchiveTest::Roster").I32(length);
    for (int i = 0; i < length; ++i) {
        const int number = i + 2;
        stream.New(number, "ArchiveTest::Node").I32(i).I32(0).I32(0).I32(i == 0 ? 0 : number - 1).I32(0);
    }
    return stream.Archive_File();
}

TEST_F(ArchiveObjects, OwnerChainsAreLimited)
{
    auto roster = Load_Owned<Roster>(Chain_Of_Owners(LoadedObjects::Max_Owner_Chain));
    ASSERT_TRUE(roster);
    // Nothing owns the head of the chain, so the reader deleted it all.
    EXPECT_EQ(ArchiveTest::alive, 1);
    roster.reset();
    Expect_Load_Error<Roster>(Chain_Of_Owners(LoadedObjects::Max_Owner_Chain + 1), Unknown_Object);
}

// Each object read inside the one before; a hostile file could otherwise
// nest until the stack overflows.
Bytes Nested_Nodes(int depth)
{
    StreamBuilder stream;
    for (int i = 0; i < depth; ++i)
        stream.New(i + 1, "ArchiveTest::Node").I32(i).I32(0); // value, link, then the next as peer
    stream.I32(0);                                            // the innermost's peer
    for (int i = 0; i < depth; ++i)
        stream.I32(0).I32(0);                                 // child, cargo
    return stream.Archive_File();
}

TEST_F(ArchiveObjects, NestingIsLimited)
{
    auto node = Load_Owned<Node>(Nested_Nodes(Archive::Max_Object_Nesting));
    ASSERT_TRUE(node);
    node.reset();
    Expect_Load_Error<Node>(Nested_Nodes(Archive::Max_Object_Nesting + 1), Unknown_Object);
    Expect_Load_Error<Node>(Nested_Nodes(100000), Unknown_Object);
}

// Damage met half way through an object graph: everything made so far is
// deleted once.
TEST_F(ArchiveObjects, TruncatedGraphLeavesNothingBehind)
{
    auto parent = std::make_unique<Node>();
    parent->child = std::make_unique<Node>();
    parent->child->child = std::make_unique<Node>();
    parent->child->link = parent.get();
    parent->cargo = std::make_unique<Roster>();
    static_cast<Roster&>(*parent->cargo).entries = {parent->child->child.get(), parent.get()};
    const Bytes stream = Logical_Bytes(Store([&](Archive& archive) { archive & parent; }));
    parent.reset();

    for (size_t length = 0; length < stream.size(); ++length) {
        SCOPED_TRACE(length);
        Expect_Load_Error<Node>(Assemble_Archive(Bytes(stream.begin(), stream.begin() + static_cast<long>(length))),
                                "Error while uncompressing");
    }
    EXPECT_TRUE(Load_Owned<Node>(Assemble_Archive(stream)));
}

} // namespace

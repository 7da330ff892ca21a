/*
 * Checks ObjectContainer through Probe elements, which record updates, draws and deletions in the
 * fixture's Journal and count how many probes are alive. The fixture makes probes tied to that
 * journal and hands them to a container. It keeps raw pointers to adjust their behaviour or to use
 * them as insertion anchors. The tests cover in-order updating with immediate deletion and
 * insertions made during the walk. They also cover passing the transform down, placement rules and
 * errors, deletion on Clear and destruction, and deep cloning together with its failure case.
 */
#include "Probe.h"

#include "engine/core/Exception.h"
#include "engine/core/math/Transform.h"
#include "engine/core/object/ObjectContainer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

class ObjectContainerTest : public testing::Test
{
protected:
    // Each probe records into the fixture's journal, so its activity appears in journal.entries.
    std::unique_ptr<Probe> Make(const std::string& name) { return std::make_unique<Probe>(name, journal); }

    Probe* Add(ObjectContainer& container, const std::string& name)
    {
        auto probe = Make(name);
        // The raw pointer stays valid only while the container owns the probe.
        Probe* raw = probe.get();
        container.Push_Back(std::move(probe));
        return raw;
    }

    // The container's order, read through its iteration.
    static std::vector<std::string> Names(const ObjectContainer& container)
    {
        std::vector<std::string> names;
        for (const auto& element : container)
            names.push_back(static_cast<const Probe&>(*element).Get_Name());
        return names;
    }

    // Swaps the entries out for an empty list, so each check sees only what happened since the
    // last call.
    std::vector<std::string> Take_Entries() { return std::exchange(journal.entries, {}); }

    // journal is declared first, so it is destroyed after container, and probes deleted at
    // teardown still have a journal to record into.
    Journal journal;
    ObjectContainer container;
};

// ---- Update and draw ------------------------------------------------------

// Each letter is one element in order: k keeps itself, d asks to be deleted.
class UpdatePattern : public ObjectContainerTest, public testing::WithParamInterface<const char*>
{
};

TEST_P(UpdatePattern, VisitsEveryElementInOrderAndDeletesAskersOnTheSpot)
{
    const std::string pattern = GetParam();
    std::vector<std::string> expectedWalk, expectedDraw, survivors;
    std::vector<Probe*> kept;
    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        const std::string name(1, static_cast<char>('A' + i));
        Probe* probe = Add(container, name);
        probe->keep = pattern[i] == 'k';
        // Every element is updated, and one that asks to go is deleted right after its own update,
        // before the next element's.
        expectedWalk.push_back("update " + name);
        if (probe->keep)
        {
            survivors.push_back(name);
            expectedDraw.push_back("draw " + name);
            kept.push_back(probe);
        }
        else
            expectedWalk.push_back("delete " + name);
    }

    // Update returns true even when every element left, as in "d" and "ddd".
    EXPECT_TRUE(container.Update(0.25f));
    EXPECT_THAT(Take_Entries(), ElementsAreArray(expectedWalk));
    EXPECT_THAT(Names(container), ElementsAreArray(survivors));
    for (const Probe* probe : kept)
        EXPECT_EQ(probe->lastSeconds, 0.25f);

    container.Draw();
    EXPECT_THAT(Take_Entries(), ElementsAreArray(expectedDraw));
}

INSTANTIATE_TEST_SUITE_P(ObjectContainer, UpdatePattern,
                         testing::Values("d", "kkk", "dkk", "kdk", "kkd", "kddk", "dkdkd", "ddd"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(ObjectContainerTest, ElementsAddedDuringUpdateAreVisitedOnlyWhenBehindTheWalk)
{
    Probe* a = Add(container, "A");
    Probe* b = Add(container, "B");
    Add(container, "C");
    // While A is updated it adds D at the back, which the walk still reaches, and E at the front,
    // which the walk has already passed.
    a->onUpdate = [&] {
        container.Push_Back(Make("D"));
        container.Push_Front(Make("E"));
    };
    // B leaves in the same update that puts F behind it: F still follows.
    b->keep = false;
    // B inserts F after itself and is then deleted, yet the walk goes on to F before C.
    b->onUpdate = [&] { container.Insert_After(b, Make("F")); };

    container.Update(0.1f);

    EXPECT_THAT(Take_Entries(),
                ElementsAre("update A", "update B", "delete B", "update F", "update C", "update D"));
    EXPECT_THAT(Names(container), ElementsAre("E", "A", "F", "C", "D"));
}

TEST_F(ObjectContainerTest, DrawWithTransformHandsTheSameTransformToEveryElementInOrder)
{
    Add(container, "A");
    auto inner = std::make_unique<ObjectContainer>();
    Add(*inner, "B");
    container.Push_Back(std::move(inner));
    Add(container, "C");
    Transform transform;
    transform.Move(3.0f, 4.0f);

    container.Draw(transform);

    EXPECT_THAT(Take_Entries(), ElementsAre("draw A", "draw B", "draw C"));
    // The nested container passes down the very same Transform object, as the recorded addresses
    // show.
    EXPECT_THAT(journal.transforms, ElementsAre(&transform, &transform, &transform));
}

// ---- Insertion ------------------------------------------------------------

TEST_F(ObjectContainerTest, PushAndInsertAfterPlaceElementsWhereAsked)
{
    Probe* a = Add(container, "A");
    Probe* b = Add(container, "B");
    container.Insert_After(a, Make("C"));
    EXPECT_THAT(Names(container), ElementsAre("A", "C", "B"));

    container.Insert_After(b, Make("D"));
    container.Push_Front(Make("E"));
    container.Insert_After(a, Make("F"));
    // F lands straight after A, ahead of C, which had taken that place earlier.
    EXPECT_THAT(Names(container), ElementsAre("E", "A", "F", "C", "B", "D"));
    EXPECT_EQ(container.Get_Count(), 6u);
}

TEST_F(ObjectContainerTest, InsertAfterAnObjectNotInTheListThrowsAndChangesNothing)
{
    Add(container, "A");
    Add(container, "B");
    const auto stranger = Make("X");
    ObjectContainer other;
    Probe* elsewhere = Add(other, "Y");
    // The four probes alive at the end are A, B, Y and the stranger X, which the test still owns.
    const Object* const missing[] = {stranger.get(), elsewhere, nullptr};

    for (const Object* existing : missing)
    {
        try
        {
            // The new element is handed over even though the insertion fails.
            container.Insert_After(existing, Make("C"));
            ADD_FAILURE() << "no exception";
        }
        catch (const Nimbo::Exception& e)
        {
            EXPECT_STREQ(e.what(), "Inserting after an innexisten object");
        }
        EXPECT_THAT(Names(container), ElementsAre("A", "B"));
        EXPECT_THAT(Names(other), ElementsAre("Y"));
    }
    // Each refused object was still handed over, and is gone, not leaked.
    EXPECT_EQ(journal.alive, 4);
}

// ---- Ownership ------------------------------------------------------------

TEST_F(ObjectContainerTest, ClearDeletesEveryElementFrontToBackAndLeavesTheContainerUsable)
{
    Add(container, "A");
    Add(container, "B");
    Add(container, "C");

    container.Clear();

    // Clear deletes from front to back in list order.
    EXPECT_THAT(Take_Entries(), ElementsAre("delete A", "delete B", "delete C"));
    EXPECT_EQ(container.Get_Count(), 0u);
    EXPECT_EQ(journal.alive, 0);

    Add(container, "D");
    container.Update(0.1f);
    container.Draw();
    EXPECT_THAT(Take_Entries(), ElementsAre("update D", "draw D"));
}

TEST_F(ObjectContainerTest, DestroyingAContainerDeletesItsElementsAndTheirs)
{
    {
        ObjectContainer outer;
        Add(outer, "A");
        auto inner = std::make_unique<ObjectContainer>();
        Add(*inner, "B");
        outer.Push_Back(std::move(inner));
        Add(outer, "C");
        // alive counts probes only, not containers.
        EXPECT_EQ(journal.alive, 3);
    }
    EXPECT_EQ(journal.alive, 0);
    // The nested probe B is deleted in its list place, between A and C.
    EXPECT_THAT(Take_Entries(), ElementsAre("delete A", "delete B", "delete C"));
}

// ---- Cloning --------------------------------------------------------------

TEST_F(ObjectContainerTest, CloneIsADeepCopyInTheSameOrderThatLivesOnItsOwn)
{
    Probe* a = Add(container, "A");
    auto inner = std::make_unique<ObjectContainer>();
    Add(*inner, "B");
    container.Push_Back(std::move(inner));
    Add(container, "C");

    std::unique_ptr<Object> clone = container.Clone();

    EXPECT_STREQ(clone->Get_Class_Name(), "ObjectContainer");
    auto& copy = static_cast<ObjectContainer&>(*clone);
    ASSERT_EQ(copy.Get_Count(), 3u);
    EXPECT_NE(copy.begin()->get(), a);
    // Three originals plus three copies, including the copy inside the cloned nested container.
    EXPECT_EQ(journal.alive, 6);

    container.Clear();
    Take_Entries();
    copy.Draw();
    // Copies report primed names, so these draws come from the copy, which still works after the
    // original is cleared.
    EXPECT_THAT(Take_Entries(), ElementsAre("draw A'", "draw B'", "draw C'"));
    clone.reset();
    EXPECT_EQ(journal.alive, 0);
}

TEST_F(ObjectContainerTest, CloneFailsWholeWhenAnElementCannotBeCloned)
{
    Add(container, "A");
    Add(container, "B")->clonable = false;
    Add(container, "C");

    try
    {
        // B refuses to be cloned, so the whole Clone call throws.
        container.Clone();
        ADD_FAILURE() << "no exception";
    }
    catch (const Nimbo::Exception& e)
    {
        EXPECT_STREQ(e.what(), "Attempted to clone a pure virtual class");
    }
    // The copy of A made before the failure went with the half-built clone.
    EXPECT_EQ(journal.alive, 3);
    EXPECT_THAT(Names(container), ElementsAre("A", "B", "C"));
}

} // namespace

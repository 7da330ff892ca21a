/*
 * Tests HazardSchedule, whose Schedule(fogs, ices, sands, level seconds, runway count) places
 * random events, whose Dispatch hands due events to runways, and whose Serialize saves and
 * restores them. Seeding std::srand before each Schedule makes a run repeatable. The expectations
 * check bounds, order and spacing over many seeds rather than exact times. The HazardDispatch
 * fixture loads the airplane, runway and gate tables before StageOneField lays out the airport.
 * Its Run advances airport time in 0.1 s steps, so that runway idle time builds up before Dispatch
 * is called.
 */
#include "engine/core/Exception.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/actors/Airplane.h"
#include "game/actors/PlaneToPlace.h"
#include "game/actors/Runway.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/actors/S_GateDescriptorTable.h"
#include "game/actors/S_RunwayDescriptorTable.h"
#include "game/airport/Airport.h"
#include "game/airport/HazardSchedule.h"
#include "support/MemoryArchive.h"
#include "support/TestHome.h"

#include "StageOneField.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using Event = HazardSchedule::Event;

// Counts the events of one kind; the bool from the comparison adds 0 or 1.
int Count_Of(const HazardSchedule& hazards, int kind)
{
    int count = 0;
    for (const Event& event : hazards.Get_Events())
        count += event.kind == kind;
    return count;
}

// Events of one kind on one runway never come closer than `spacing`.
void Expect_Spaced(const HazardSchedule& hazards, int kind, float spacing)
{
    // Compares every pair i < j. The events are sorted by time, so the difference is never
    // negative and must reach the spacing.
    const auto& events = hazards.Get_Events();
    for (size_t i = 0; i < events.size(); ++i)
        for (size_t j = i + 1; j < events.size(); ++j)
            if (events[i].kind == kind && events[j].kind == kind && events[i].runway == events[j].runway) {
                EXPECT_GE(events[j].time - events[i].time, spacing);
            }
}

} // namespace

TEST(HazardSchedule, SpreadsEachKindOverTheLevelKeepingRunwaysApartAndSortedByTime)
{
    // Twenty seeds vary the random placement; every run must keep the same bounds.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        HazardSchedule hazards;
        // Three fogs, two ices and one sand over 150 s on two runways. The counts are upper bounds
        // because events that find no room are dropped.
        hazards.Schedule(3, 2, 1, 150.0f, 2);
        const auto& events = hazards.Get_Events();
        EXPECT_LE(Count_Of(hazards, HazardSchedule::Fog), 3);
        EXPECT_LE(Count_Of(hazards, HazardSchedule::Ice), 2);
        EXPECT_LE(Count_Of(hazards, HazardSchedule::Sand), 1);
        for (size_t i = 0; i < events.size(); ++i) {
            EXPECT_GE(events[i].time, 0.0f);
            // The window is 150 - 30 = 120 s.
            EXPECT_LE(events[i].time, 120.0f); // never in the last half minute
            EXPECT_TRUE(events[i].runway == 0 || events[i].runway == 1);
            if (i > 0) {
                EXPECT_LE(events[i - 1].time, events[i].time);
            }
        }
        // Fogs on one runway stay 30 s apart and ices 40 s.
        Expect_Spaced(hazards, HazardSchedule::Fog, 30.0f);
        Expect_Spaced(hazards, HazardSchedule::Ice, 40.0f);
    }
}

TEST(HazardSchedule, EventsThatFindNoRoomAreDropped)
{
    std::srand(7);
    HazardSchedule hazards;
    // Five sands in 70 s on one runway cannot all stand 40 s apart.
    hazards.Schedule(0, 0, 5, 100.0f, 1);
    // One runway and 100 s leave a 70 s window. Sands 40 s apart fit at most twice, for example at
    // 10 and 50, so one or two of the five remain.
    EXPECT_GE(Count_Of(hazards, HazardSchedule::Sand), 1);
    EXPECT_LE(Count_Of(hazards, HazardSchedule::Sand), 2);
    Expect_Spaced(hazards, HazardSchedule::Sand, 40.0f);
}

// Each of n events has its own share of the level but the last half minute:
// with 150 s and two fogs, one falls in [0, 60] and the other in [60, 120].
TEST(HazardSchedule, EachEventFallsInItsOwnShareOfTheLevel)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        HazardSchedule hazards;
        // Two fogs share the 120 s window, 60 s each. Two runways keep one from pushing the other
        // out.
        hazards.Schedule(2, 0, 0, 150.0f, 2);
        const auto& events = hazards.Get_Events();
        ASSERT_EQ(events.size(), 2u) << "two runways leave room for both";
        EXPECT_GE(events[0].time, 0.0f);
        EXPECT_LE(events[0].time, 60.0f);
        EXPECT_GE(events[1].time, 60.0f);
        EXPECT_LE(events[1].time, 120.0f);
    }
}

TEST(HazardSchedule, ALevelWithHazardsButNoRunwayGetsNone)
{
    // The log length is remembered so that only lines written by this test are searched.
    const size_t start = TestHome::Read_Log().size();
    HazardSchedule hazards;
    // Zero runways: nothing is scheduled, and the log records why.
    hazards.Schedule(2, 1, 1, 120.0f, 0);
    EXPECT_TRUE(hazards.Get_Events().empty());
    EXPECT_THAT(TestHome::Read_Log().substr(start), testing::HasSubstr("hazards but no runway"));
}

TEST(HazardSchedule, SavedEventsComeBackAndAnUnknownKindIsRefused)
{
    std::srand(3);
    HazardSchedule hazards;
    hazards.Schedule(2, 1, 1, 200.0f, 2);
    // The same Serialize call both writes and reads, depending on the archive it is given.
    const auto bytes = Archive_To_Bytes([&](Archive& archive) { hazards.Serialize(archive); });
    HazardSchedule loaded;
    Archive_From_Bytes(bytes, [&](Archive& archive) { loaded.Serialize(archive); });
    ASSERT_EQ(loaded.Get_Events().size(), hazards.Get_Events().size());
    for (size_t i = 0; i < loaded.Get_Events().size(); ++i) {
        EXPECT_EQ(loaded.Get_Events()[i].runway, hazards.Get_Events()[i].runway);
        EXPECT_EQ(loaded.Get_Events()[i].time, hazards.Get_Events()[i].time);
        EXPECT_EQ(loaded.Get_Events()[i].kind, hazards.Get_Events()[i].kind);
    }
    // A hand-built archive with a count of 1 and one event written as runway, time, kind, where
    // kind 7 is not a known kind. Loading it must throw.
    const auto damaged = Archive_To_Bytes([](Archive& archive) {
        int32_t count = 1, runway = 0, kind = 7;
        float time = 5.0f;
        archive.Serialize_Count(count);
        (archive & runway & time & kind);
    });
    EXPECT_THROW(Archive_From_Bytes(damaged, [&](Archive& archive) { loaded.Serialize(archive); }),
                 Nimbo::Exception);
}

namespace {

class HazardDispatch : public testing::Test
{
protected:
    HazardDispatch()
    {
        const std::string tables = FARHOPS_SOURCE_DIR "/data/tables/";
        S_AirplaneDescriptorTable::Get_Instance()->Load_File(tables + "airplanes.xml", ABSOLUTE_DIRECTORY);
        S_RunwayDescriptorTable::Get_Instance()->Load_File(tables + "runways.xml", ABSOLUTE_DIRECTORY);
        S_GateDescriptorTable::Get_Instance()->Load_File(tables + "gates.xml", ABSOLUTE_DIRECTORY);
        // Built after the tables load, and given the airport by reference so that the runways it
        // adds are the ones Dispatch receives.
        field = std::make_unique<StageOneField>(airport);
    }

    // Level time passes with the field: the runways count their idle time.
    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += 0.1f)
            airport.Update(0.1f);
    }

    Airport airport;
    std::unique_ptr<StageOneField> field;
};

} // namespace

TEST_F(HazardDispatch, AnEventFallsOnAFreeRunwayOnceItHasBeenIdleAWhile)
{
    HazardSchedule hazards;
    std::srand(11);
    hazards.Schedule(1, 0, 0, 60.0f, 1); // one fog in the first 30 s on runway 0
    ASSERT_EQ(hazards.Get_Events().size(), 1u);
    const float due = hazards.Get_Events()[0].time;

    // Half a second early, nothing is due yet.
    hazards.Dispatch(due - 0.5f, airport.Get_Runways());
    hazards.Dispatch(due, airport.Get_Runways()); // the runway has not been idle for 3 s yet
    EXPECT_EQ(field->lower_runway->Get_Fog(), nullptr);
    // After 3.5 s of idle runway time, the same event lands as fog on the lower runway and leaves
    // the list.
    Run(3.5f);
    hazards.Dispatch(due + 3.5f, airport.Get_Runways());
    EXPECT_NE(field->lower_runway->Get_Fog(), nullptr);
    EXPECT_TRUE(hazards.Get_Events().empty());
}

TEST_F(HazardDispatch, AnEventWaitsForABusyRunwayButNotMoreThanTwentyFiveSeconds)
{
    HazardSchedule hazards;
    std::srand(11);
    hazards.Schedule(0, 1, 0, 60.0f, 1);
    ASSERT_EQ(hazards.Get_Events().size(), 1u);
    const float due = hazards.Get_Events()[0].time;
    // The runway idles 4 s first, so idle time alone does not hold the ice back.
    Run(4.0f);
    PlaneToPlace entry;
    entry.mType = 1;
    Airplane& airplane = airport.Create_Airplane(entry);
    field->lower_runway->Reserve(airplane); // a landing is on its way

    // One second late, the reserved runway keeps the event waiting in the list.
    hazards.Dispatch(due + 1.0f, airport.Get_Runways());
    EXPECT_EQ(hazards.Get_Events().size(), 1u);
    // At 25 s late, the event is dropped without ice ever reaching the runway.
    hazards.Dispatch(due + 25.0f, airport.Get_Runways());
    EXPECT_TRUE(hazards.Get_Events().empty());
    EXPECT_EQ(field->lower_runway->Get_Ice(), nullptr);
}

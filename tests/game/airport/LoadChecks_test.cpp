/*
 * Records each airport object's serialized state onto a tape, then replays copies of that tape
 * with one value overwritten and checks the exact message each loader throws. Nth picks a value by
 * its type and by its place among values of that type, so every case depends on the write order
 * given in the comment above its case list. Each test ends by loading the unaltered tape, which
 * must read to its end, so each refusal comes from the patched value alone.
 */
#include "../ArchiveTape.h"
#include "game/actors/Graph.h"
#include "game/airport/AirportClicks.h"
#include "game/airport/ClickClassifier.h"
#include "game/airport/HazardSchedule.h"
#include "game/airport/PlaneSchedule.h"
#include "game/hud/ScoreBars.h"
#include "game/airport/StaticImage.h"
#include "game/airport/StaticZImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The level's own lists read back from a session: the schedule, the
// hazards, the bars, the graph and the click state. Values the level later
// uses as indices, states or positions are refused when out of range.

namespace {

// Every refusal message joins the object and value to its range with this phrase, so the expected
// strings below are built from it.
const std::string in = " read back is ";

// The message loading `tape` through `load` throws, or "(loaded)" when it
// reads the tape to its end.
std::string Load(const Tape& tape, const std::function<void(Archive&)>& load)
{
    // A loader that stops short of the tape's end gives "(left over)", so "(loaded)" also proves
    // that the loader consumes every value the writer stored.
    try {
        TapePlayer player(tape);
        load(player);
        return player.At_End() ? "(loaded)" : "(left over)";
    } catch (const Nimbo::Exception& e) {
        return e.Get_Message();
    }
}

// After Finish the 12.5 s entry (type 3, pink) comes first and the 30 s entry (type 1, green)
// second, so i(1) is the pink entry's type, i(2) its colour, i(6) the green entry's passengers,
// f(1) the 30 s time and i(8) the first paint colour.
TEST(AirportLoadChecks, ScheduledArrivalsKeepTheRangesAddHoldsThemTo)
{
    PlaneSchedule schedule;
    schedule.Add(3, PLANE_COLOR_PINK, 12.5f, true, false, PLANE_NEED_GAS, PASSENGERS_ORGAN);
    schedule.Add(1, PLANE_COLOR_GREEN, 30.0f, false, true, 0, PASSENGERS_NORMAL);
    schedule.Finish(false);
    // One lambda both writes and reads, because the same Serialize calls run on the recording and
    // the playing archive; the list has to precede the paint colours on both sides.
    const auto store = [&](PlaneSchedule& s, Archive& archive) {
        s.Serialize_List(archive);
        s.Serialize_Paint_Colors(archive);
    };
    const Tape tape = Record_Tape([&](Archive& archive) { store(schedule, archive); });
    const auto load = [&](Archive& archive) {
        PlaneSchedule loaded;
        store(loaded, archive);
    };

    // Ints: the count; each entry's type, colour, passengers; the paint
    // colour count and the colours (green, pink).
    const auto i = [&](size_t n) { return Nth<int32_t>(tape, n); };
    const auto f = [&](size_t n) { return Nth<float>(tape, n); };
    // Paint colours take only 1..7, so black (8) and null (0) are refused there even though a
    // plane's own colour may be anything in 0..8.
    const std::vector<BadValue> cases = {
        {i(1), -1, "PlaneToPlace: type -1" + in + "not in 0..2147483647"},
        {i(2), 9, "PlaneToPlace: colour 9" + in + "not in 0..8"},
        {i(6), 4, "PlaneToPlace: passengers 4" + in + "not in 0..3"},
        {f(1), NAN, "PlaneToPlace: time nan" + in + "not a finite number"},
        {i(8), PLANE_COLOR_BLACK, "PlaneSchedule: paint colour 8" + in + "not in 1..7"},
        {i(8), PLANE_COLOR_NULL, "PlaneSchedule: paint colour 0" + in + "not in 1..7"},
    };
    for (const BadValue& bad : cases)
        EXPECT_EQ(Load_Error(tape, bad, load), bad.message);
    EXPECT_EQ(Load(tape, load), "(loaded)");
}

TEST(AirportLoadChecks, HazardsKeepTheirKindsAndFiniteTimes)
{
    HazardSchedule hazards;
    // The arguments only need to yield at least one event, which the assertion checks, so that the
    // runway, kind and time positions below exist on the tape.
    hazards.Schedule(2, 1, 1, 200.0f, 2);
    ASSERT_FALSE(hazards.Get_Events().empty());
    const Tape tape = Record_Tape([&](Archive& archive) { hazards.Serialize(archive); });
    const auto load = [](Archive& archive) {
        HazardSchedule loaded;
        loaded.Serialize(archive);
    };
    // The count, then runway, time and kind of each event.
    const std::vector<BadValue> cases = {
        {Nth<int32_t>(tape, 1), -1, "HazardSchedule: runway -1" + in + "not in 0..2147483647"},
        {Nth<int32_t>(tape, 2), 3, "HazardSchedule: kind 3" + in + "not in 0..2"},
        {Nth<float>(tape, 0), INFINITY, "HazardSchedule: time inf" + in + "not a finite number"},
    };
    // Int 2 is the kind, not the time, because the time is a float and is counted among floats; 3
    // falls one past 0..2.
    for (const BadValue& bad : cases)
        EXPECT_EQ(Load_Error(tape, bad, load), bad.message);
    EXPECT_EQ(Load(tape, load), "(loaded)");
}

TEST(AirportLoadChecks, BarsReachedAndAvailableStayWithinTheFive)
{
    ScoreBars bars;
    // Five values give one per bar, and both counts must stay within 0..5: 6 and -1 at int 0 and 7
    // at int 1 are refused.
    bars.Reset({100, 200, 300, 400, 500}, 4);
    const Tape tape = Record_Tape([&](Archive& archive) { bars.Serialize(archive); });
    const auto load = [](Archive& archive) {
        ScoreBars loaded;
        loaded.Serialize(archive);
    };
    // Shown fraction, a reserved float, bars reached, bars available, the
    // five values, the countdown.
    const std::vector<BadValue> cases = {
        {Nth<int32_t>(tape, 0), 6, "ScoreBars: bars reached 6" + in + "not in 0..5"},
        {Nth<int32_t>(tape, 0), -1, "ScoreBars: bars reached -1" + in + "not in 0..5"},
        {Nth<int32_t>(tape, 1), 7, "ScoreBars: bars available 7" + in + "not in 0..5"},
        {Nth<float>(tape, 0), NAN, "ScoreBars: fraction nan" + in + "not a finite number"},
    };
    for (const BadValue& bad : cases)
        EXPECT_EQ(Load_Error(tape, bad, load), bad.message);
    EXPECT_EQ(Load(tape, load), "(loaded)");
}

TEST(AirportLoadChecks, WaypointsStandSomewhereAndEdgesHaveALength)
{
    Graph graph;
    Graph_Node* a = graph.Add_Node({100, 100}, false);
    Graph_Node* b = graph.Add_Node({200, 100}, true);
    // The join is asserted so that the tape holds an edge and its length is the last float.
    ASSERT_TRUE(graph.Join(a, b));
    const Tape tape = Record_Tape([&](Archive& archive) { graph.Serialize(archive); });
    const auto load = [](Archive& archive) {
        Graph loaded;
        loaded.Serialize(archive);
    };
    // The first waypoint's position comes first; the last edge's length last.
    EXPECT_EQ(Load_Error(tape, {Nth<float>(tape, 0), NAN, ""}, load),
              "Graph_Node: position (nan, 100)" + in + "not a finite point");
    // A length must lie between 0 and the largest float, printed here as 3.40282e+38, so both a
    // negative length and infinity are refused.
    EXPECT_EQ(Load_Error(tape, {Nth_From_End<float>(tape, 0), -1.0f, ""}, load),
              "Graph: edge length -1" + in + "not in 0..3.40282e+38");
    EXPECT_EQ(Load_Error(tape, {Nth_From_End<float>(tape, 0), INFINITY, ""}, load),
              "Graph: edge length inf" + in + "not in 0..3.40282e+38");
    EXPECT_EQ(Load(tape, load), "(loaded)");
}

TEST(AirportLoadChecks, TheLastClickIsAPointOnTheScreen)
{
    ClickClassifier clicks;
    // A first press is classified Single and remembered; Advance then ages it, so the tape holds
    // the press position and the time since it.
    ASSERT_EQ(clicks.Classify({320, 240}, true, false, 0.4f), ClickClassifier::Single);
    clicks.Advance(0.1f);
    const Tape tape = Record_Tape([&](Archive& archive) { clicks.Serialize(archive); });
    const auto load = [](Archive& archive) {
        ClickClassifier loaded;
        loaded.Serialize(archive);
    };
    // Seconds since the click, then its x and y: squared in ints later.
    EXPECT_EQ(Load_Error(tape, {Nth<int32_t>(tape, 0), 2000000000, ""}, load),
              "ClickClassifier: click x 2000000000" + in + "not in -16384..16384");
    EXPECT_EQ(Load_Error(tape, {Nth<int32_t>(tape, 1), -70000, ""}, load),
              "ClickClassifier: click y -70000" + in + "not in -16384..16384");
    EXPECT_EQ(Load_Error(tape, {Nth<float>(tape, 0), NAN, ""}, load),
              "ClickClassifier: seconds since click nan" + in + "not a finite number");

    // Read back, the next press close by completes the double click.
    ClickClassifier loaded;
    TapePlayer player(tape);
    loaded.Serialize(player);
    // Writing the loaded object again must give an identical tape, so no field is dropped or
    // reordered.
    EXPECT_EQ(Record_Tape([&](Archive& archive) { loaded.Serialize(archive); }), tape);
    // The press at (322, 241) lies two pixels right and one down from the stored (320, 240);
    // Double shows that the remembered press and its age came back with the state.
    EXPECT_EQ(loaded.Classify({322, 241}, true, false, 0.4f), ClickClassifier::Double);
}

TEST(AirportLoadChecks, PicturesOnTheFieldComeBackWhereTheyStood)
{
    std::vector<std::unique_ptr<Object>> pictures;
    pictures.push_back(std::make_unique<StaticImage>("DECOR.TREE", Vector2f(12, 34)));
    pictures.push_back(std::make_unique<StaticZImage>("DECOR.HOUSE", Vector2f(56, 78), 90.0f));
    for (std::unique_ptr<Object>& picture : pictures) {
        Object* stored = picture.get();
        // Storing through the base-class pointer goes through the archive's object path, so
        // Load_Object must recreate each subclass from the tape alone.
        const Tape tape = Record_Tape([&](Archive& archive) { (archive & stored); });
        Tape again;
        EXPECT_EQ(Load_Object(tape, &again), "(loaded)");
        // The class name in the failure output tells which of the two pictures did not reproduce
        // its tape.
        EXPECT_EQ(again, tape) << stored->Get_Class_Name();
        // The position is the last two floats.
        EXPECT_EQ(Load_Object(Patched(tape, Nth_From_End<float>(tape, 0), INFINITY)),
                  std::string(stored->Get_Class_Name()) + ": position (" +
                      (dynamic_cast<StaticImage*>(stored) ? "12" : "56") + ", inf)" + in + "not a finite point");
    }
}

} // namespace

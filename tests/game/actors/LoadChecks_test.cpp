#include "../ArchiveTape.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/actors/Airplane.h"
#include "game/actors/AirplaneRenderer.h"
#include "game/actors/Gate.h"
#include "game/actors/PlaneToPlace.h"
#include "game/actors/Runway.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/actors/S_GateDescriptorTable.h"
#include "game/actors/S_RunwayDescriptorTable.h"
#include "game/airport/Airport.h"
#include "support/DataFolderTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

// A session is outside input: every value an airplane or a place later uses
// as a table row, a palette index, a state or a position is refused on
// reading when it is out of range, with the class, the field and the value.

namespace {

const char* const kAirplanes = R"(<PlaneDescriptorTable Count="1">
  <Plane Type="1" GatePoints="60" RunwayPoints="100" LeavingPoints="50" LoadingTime="6"
         MaleEnergyFallTime="1000" FemaleEnergyFallTime="1000"/>
</PlaneDescriptorTable>)";

const char* const kGates = R"(<GateDescriptorTable Count="1">
  <Gate Type="1" Speed="2.0" PlaneOrientation="45">
    <NodePosition x="10" y="40"/>
    <FriendNodes>
      <Node Id="0" x="-60" y="70"/>
      <Node Id="1" x="10" y="90"/>
      <Node Id="2" x="80" y="70"/>
    </FriendNodes>
    <ClickRectangle x1="-50" y1="-100" x2="50" y2="10"/>
  </Gate>
</GateDescriptorTable>)";

const char* const kRunways = R"(<RunwayDescriptorTable Count="1">
  <Runway Type="1" ComboTimeTotal="4.0"></Runway>
</RunwayDescriptorTable>)";

constexpr float NaN = NAN;
constexpr float Infinity = INFINITY;

class LoadChecksTest : public DataFolderTest
{
protected:
    LoadChecksTest() : DataFolderTest("load_checks_") {}

    void SetUp() override
    {
        DataFolderTest::SetUp();
        Write("planes.xml", kAirplanes);
        Write("gates.xml", kGates);
        Write("runways.xml", kRunways);
        S_AirplaneDescriptorTable::Get_Instance()->Load_File("planes.xml", RESOURCES_DIRECTORY);
        S_GateDescriptorTable::Get_Instance()->Load_File("gates.xml", RESOURCES_DIRECTORY);
        S_RunwayDescriptorTable::Get_Instance()->Load_File("runways.xml", RESOURCES_DIRECTORY);
        airport.Begin_Level_Layer();
    }

    // Each bad value is refused with its message; the valid tape loads whole
    // and stores again value for value.
    template <class T>
    void Expect_Checks(const Tape& tape, const std::vector<BadValue>& cases)
    {
        const auto load = [](Archive& archive) {
            T loaded;
            loaded.Serialize(archive);
        };
        for (const BadValue& bad : cases)
            EXPECT_EQ(Load_Error(tape, bad, load), bad.message);

        TapePlayer player(tape);
        T loaded;
        loaded.Serialize(player);
        EXPECT_TRUE(player.At_End());
        EXPECT_EQ(Record_Tape([&](Archive& archive) { loaded.Serialize(archive); }), tape);
    }

    Airport airport;
};

TEST_F(LoadChecksTest, AnAirplaneRefusesStatesIndicesAndPositionsItCouldNotUse)
{
    PlaneToPlace entry;
    entry.mType = 1;
    entry.mColor = PLANE_COLOR_CYAN;
    entry.mPassengers = PASSENGERS_PREGNANT;
    Airplane& airplane = airport.Create_Airplane(entry);
    for (int i = 0; i < 30; ++i)
        airport.Update(1.0f / 60.0f); // flying, so that its position moves
    const Tape tape = Record_Tape([&](Archive& archive) { airplane.Serialize(archive); });

    // The ints in order: type, colour, previous colour, passenger, state,
    // sub-state, perspective, mood, the order count, six references,
    // thought, shown thought, the face's mouth and animation, the text
    // count, then the displayed thought.
    const auto i = [&](size_t n) { return Nth<int32_t>(tape, n); };
    const auto f = [&](size_t n) { return Nth<float>(tape, n); };
    const std::string in = " read back is ";
    Expect_Checks<Airplane>(
        tape, {
                  {i(0), 2, "Airplane: type 2" + in + "not in 0..1"},
                  {i(0), -1, "Airplane: type -1" + in + "not in 0..1"},
                  {i(1), 9, "Airplane: colour 9" + in + "not in 0..8"},
                  {i(2), -1, "Airplane: previous colour -1" + in + "not in 0..8"},
                  {i(3), 4, "Airplane: passenger 4" + in + "not in 0..3"},
                  {i(4), 97, "Airplane: state 97" + in + "not in 0..13"},
                  {i(5), 4, "Airplane: sub-state 4" + in + "not in 0..3"}, // circling has four phases
                  {i(6), 3, "Airplane: perspective 3" + in + "not in 0..2"},
                  {i(7), -1, "Airplane: mood -1" + in + "not in 0..3"},
                  {i(15), 9, "Airplane: thought 9" + in + "not in 0..8"},
                  {i(16), -1, "Airplane: shown thought -1" + in + "not in 0..8"},
                  {i(17), 18, "AirplaneFace: mouth frame 18" + in + "not in 0..17"},
                  {i(18), 6, "AirplaneFace: animation 6" + in + "not in -1..5"},
                  {i(20), -2, "Airplane: displayed thought -2" + in + "not in -1..8"},
                  // Floats: depth, colour blend, phase timer, position ...
                  {f(0), NaN, "Airplane: depth nan" + in + "not a finite number"},
                  {f(3), Infinity, "Airplane: position (inf, 420)" + in + "not a finite point"},
                  {f(13), NaN, "Airplane: energy nan" + in + "not a finite number"},
                  {f(23), -1.0f, "AirplaneFace: animation time -1" + in + "not in 0..3600"},
              });
}

TEST_F(LoadChecksTest, ALandingAirplaneRefusesTheOneNumberItsLandingSkips)
{
    PlaneToPlace entry;
    entry.mType = 1;
    Airplane& airplane = airport.Create_Airplane(entry);
    Tape tape = Record_Tape([&](Archive& archive) { airplane.Serialize(archive); });
    tape[Nth<int32_t>(tape, 4)] = int32_t{Airplane::Landing};

    const auto load = [](Archive& archive) {
        Airplane loaded;
        loaded.Serialize(archive);
    };
    const size_t sub_state = Nth<int32_t>(tape, 5);
    EXPECT_EQ(Load_Error(tape, {sub_state, int32_t{1}, ""}, load),
              "Airplane: sub-state 1 read back is not a phase of the landing");
    EXPECT_EQ(Load_Error(tape, {sub_state, int32_t{5}, ""}, load),
              "Airplane: sub-state 5 read back is not in 0..4");
    EXPECT_EQ(Load_Error(tape, {sub_state, int32_t{Airplane::Roll}, ""}, load), "(loaded)");
}

TEST_F(LoadChecksTest, AGateRefusesColoursStatesAndLettersOutsideItsRanges)
{
    Gate& gate = static_cast<Gate&>(airport.Add_Place(std::make_unique<Gate>(Vector2f(200, 300), 1, u'E')));
    const Tape tape = Record_Tape([&](Archive& archive) { gate.Serialize(archive); });

    // The gate's own fields come last: speed, previous colour, streak colour,
    // multiplier, state, blink timer, returning flag, progress, type, letter.
    const auto i = [&](size_t n) { return Nth_From_End<int32_t>(tape, n); };
    const auto f = [&](size_t n) { return Nth_From_End<float>(tape, n); };
    const std::string in = " read back is ";
    Expect_Checks<Gate>(tape, {
                                  {i(0), 5, "Gate: letter 5" + in + "not in 0..4"},
                                  {i(1), 0, "Gate: type 0" + in + "not in 1..1"},
                                  {i(2), 6, "Gate: state 6" + in + "not in 0..5"},
                                  {i(3), 0, "Gate: multiplier 0" + in + "not in 1..4"},
                                  {i(4), 9, "Gate: streak colour 9" + in + "not in 0..8"},
                                  {i(5), -1, "Gate: previous colour -1" + in + "not in 0..8"},
                                  {f(0), NaN, "Gate: progress nan" + in + "not a finite number"},
                                  {f(2), Infinity, "Gate: speed inf" + in + "not a finite number"},
                                  // The place's own: the thought icon is the first int.
                                  {Nth<int32_t>(tape, 0), 16, "Gate: thought icon 16" + in + "not in 0..15"},
                                  {Nth<float>(tape, 1), NaN, "Gate: glow nan" + in + "not a finite number"},
                              });
}

TEST_F(LoadChecksTest, ARunwayRefusesNumbersCombosAndTimesOutsideItsRanges)
{
    Runway& runway =
        static_cast<Runway&>(airport.Add_Place(std::make_unique<Runway>(Vector2f(400, 300), 1, 5, true)));
    const Tape tape = Record_Tape([&](Archive& archive) { runway.Serialize(archive); });

    // From the end: the three blocker references, number, type, take-off
    // and landing combos, the best combos, state; idle time, combo time,
    // arrows phase and opacity, the landing and take-off combo timers.
    const auto i = [&](size_t n) { return Nth_From_End<int32_t>(tape, n); };
    const auto f = [&](size_t n) { return Nth_From_End<float>(tape, n); };
    const std::string in = " read back is ";
    Expect_Checks<Runway>(tape, {
                                    {i(3), 6, "Runway: number 6" + in + "not in 1..5"},
                                    {i(3), 0, "Runway: number 0" + in + "not in 1..5"},
                                    {i(4), 2, "Runway: type 2" + in + "not in 1..1"},
                                    {i(5), -1, "Runway: take-off combo -1" + in + "not in 0..2147483647"},
                                    {i(6), -3, "Runway: landing combo -3" + in + "not in 0..2147483647"},
                                    {i(9), 5, "Runway: state 5" + in + "not in 0..4"},
                                    {f(0), Infinity, "Runway: idle time inf" + in + "not a finite number"},
                                    {f(1), 1.0e30f, "Runway: combo time 1e+30" + in + "not in 0..600"},
                                    {f(4), 2.0f, "Runway: landing combo timer 2" + in + "not in 0..1"},
                                    {f(5), NaN, "Runway: take-off combo timer nan" + in + "not in 0..1"},
                                });
}

} // namespace

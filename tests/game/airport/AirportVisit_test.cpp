#include "StageOneField.h"
#include "engine/platform/os/DirectoryID.h"
#include "StageOneField.h"
#include "game/actors/Airplane.h"
#include "game/actors/Gate.h"
#include "game/actors/PlaneToPlace.h"
#include "game/actors/Runway.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/actors/S_GateDescriptorTable.h"
#include "game/actors/S_RunwayDescriptorTable.h"
#include "game/airport/Airport.h"
#include "game/airport/DepthLayer.h"
#include "game/specials/Fog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Whole visits on the first stage's field with the shipped tables: the real
// runways, gates and airplanes driven by the airport's frames, the way a
// player's orders drive them.
namespace {

class AirportVisit : public testing::Test
{
protected:
    AirportVisit()
    {
        StageOneField::Load_Tables();
        StageOneField field(airport);
        runway = field.lower_runway;
        gate = field.gates[1];
    }

    // Runs frames of 1/60 s until `done` holds or `seconds` have passed.
    bool Run_Until(const std::function<bool()>& done, float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            if (done())
                return true;
            airport.Update(1.0f / 60.0f);
        }
        return done();
    }

    Airplane& Arrive(int colour = PLANE_COLOR_BLUE)
    {
        PlaneToPlace entry;
        entry.mType = 1;
        entry.mColor = colour;
        return airport.Create_Airplane(entry);
    }

    Airport airport;
    Runway* runway = nullptr;
    Gate* gate = nullptr;
};

} // namespace

TEST_F(AirportVisit, AnAirplaneLandsTaxisToAGateIsServedAndTakesOffPayingOnEveryStep)
{
    Airplane& airplane = Arrive();
    ASSERT_TRUE(airplane.Add_Order(*runway));
    ASSERT_TRUE(Run_Until([&] { return airplane.Get_Needs().Has(Need::Landed); }, 60.0f));
    const int after_landing = airport.Get_Score();
    EXPECT_GT(after_landing, 0);
    EXPECT_EQ(after_landing % 5, 0);

    ASSERT_TRUE(airplane.Add_Order(*gate));
    ASSERT_TRUE(Run_Until([&] { return airplane.Get_Needs().Has(Need::Unloaded); }, 60.0f));
    EXPECT_EQ(airport.Get_Level_Stats().mEarlyArrivals + airport.Get_Level_Stats().mOnTimeArrivals +
                  airport.Get_Level_Stats().mLateArrivals, 1);
    // Only loading is left, so the airplane boards at the same gate at once.
    ASSERT_TRUE(Run_Until([&] { return airplane.Get_Needs().Has(Need::Loaded); }, 60.0f));
    const int after_gate = airport.Get_Score();
    EXPECT_GT(after_gate, after_landing);

    ASSERT_TRUE(airplane.Add_Order(*runway));
    ASSERT_TRUE(Run_Until([&] { return airport.Get_Airplanes().empty(); }, 60.0f));
    EXPECT_GT(airport.Get_Score(), after_gate);
    EXPECT_EQ(airport.Get_Level_Stats().mAirplanesServed, 1);
    EXPECT_EQ(airport.Get_Level_Stats().mAirplanesLost, 0);
}

TEST_F(AirportVisit, ABusyRunwayMakesTheNextAirplaneWaitForItsTurn)
{
    Airplane& first = Arrive();
    Airplane& second = Arrive(PLANE_COLOR_ORANGE);
    ASSERT_TRUE(first.Add_Order(*runway));
    ASSERT_TRUE(second.Add_Order(*runway));
    ASSERT_TRUE(Run_Until([&] { return first.Get_State() == Airplane::Landing; }, 30.0f));
    EXPECT_EQ(second.Get_State(), Airplane::In_Air);
    ASSERT_TRUE(Run_Until([&] { return first.Get_Needs().Has(Need::Landed); }, 60.0f));
    // The landed airplane still stands on the runway: the second keeps circling.
    EXPECT_FALSE(Run_Until([&] { return second.Get_State() != Airplane::In_Air; }, 20.0f));
    ASSERT_TRUE(first.Add_Order(*gate));
    ASSERT_TRUE(Run_Until([&] { return second.Get_Needs().Has(Need::Landed); }, 90.0f));
}

TEST_F(AirportVisit, AFoggedRunwayTurnsAirplanesAwayUntilTheFogLifts)
{
    runway->Add_Fog();
    Airplane& airplane = Arrive();
    EXPECT_FALSE(airplane.Add_Order(*runway));
    ASSERT_TRUE(Run_Until([&] { return airplane.Add_Order(*runway); }, 30.0f));
    ASSERT_TRUE(Run_Until([&] { return airplane.Get_Needs().Has(Need::Landed); }, 60.0f));
}

// Orders given while an order is under way: the place the airplane is on its
// way to counts as ordered, so a landing airplane can be sent on to a gate
// and one driving to a gate to board can be queued to take off; a second
// runway or gate is still refused while one is in hand.
TEST(AirportOrders, OrdersWhileAnOrderIsUnderWayCountThePlaceItIsOnItsWayTo)
{
    StageOneField::Load_Tables();
    // A field of its own for each case, with one airplane on it.
    struct Field
    {
        Airport airport;
        StageOneField places{airport};
        Airplane* plane = nullptr;

        bool Run_Until(const std::function<bool()>& done, float seconds)
        {
            for (float t = 0; t < seconds && !done(); t += 1.0f / 60.0f)
                airport.Update(1.0f / 60.0f);
            return done();
        }
        bool Is(int state, float seconds)
        {
            return Run_Until([&] { return plane->Get_State() == state; }, seconds);
        }
        bool Landed()
        {
            return plane->Add_Order(*places.lower_runway) &&
                   Run_Until([&] { return plane->Get_Needs().Has(Need::Landed) &&
                                          plane->Get_State() == Airplane::Standing; }, 60.0f);
        }
    };
    struct Case
    {
        const char* state;
        std::function<bool(Field&)> reach;
        bool runway_taken;
        bool gate_taken;
    };
    const Case cases[] = {
        {"circling", [](Field&) { return true; }, true, false},
        {"landing",
         [](Field& f) { return f.plane->Add_Order(*f.places.lower_runway) && f.Is(Airplane::Landing, 30.0f); },
         false, true},
        {"taxiing to a gate to unload",
         [](Field& f) { return f.Landed() && f.plane->Add_Order(*f.places.gates[1]) && f.Is(Airplane::Taxiing, 10.0f); },
         false, false},
        {"taxiing to a gate to board",
         [](Field& f) {
             // As after unloading and a service elsewhere: only boarding is left.
             if (!f.Landed())
                 return false;
             f.plane->Get_Needs().Set(Need::Unloaded);
             return f.plane->Add_Order(*f.places.gates[1]) && f.Is(Airplane::Taxiing, 10.0f);
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Field field;
        PlaneToPlace entry;
        entry.mType = 1;
        entry.mColor = PLANE_COLOR_BLUE;
        field.plane = &field.airport.Create_Airplane(entry);
        ASSERT_TRUE(c.reach(field));
        Airplane& plane = *field.plane;
        const bool runway_taken = plane.Add_Order(*field.places.upper_runway);
        EXPECT_EQ(runway_taken, c.runway_taken) << "the other runway";
        if (runway_taken)
            plane.Cancel_Orders();
        EXPECT_EQ(plane.Add_Order(*field.places.gates[3]), c.gate_taken) << "another gate";
    }
    // At the gate the airplane takes no orders at all until it is unloaded.
    Field field;
    PlaneToPlace entry;
    entry.mType = 1;
    field.plane = &field.airport.Create_Airplane(entry);
    ASSERT_TRUE(field.Landed() && field.plane->Add_Order(*field.places.gates[1]) &&
                field.Is(Airplane::Unloading, 30.0f));
    EXPECT_FALSE(field.plane->Is_Selectable());
}

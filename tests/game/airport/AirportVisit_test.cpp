#include "engine/core/DirectoryID.h"
#include "game/actors/Airplane.h"
#include "game/actors/Gate.h"
#include "game/actors/Runway.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/actors/S_GateDescriptorTable.h"
#include "game/actors/S_RunwayDescriptorTable.h"
#include "game/airport/Airport.h"
#include "game/airport/DepthLayer.h"
#include "game/airport/PlaneToPlace.h"
#include "game/specials/Fog.h"
#include "StageOneField.h"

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

#include "../ArchiveTape.h"
#include "engine/core/DirectoryID.h"
#include "game/actors/Runway.h"
#include "game/actors/S_RunwayDescriptorTable.h"
#include "game/airport/Airport.h"
#include "game/specials/Fog.h"
#include "game/specials/Ice.h"
#include "game/specials/Sand.h"
#include "support/DataFolderTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// Fog, ice and sand switch on their phase every frame: a saved phase their
// kind does not have, or a NaN amount that would never fade out, is refused
// when the session is read.

namespace {

const char* const kRunways = R"(<RunwayDescriptorTable Count="1">
  <Runway Type="1" ComboTimeTotal="4.0"></Runway>
</RunwayDescriptorTable>)";

class BlockerLoadChecksTest : public DataFolderTest
{
protected:
    BlockerLoadChecksTest() : DataFolderTest("blocker_checks_") {}

    void SetUp() override
    {
        DataFolderTest::SetUp();
        Write("runways.xml", kRunways);
        S_RunwayDescriptorTable::Get_Instance()->Load_File("runways.xml", RESOURCES_DIRECTORY);
        airport.Begin_Level_Layer();
        runway = &static_cast<Runway&>(airport.Add_Place(std::make_unique<Runway>(Vector2f(400, 300), 1, 1, true)));
        airport.Finalize_Level_Layer();
        runway->Add_Fog();
        runway->Add_Sand();
        runway->Add_Ice();
    }

    // The blocker, stored with the runway it lies on.
    Tape Stored(RunwayBlocker* blocker) const
    {
        return Record_Tape([&](Archive& archive) { (archive & blocker); });
    }

    Airport airport;
    Runway* runway = nullptr;
};

TEST_F(BlockerLoadChecksTest, EachKindKeepsItsOwnPhasesAndAFiniteAmount)
{
    // The blocker's own ints end with its phase; its floats with the phase
    // timer and the amount (fog keeps its age after them).
    const Tape fog = Stored(runway->Get_Fog());
    const Tape sand = Stored(runway->Get_Sand());
    const Tape ice = Stored(runway->Get_Ice());
    const std::string in = " read back is ";

    EXPECT_EQ(Load_Object(Patched(fog, Nth_From_End<int32_t>(fog, 0), 4)), "Fog: phase 4" + in + "not in 0..3");
    EXPECT_EQ(Load_Object(Patched(ice, Nth_From_End<int32_t>(ice, 0), -1)), "Ice: phase -1" + in + "not in 0..3");
    EXPECT_EQ(Load_Object(Patched(sand, Nth_From_End<int32_t>(sand, 0), 7)), "Sand: phase 7" + in + "not in 0..6");
    EXPECT_EQ(Load_Object(Patched(sand, Nth_From_End<int32_t>(sand, 0), 6)), "(loaded)"); // brushed, vanishing
    EXPECT_EQ(Load_Object(Patched(fog, Nth_From_End<float>(fog, 0), NAN)), "Fog: age nan" + in + "not a finite number");
    EXPECT_EQ(Load_Object(Patched(fog, Nth_From_End<float>(fog, 1), NAN)),
              "Fog: amount nan" + in + "not a finite number");
    EXPECT_EQ(Load_Object(Patched(sand, Nth_From_End<float>(sand, 1), INFINITY)),
              "Sand: phase timer inf" + in + "not a finite number");

    for (const Tape* tape : {&fog, &sand, &ice}) {
        Tape again;
        EXPECT_EQ(Load_Object(*tape, &again), "(loaded)");
        EXPECT_EQ(again, *tape);
    }
}

} // namespace

#include "../ArchiveTape.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/actors/Runway.h"
#include "game/actors/S_RunwayDescriptorTable.h"
#include "game/airport/Airport.h"
#include "game/airport/DepthLayer.h"
#include "game/specials/Fog.h"
#include "game/specials/Ice.h"
#include "game/specials/Sand.h"
#include "support/DataFolderTest.h"
#include "support/MemoryArchive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

const char* const kRunways = R"(<RunwayDescriptorTable Count="1">
  <Runway Type="1" ComboTimeTotal="4.0" BackSurfaceResource="R.BACK"></Runway>
</RunwayDescriptorTable>)";

// Frames of a twentieth of a second; each change of phase takes one frame.
constexpr float kStep = 0.05f;

enum Kind { Fog_Kind, Ice_Kind, Sand_Kind };

class BlockersTest : public DataFolderTest
{
protected:
    BlockersTest() : DataFolderTest("blockers_") {}

    void SetUp() override
    {
        DataFolderTest::SetUp();
        Write("runways.xml", kRunways);
        S_RunwayDescriptorTable::Get_Instance()->Load_File("runways.xml", RESOURCES_DIRECTORY);
        airport.Begin_Level_Layer();
        runway = &static_cast<Runway&>(airport.Add_Place(std::make_unique<Runway>(Vector2f(400, 300), 1, 1, true)));
        airport.Finalize_Level_Layer();
    }

    void Add(Kind kind)
    {
        switch (kind) {
        case Fog_Kind: runway->Add_Fog(); break;
        case Ice_Kind: runway->Add_Ice(); break;
        case Sand_Kind: runway->Add_Sand(); break;
        }
    }

    RunwayBlocker* Blocker(Kind kind) const
    {
        switch (kind) {
        case Fog_Kind: return runway->Get_Fog();
        case Ice_Kind: return runway->Get_Ice();
        default: return runway->Get_Sand();
        }
    }

    // Runs the airport until `done` holds (at most a minute): the seconds taken.
    float Run_Until(const std::function<bool()>& done)
    {
        float elapsed = 0.0f;
        while (!done() && elapsed < 60.0f) {
            airport.Update(kStep);
            elapsed += kStep;
        }
        return elapsed;
    }

    // The runway, then the blockers.
    size_t Blocker_Count() { return airport.Get_Level_Layer()->Get_Count() - 1; }

    Airport airport;
    Runway* runway = nullptr;
};

// Fog, ice and sand switch on their phase every frame: a saved phase their
// kind does not have, or a NaN amount that would never fade out, is refused
// when the session is read.
TEST_F(BlockersTest, ASavedPhaseTheKindDoesNotHaveOrANonFiniteAmountIsRefused)
{
    for (Kind kind : {Fog_Kind, Sand_Kind, Ice_Kind})
        Add(kind);
    // The blocker, stored with the runway it lies on.
    const auto Stored = [](RunwayBlocker* blocker) {
        return Record_Tape([&](Archive& archive) { (archive & blocker); });
    };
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

TEST_F(BlockersTest, EachKindClosesItsRunwayForItsTimeThenFadesAndGoes)
{
    struct Case
    {
        Kind kind;
        float closed; // seconds from its appearance to the runway opening
        float fading; // seconds from then until it is gone
    };
    const Case cases[] = {{Fog_Kind, 17.0f, 0.5f}, {Ice_Kind, 32.0f, 0.5f}, {Sand_Kind, 18.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        runway->Update(5.0f);
        ASSERT_GT(runway->Get_Idle_Time(), 3.0f);
        Add(c.kind);
        ASSERT_TRUE(runway->Is_Blocked());
        ASSERT_EQ(Blocker_Count(), 1u);
        EXPECT_NEAR(Run_Until([&] { return !runway->Is_Blocked(); }), c.closed, 3 * kStep);
        EXPECT_EQ(Blocker_Count(), 1u); // still fading out
        EXPECT_NEAR(Run_Until([&] { return Blocker_Count() == 0; }), c.fading, 3 * kStep);
    }
}

TEST_F(BlockersTest, ARemedyClearsFogAndIceAtOnceAndBrushesSandOffInThreeAndAHalfSeconds)
{
    struct Case
    {
        Kind kind;
        float closed; // seconds from the clearing to the runway opening
        float gone;   // seconds from the clearing until it is gone
    };
    const Case cases[] = {{Fog_Kind, 0.0f, 0.5f}, {Ice_Kind, 0.0f, 0.5f}, {Sand_Kind, 3.5f, 5.0f}};
    // A fresh runway for each case, its blocker cleared five seconds after it came.
    airport.Clear_Level();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        airport.Begin_Level_Layer();
        runway = &static_cast<Runway&>(airport.Add_Place(std::make_unique<Runway>(Vector2f(400, 300), 1, 1, true)));
        airport.Finalize_Level_Layer();
        Add(c.kind);
        for (int i = 0; i < 100; ++i)
            airport.Update(kStep);
        RunwayBlocker* blocker = Blocker(c.kind);
        ASSERT_NE(blocker, nullptr);
        blocker->Clear();
        if (c.closed == 0.0f)
            EXPECT_FALSE(runway->Is_Blocked());
        else
            EXPECT_NEAR(Run_Until([&] { return !runway->Is_Blocked(); }), c.closed, 3 * kStep);
        EXPECT_NEAR(Run_Until([&] { return Blocker_Count() == 0; }), c.gone - c.closed, 3 * kStep);
        airport.Clear_Level();
    }
}

TEST_F(BlockersTest, OneOfEachKindPerRunwayAtTheirDepthsFogTurningToSpaceGasOnItsStages)
{
    runway->Add_Fog();
    runway->Add_Fog();
    runway->Add_Ice();
    runway->Add_Sand();
    runway->Add_Sand();
    EXPECT_EQ(Blocker_Count(), 3u);
    EXPECT_FLOAT_EQ(runway->Get_Fog()->Get_Z(), 304.0f);
    EXPECT_FLOAT_EQ(runway->Get_Ice()->Get_Z(), 300.0f - 1000.0f + 1.0f);
    EXPECT_FLOAT_EQ(runway->Get_Sand()->Get_Z(), 304.0f);
    EXPECT_FALSE(runway->Get_Fog()->Is_Space_Gas());
    EXPECT_EQ(runway->Get_Fog()->Get_Runway(), runway);

    airport.Set_Space_Gas(true);
    Runway& other = static_cast<Runway&>(airport.Add_Place(std::make_unique<Runway>(Vector2f(400, 100), 1, 2, false)));
    other.Add_Fog();
    EXPECT_TRUE(other.Get_Fog()->Is_Space_Gas());
}

TEST_F(BlockersTest, ASavedSandKeepsCountingWhereItWas)
{
    runway->Add_Sand();
    for (int i = 0; i < 200; ++i) // ten seconds: the sand lies on the runway
        airport.Update(kStep);
    Runway* runway_ref = runway;
    Sand* sand_ref = runway->Get_Sand();
    const std::vector<uint8_t> bytes = Archive_To_Bytes([&](Archive& archive) {
        airport.Get_Graph().Serialize(archive);
        (archive & runway_ref & sand_ref);
    });
    airport.Clear_Level();

    std::unique_ptr<Runway> loaded;
    std::unique_ptr<Sand> sand;
    {
        FileMem file(bytes);
        ArchiveReader reader(file);
        airport.Get_Graph().Serialize(reader);
        (reader & loaded & sand);
    }
    ASSERT_TRUE(loaded && sand);
    ASSERT_EQ(loaded->Get_Sand(), sand.get());
    EXPECT_EQ(sand->Get_Runway(), loaded.get());
    float elapsed = 0.0f;
    while (loaded->Is_Blocked() && elapsed < 60.0f) {
        sand->Update(kStep);
        elapsed += kStep;
    }
    EXPECT_NEAR(elapsed, 8.0f, 3 * kStep); // 18 seconds in all
}

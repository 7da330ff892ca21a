/*
 * Checks the airport's score award, need hints, place and airplane bookkeeping, queue flags,
 * depth-sorted drawing and the plane colour palette through their public calls and the shared test
 * log. The fixture loads the airplane descriptor table and opens the level layer before each test,
 * so created airplanes and placed objects have what they need. New_Log returns only what the log
 * gained since the fixture was built, so lines from earlier tests cannot satisfy an expectation.
 * Prop is a bare ZObject whose Update result and Draw calls let the depth layer's ordering and
 * removal be observed.
 */
#include "engine/core/Exception.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/actors/Airplane.h"
#include "game/actors/Place.h"
#include "game/actors/PlaneToPlace.h"
#include "game/actors/QueueFlag.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/airport/Airport.h"
#include "game/airport/DepthLayer.h"
#include "game/profiles/S_UsersManager.h"
#include "support/AnyPlace.h"
#include "support/TestHome.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Something on the ground that can be told to go away.
class Prop : public ZObject
{
public:
    // Set_Z gives the depth the layer sorts by. `drawn` is held by reference, so every Prop in a
    // test appends its id to one shared vector in the order they are drawn.
    Prop(float z, std::vector<int>& drawn, int id) : mDrawn(drawn), mId(id) { Set_Z(z); }
    const char* Get_Class_Name() const override { return "Prop"; }
    // Returning false is how the test asks the layer to drop this prop on its next Update.
    bool Update(float) override { return mAlive; }
    void Draw() override { mDrawn.push_back(mId); }
    bool mAlive = true;

private:
    std::vector<int>& mDrawn;
    int mId;
};

class AirportTest : public testing::Test
{
protected:
    AirportTest()
    {
        // Loaded by absolute path from the source tree, before any test creates an airplane of a
        // given mType.
        S_AirplaneDescriptorTable::Get_Instance()->Load_File(FARHOPS_SOURCE_DIR "/data/tables/airplanes.xml",
                                                             ABSOLUTE_DIRECTORY);
        // Opens the level layer that added places and queue flags join; the tests that count
        // Get_Level_Layer rely on it.
        airport.Begin_Level_Layer();
    }
    std::string New_Log() const { return TestHome::Read_Log().substr(mLogStart); }

    // Declared before `airport`, so it is initialised first, and log lines the airport writes
    // while it is being built count as new.
    size_t mLogStart = TestHome::Read_Log().size();
    Airport airport;
};

} // namespace

TEST_F(AirportTest, PassingAMillionPointsEarnsItsAwardOnce)
{
    airport.Set_Score(999990);
    // Trace: 999995 here is still under a million, 1000005 after the +10 crosses it, 999985 after
    // -20 and 999995 again after the last +10.
    airport.Add_Score(5);
    EXPECT_EQ(New_Log().find("award 38"), std::string::npos);
    airport.Add_Score(10);
    airport.Add_Score(-20);
    airport.Add_Score(10);
    EXPECT_EQ(airport.Get_Score(), 999995 + 10 - 20 + 10);
    EXPECT_THAT(New_Log(), testing::HasSubstr("award 38 earned (data 0)"));
}

TEST_F(AirportTest, NeedHintsSpeakForTheSelectedAirplaneThenStayQuietAWhile)
{
    PlaneToPlace entry;
    entry.mType = 1;
    Airplane& selected = airport.Create_Airplane(entry);
    Airplane& other = airport.Create_Airplane(entry);
    airport.Select_Airplane(&selected);
    // Both airplanes are type 1 and only the first is selected. Countdowns are reset as for a
    // player whose further stage is 0.
    airport.Reset_Need_Hint_Countdowns(0);

    airport.Request_Need_Hint(other, 2);
    EXPECT_EQ(airport.Get_Need_Hint_Countdown(2), -1); // not the selected one: counted, not shown
    airport.Request_Need_Hint(selected, 2);
    EXPECT_THAT(New_Log(), testing::HasSubstr("Show_Hint(HINTS.GATE_0, HINTS.NEED_TO_BE_UNLOADED)"));
    EXPECT_EQ(airport.Get_Need_Hint_Countdown(2), 3); // a first-stage player waits three refusals
    // Three more refusals for the selected airplane run hint 2's countdown from 3 down to 0.
    for (int i = 0; i < 3; ++i)
        airport.Request_Need_Hint(selected, 2);
    EXPECT_EQ(airport.Get_Need_Hint_Countdown(2), 0);
    // Hint index 15 is refused with an exception, while 14 is read without one in the next test.
    EXPECT_THROW(airport.Request_Need_Hint(selected, 15), Nimbo::Exception);
}

TEST_F(AirportTest, PlayersFurtherOnStartWithQuietHints)
{
    // Pairs of (further stage, starting countdown): stages 0 and 1 start at 0, stage 3 at 2, and
    // stages 6 and 9 both at 5.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {3, 2}, {6, 5}, {9, 5}};
    for (const auto& [further_stage, countdown] : cases) {
        airport.Reset_Need_Hint_Countdowns(further_stage);
        EXPECT_EQ(airport.Get_Need_Hint_Countdown(14), countdown) << further_stage;
    }
}

TEST_F(AirportTest, PlacesJoinTheirListsAndTheLevelLayer)
{
    // Added in the order runway, gate, hangar, runway. Only the kind decides which typed list each
    // place joins.
    airport.Add_Place(std::make_unique<AnyPlace>(Vector2f(100, 100), Place::Runway_Place));
    airport.Add_Place(std::make_unique<AnyPlace>(Vector2f(200, 100), Place::Gate_Place));
    airport.Add_Place(std::make_unique<AnyPlace>(Vector2f(300, 100), Place::Hangar_Place));
    airport.Add_Place(std::make_unique<AnyPlace>(Vector2f(400, 100), Place::Runway_Place));
    EXPECT_EQ(airport.Get_Places().size(), 4u);
    ASSERT_EQ(airport.Get_Runways().size(), 2u);
    // Runways keep the order they were added in, so index 1 is the second runway at x 400.
    EXPECT_EQ(airport.Get_Runways()[1]->Get_Position().x, 400.0f);
    EXPECT_EQ(airport.Get_Gates().size(), 1u);
    // Each of the four places, whatever its kind, adds one graph node and one level layer object.
    EXPECT_EQ(airport.Get_Graph().Get_Nodes().size(), 4u);
    EXPECT_EQ(airport.Get_Level_Layer()->Get_Count(), 4u);
}

TEST_F(AirportTest, AirplanesComeFromTheScheduleAndLeaveTheListAndSelection)
{
    PlaneToPlace entry;
    entry.mType = 2;
    entry.mFemale = true;
    entry.mColor = PLANE_COLOR_GREEN;
    entry.mGasDone = false;
    Airplane& airplane = airport.Create_Airplane(entry);
    EXPECT_EQ(airplane.Get_Colour(), PLANE_COLOR_GREEN);
    // With mGasDone false, Fueled is absent from the needs while Repaired is present.
    EXPECT_FALSE(airplane.Get_Needs().Has(Need::Fueled));
    EXPECT_TRUE(airplane.Get_Needs().Has(Need::Repaired));
    EXPECT_EQ(airport.Get_Airplanes_Created(), 1);

    airport.Select_Airplane(&airplane);
    // A green flag is placed so that removing the airplane can be seen to clear the flags as well.
    airport.Get_Queue_Flags().Add_Flag({50, 60}, PLANE_COLOR_GREEN, 1);
    airport.Remove_Airplane(airplane);
    EXPECT_EQ(airport.Get_Selected_Airplane(), nullptr);
    EXPECT_TRUE(airport.Get_Airplanes().empty());
    EXPECT_TRUE(airport.Get_Queue_Flags().Get_Flags().empty());
}

TEST_F(AirportTest, QueueFlagsComeInPairsAndShrinkAwayWhenCleared)
{
    QueueFlags& flags = airport.Get_Queue_Flags();
    flags.Add_Flag({50, 60}, PLANE_COLOR_BLUE, 1);
    flags.Add_Flag({150, 60}, PLANE_COLOR_BLUE, 2);
    // Each Add_Flag call yields two flags, so two calls give four.
    ASSERT_EQ(flags.Get_Flags().size(), 4u);
    // For the point (50, 60), the first flag of the pair sits at depth 49 and the second at 1000.
    EXPECT_EQ(flags.Get_Flags()[0]->Get_Z(), 49.0f);
    EXPECT_EQ(flags.Get_Flags()[1]->Get_Z(), 1000.0f);
    DepthLayer& layer = *airport.Get_Level_Layer();
    layer.Update(0.2f);
    // One 0.2 s layer update brings the first flag's appear amount to 0.6.
    EXPECT_NEAR(flags.Get_Flags()[0]->Get_Appear_Amount(), 0.6f, 1e-5f);

    // Clear empties the flag list at once, but the layer keeps all four flags while they shrink.
    // They are still there after 0.1 s and gone after another 0.2 s.
    flags.Clear();
    EXPECT_TRUE(flags.Get_Flags().empty());
    layer.Update(0.1f);
    EXPECT_EQ(layer.Get_Count(), 4u); // still shrinking
    layer.Update(0.2f);
    EXPECT_EQ(layer.Get_Count(), 0u);
}

TEST(DepthLayer, DrawsBackToFrontKeepingTheOrderOfEqualDepthsAndDropsTheFinished)
{
    std::vector<int> drawn;
    DepthLayer layer;
    auto far = std::make_unique<Prop>(300.0f, drawn, 1);
    Prop* leaving = far.get();
    layer.Add(std::move(far));
    layer.Add(std::make_unique<Prop>(100.0f, drawn, 2));
    layer.Add(std::make_unique<Prop>(300.0f, drawn, 3));
    layer.Add(std::make_unique<Prop>(-1000.0f, drawn, 4));
    layer.Draw();
    // Ascending z: 4 at -1000, then 2 at 100, then 1 and 3, which share z 300 and are drawn in the
    // order they were added.
    EXPECT_EQ(drawn, (std::vector<int>{4, 2, 1, 3}));

    // Reached through the raw pointer kept before ownership moved into the layer. The next Update
    // drops it, and the order of the rest is unchanged.
    leaving->mAlive = false;
    layer.Update(0.016f);
    drawn.clear();
    layer.Draw();
    EXPECT_EQ(drawn, (std::vector<int>{4, 2, 3}));
}

TEST(PlanesColorPalette, ColoursOutsideThePaletteAreRefused)
{
    PlanesColorPalette palette;
    palette.Set_Color(8, Color(0, 0, 0, 1), Color(0.2f, 0.2f, 0.2f, 1));
    EXPECT_EQ(palette.Get_ColorB(8).r, 0.2f);
    // Index 8 is accepted, while 9 and -1 are refused with exceptions.
    EXPECT_THROW(palette.Set_Color(9, Color(), Color()), Nimbo::Exception);
    EXPECT_THROW(palette.Get_ColorA(-1), Nimbo::Exception);
}

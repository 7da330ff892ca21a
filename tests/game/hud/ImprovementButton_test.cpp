/*
 * Tests the two improvement buttons over a level with one airborne and one landed airplane taken
 * from the airplane table. It covers the recharge, the click and single ready sounds, the energy
 * each kind adds, which airplanes hovering highlights, the click rectangle, and save and load.
 * Buttons come from ImprovementButton::Create with a sound player that records sound ids in
 * sounds. Run steps them in frames of a sixtieth of a second. Fresh_Airplanes rebuilds the level
 * where a test needs airplanes without earlier highlights.
 */
#include "engine/core/object/ClassRegistry.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/actors/Airplane.h"
#include "game/actors/PlaneToPlace.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/airport/Airport.h"
#include "game/hud/ImprovementButton.h"
#include "support/MemoryArchive.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The table folder in the source tree, read as an absolute path.
const std::string kTables = FARHOPS_SOURCE_DIR "/data/tables/";
constexpr float Frame = 1.0f / 60.0f;

// A button over a level with two airplanes: one still circling, one landed.
class ImprovementButtonTest : public testing::Test
{
protected:
    ImprovementButtonTest()
    {
        // The airplane table is loaded before Fresh_Airplanes makes two type 1 airplanes.
        S_AirplaneDescriptorTable::Get_Instance()->Load_File(kTables + "airplanes.xml", ABSOLUTE_DIRECTORY);
        Fresh_Airplanes();
    }

    void Fresh_Airplanes()
    {
        // Clears the level and opens a level layer before adding the airplanes. Both are blue type
        // 1, and only the second gets the Landed need.
        airport.Clear_Level();
        airport.Begin_Level_Layer();
        PlaneToPlace entry;
        entry.mType = 1;
        entry.mColor = PLANE_COLOR_BLUE;
        flying = &airport.Create_Airplane(entry);
        landed = &airport.Create_Airplane(entry);
        landed->Get_Needs().Set(Need::Landed);
    }

    std::unique_ptr<ImprovementButton> Make(ImprovementButton::Kind kind)
    {
        auto button = ImprovementButton::Create(kind);
        // Records the id of each sound the button asks to play.
        button->Set_Sound_Player([this](const std::string& id) { sounds.push_back(id); });
        return button;
    }

    // Frames until `seconds` have passed.
    static void Run(ImprovementButton& button, float seconds)
    {
        // Steps whole frames while t is below seconds, so the run can go up to a frame past it.
        for (float t = 0; t < seconds; t += Frame)
            button.Update(Frame);
    }

    Airport airport;
    Airplane* flying = nullptr;
    Airplane* landed = nullptr;
    std::vector<std::string> sounds;
};

struct KindCase
{
    ImprovementButton::Kind kind;
    float recharge;
    const char* sound;
    const char* ready_sound;
};

// Recharge times of 50 and 40 seconds, with each kind's use and ready sound ids.
const KindCase Kind_Cases[] = {
    {ImprovementButton::Coffee_And_Cake, 50.0f, "SOUNDS.CAKE_AND_COFFEE", "SOUNDS.CAKE_AND_COFFEE_READY"},
    {ImprovementButton::In_Flight_Movies, 40.0f, "SOUNDS.IN_FLIGHT_MOVIES", "SOUNDS.IN_FLIGHT_MOVIES_READY"},
};

} // namespace

TEST_F(ImprovementButtonTest, AClickWhileRechargingDoesNothingAndTheReadySoundPlaysOncePerCharge)
{
    for (const KindCase& c : Kind_Cases) {
        sounds.clear();
        auto button = Make(c.kind);
        flying->Set_Raw_Energy(0.2f);
        landed->Set_Raw_Energy(0.2f);

        // A level starts with the button charging: not clickable yet.
        Run(*button, c.recharge - 1.0f);
        // One second before the recharge ends the button is disabled. A click then changes neither
        // the timer, the sounds nor either airplane's energy.
        EXPECT_FALSE(button->Is_Enabled()) << c.sound;
        const float timer = button->Get_Charge_Timer();
        button->Click();
        EXPECT_TRUE(sounds.empty()) << c.sound;
        EXPECT_FLOAT_EQ(button->Get_Charge_Timer(), timer) << c.sound;
        EXPECT_FLOAT_EQ(flying->Get_Raw_Energy(), 0.2f) << c.sound;
        EXPECT_FLOAT_EQ(landed->Get_Raw_Energy(), 0.2f) << c.sound;

        // Ready after its recharge time, announced once however long it waits.
        Run(*button, 10.0f);
        // Ten more seconds overshoots the recharge by about nine, yet one ready sound was played
        // and the ready fader is full.
        EXPECT_TRUE(button->Is_Enabled()) << c.sound;
        EXPECT_EQ(sounds, std::vector<std::string>{c.ready_sound});
        EXPECT_FLOAT_EQ(button->Get_Ready_Fader(), 1.0f) << c.sound;

        // Used: its sound, then a full recharge and one more announcement.
        sounds.clear();
        button->Click();
        EXPECT_EQ(sounds, std::vector<std::string>{c.sound});
        EXPECT_FALSE(button->Is_Enabled()) << c.sound;
        // A click resets the timer to the full recharge time, and a second click straight after
        // plays nothing.
        EXPECT_FLOAT_EQ(button->Get_Charge_Timer(), c.recharge) << c.sound;
        button->Click();
        EXPECT_EQ(sounds.size(), 1u) << c.sound;
        Run(*button, c.recharge + 5.0f);
        EXPECT_EQ(sounds, (std::vector<std::string>{c.sound, c.ready_sound}));
    }
}

TEST_F(ImprovementButtonTest, CoffeeAndCakeRefillsTheLandedMoviesTheAirborneUpToTheCap)
{
    struct Case
    {
        ImprovementButton::Kind kind;
        float before;
        float flying_after;
        float landed_after;
    };
    // Coffee and cake adds 0.5 to the landed airplane, so 0.2 becomes 0.7, and from 1.0 the result
    // is Max_Added_Energy. Movies add 0.6 to the airborne one, so 0.2 becomes 0.8 and -0.3 becomes
    // 0.3.
    const Case cases[] = {
        {ImprovementButton::Coffee_And_Cake, 0.2f, 0.2f, 0.7f},
        {ImprovementButton::In_Flight_Movies, 0.2f, 0.8f, 0.2f},
        {ImprovementButton::Coffee_And_Cake, 1.0f, 1.0f, Airplane::Max_Added_Energy},
        {ImprovementButton::In_Flight_Movies, -0.3f, 0.3f, -0.3f},
    };
    for (const Case& c : cases) {
        auto button = Make(c.kind);
        // Runs a second past the recharge so the click below is taken.
        Run(*button, button->Get_Recharge_Time() + 1.0f);
        flying->Set_Raw_Energy(c.before);
        landed->Set_Raw_Energy(c.before);
        button->Click();
        EXPECT_NEAR(flying->Get_Raw_Energy(), c.flying_after, 1e-5f) << c.kind << " from " << c.before;
        EXPECT_NEAR(landed->Get_Raw_Energy(), c.landed_after, 1e-5f) << c.kind << " from " << c.before;
    }
}

TEST_F(ImprovementButtonTest, HoveringAReadyButtonLightsOnlyTheAirplanesItWouldRefill)
{
    for (const KindCase& c : Kind_Cases) {
        Fresh_Airplanes();
        auto button = Make(c.kind);
        Airplane* served = c.kind == ImprovementButton::Coffee_And_Cake ? landed : flying;
        Airplane* other = served == landed ? flying : landed;
        // Still charging: hovering shows nothing.
        button->Set_Hover(true);
        EXPECT_FALSE(served->Is_Highlighted()) << c.sound;

        Run(*button, c.recharge + 1.0f);
        button->Set_Hover(true);
        EXPECT_TRUE(served->Is_Highlighted()) << c.sound;
        EXPECT_FALSE(other->Is_Highlighted()) << c.sound;
    }
}

TEST_F(ImprovementButtonTest, TheClickZoneHangsBelowTheButtonsPosition)
{
    const auto coffee = Make(ImprovementButton::Coffee_And_Cake);
    const auto movies = Make(ImprovementButton::In_Flight_Movies);
    // Coffee sits 41 pixels right of movies on the same row.
    EXPECT_EQ(coffee->Get_Position(), Vector2f(671, 11));
    EXPECT_EQ(movies->Get_Position(), Vector2f(630, 11));
    // The rect spans x 651 to 690 and y 6 to 46, both ends included. That is 20 left to 19 right
    // of the position, and 5 above to 35 below it.
    const Box2i zone = coffee->Get_Rect();
    EXPECT_TRUE(zone.Contains(651, 6));
    EXPECT_TRUE(zone.Contains(690, 46));
    EXPECT_FALSE(zone.Contains(691, 20));
    EXPECT_FALSE(zone.Contains(670, 47));
    EXPECT_FALSE(zone.Contains(650, 20));
    EXPECT_FALSE(zone.Contains(670, 5));
}

TEST_F(ImprovementButtonTest, AButtonReadsBackAsTheKindItWasWithItsCharge)
{
    for (const KindCase& c : Kind_Cases) {
        std::unique_ptr<ImprovementButton> button = Make(c.kind);
        // 12.5 s is short of either recharge, and the hovered update raises the hover fader above
        // 0, so both are saved non-zero.
        Run(*button, 12.5f);
        button->Set_Hover(true);
        button->Update(0.1f);
        // Ownership moves into an Object pointer, which is what the archive writes through.
        std::unique_ptr<Object> stored(std::move(button));
        const std::vector<uint8_t> bytes = Archive_To_Bytes([&](Archive& a) { (a & stored); });
        std::unique_ptr<Object> back;
        Archive_From_Bytes(bytes, [&](Archive& a) { (a & back); });

        auto* read = dynamic_cast<ImprovementButton*>(back.get());
        ASSERT_NE(read, nullptr) << c.sound;
        EXPECT_EQ(read->Get_Kind(), c.kind);
        EXPECT_FLOAT_EQ(read->Get_Charge_Timer(),
                        static_cast<ImprovementButton*>(stored.get())->Get_Charge_Timer());
        EXPECT_GT(read->Get_Hover_Fader(), 0.0f);
        // Writing the read button again gives the same bytes.
        EXPECT_EQ(Archive_To_Bytes([&](Archive& a) { (a & back); }), bytes);
    }
}

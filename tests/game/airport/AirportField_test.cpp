/*
 * Draws the first stage's field with the real art into an off-screen ArtScreen and compares pixels
 * of frames with and without the airport. SetUp skips when the art cannot be opened, then loads
 * the language and the airplane, runway and gate tables before building the airport and the field.
 * Arrive, Run_Until and Draw drive the level and render it over the stage's back surface. One test
 * steers airplanes into several states and saves the picture; the other checks that a place's glow
 * rims it without hiding it.
 */
#include "engine/core/language/S_LanguageManager.h"
#include "engine/graphics/image/Image.h"
#include "engine/graphics/image/ImageFile.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/actors/Airplane.h"
#include "game/actors/PlaneToPlace.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/actors/S_GateDescriptorTable.h"
#include "game/actors/S_RunwayDescriptorTable.h"
#include "game/airport/Airport.h"
#include "game/shell/GameMain.h"
#include "support/ArtScreen.h"
#include "support/TestHome.h"

#include "StageOneField.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

// The first stage's field with the real art: runways, gates and airplanes in
// the middle of their work, drawn by the airport the way a level shows them.
namespace {

class AirportFieldTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Without the art there is nothing to draw, so the test is skipped with the reason given.
        if (!art.Is_Open())
            GTEST_SKIP() << art.Get_Reason();
        S_LanguageManager::Get_Instance()->Load(
            S_GameMain::Get_Instance()->Get_Resources().Get_FileName("LANGUAGE"));
        // Tables are read relative to the resources directory, before the airport and the field
        // that use them are made.
        S_AirplaneDescriptorTable::Get_Instance()->Load_File("tables/airplanes.xml", RESOURCES_DIRECTORY);
        S_RunwayDescriptorTable::Get_Instance()->Load_File("tables/runways.xml", RESOURCES_DIRECTORY);
        S_GateDescriptorTable::Get_Instance()->Load_File("tables/gates.xml", RESOURCES_DIRECTORY);
        airport = std::make_unique<Airport>();
        // The palette gets the base colours before the field is built on the airport.
        ArtScreen::Paint_Base_Colours(airport->Get_Main_Palette_For_Writing());
        field = std::make_unique<StageOneField>(*airport);
    }

    void TearDown() override
    {
        // The field goes first, the reverse of the order SetUp made them in.
        field.reset();
        airport.reset();
    }

    Airplane& Arrive(int type, int colour, bool from_right)
    {
        PlaneToPlace entry;
        entry.mType = type;
        entry.mColor = colour;
        entry.mFromRight = from_right;
        // Even colour values arrive as female.
        entry.mFemale = colour % 2 == 0;
        return airport->Create_Airplane(entry);
    }

    bool Run_Until(const std::function<bool()>& done, float seconds)
    {
        // Steps the airport 1/60 s at a time until done holds or the seconds have passed; the
        // result is done() checked once more, so a timeout reads as false.
        for (float t = 0; t < seconds && !done(); t += 1.0f / 60.0f)
            airport->Update(1.0f / 60.0f);
        return done();
    }

    std::unique_ptr<Image> Draw(bool with_airport)
    {
        Surface* back = S_GameMain::Get_Instance()->Get_Resources().Get_Surface("STAGES.ARCHES.BACK");
        // Clears to black, draws the back surface when the resources have it, then the airport on
        // top if asked.
        return art.Frame(Color(0, 0, 0, 1), [&] {
            if (back)
                back->Draw(0.0f, 0.0f, false, false, 1.0f);
            if (with_airport)
                airport->Draw();
        });
    }

    ArtScreen art{800, 600, {"AIRPLANES", "PLACES", "FONTS", "STAGE_ARCHES", "GUI"}};
    std::unique_ptr<Airport> airport;
    std::unique_ptr<StageOneField> field;
};

int Difference(const Image& a, const Image& b, int x, int y)
{
    // Bytes per pixel come from the bit depth; only the first three bytes of each pixel are
    // compared, so the result ranges from 0 to 765.
    const int bytes = static_cast<int>(a.Get_Bpp() / 8);
    const uint8_t* p = a.Get_Row(static_cast<unsigned>(y)) + x * bytes;
    const uint8_t* q = b.Get_Row(static_cast<unsigned>(y)) + x * bytes;
    return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
}

} // namespace

// Written to the test home, and to $FARHOPS_FIELD_SHOT when set.
TEST_F(AirportFieldTest, DrawsPlacesAndAirplanesAtWork)
{
    // The first lands on the lower runway, taxis to gate B and unloads; the second is ordered to
    // the upper runway while two more arrive, until it is landing in the air between x 300 and
    // 700.
    Airplane& at_gate = Arrive(2, PLANE_COLOR_BLUE, false);
    Airplane& landing = Arrive(1, PLANE_COLOR_ORANGE, true);
    ASSERT_TRUE(at_gate.Add_Order(*field->lower_runway));
    ASSERT_TRUE(Run_Until([&] { return at_gate.Get_Needs().Has(Need::Landed); }, 60.0f));
    ASSERT_TRUE(at_gate.Add_Order(*field->gates[1]));
    ASSERT_TRUE(Run_Until([&] { return at_gate.Get_State() == Airplane::Unloading; }, 60.0f));
    ASSERT_TRUE(landing.Add_Order(*field->upper_runway));
    Arrive(4, PLANE_COLOR_GREEN, false);
    Arrive(3, PLANE_COLOR_PINK, true);
    ASSERT_TRUE(Run_Until([&] { return landing.Get_State() == Airplane::Landing && landing.Get_Altitude() > 0 &&
                                       landing.Get_Position().x > 300 && landing.Get_Position().x < 700; },
                          60.0f));
    // Sand, a selection and a pending order are added, then 1.5 s runs so they appear in the
    // picture.
    field->lower_runway->Add_Sand();
    airport->Select_Airplane(&landing);
    landing.Select();
    landing.Add_Order(*field->gates[2]);
    Run_Until([] { return false; }, 1.5f);

    // The same frame without the airport is the reference for the pixel checks.
    const std::unique_ptr<Image> empty = Draw(false);
    const std::unique_ptr<Image> shot = Draw(true);
    ASSERT_TRUE(empty && shot);
    // The runways, the gates and the airplane at gate B stand on the field.
    EXPECT_GT(Difference(*shot, *empty, 300, 430), 30);
    EXPECT_GT(Difference(*shot, *empty, 160, 150), 30);
    EXPECT_GT(Difference(*shot, *empty, 330, 215), 30);
    ASSERT_TRUE(ImageFile::Save(*shot, TestHome::Path() + "airport-field.png", ABSOLUTE_DIRECTORY, 90));
    if (const char* copy = std::getenv("FARHOPS_FIELD_SHOT")) {
        ASSERT_TRUE(ImageFile::Save(*shot, copy, ABSOLUTE_DIRECTORY, 90));
    }
}

// An accepted order lights the place in the airplane's colour: a rim around
// it, with the place itself still showing under the glow.
TEST_F(AirportFieldTest, APlaceStaysVisibleUnderItsGlow)
{
    Airplane& airplane = Arrive(1, PLANE_COLOR_BLUE, false);
    // A frame before any glow, to compare against.
    const std::unique_ptr<Image> plain = Draw(true);
    // Both places glow in this airplane's colour.
    field->lower_runway->Set_Glow(airplane);
    field->gates[1]->Set_Glow(airplane);
    const std::unique_ptr<Image> lit = Draw(true);
    ASSERT_TRUE(plain && lit);
    ASSERT_TRUE(ImageFile::Save(*lit, TestHome::Path() + "place-glow.png", ABSOLUTE_DIRECTORY, 90));
    struct Point
    {
        const char* where;
        int x, y;
    };
    // The runway at (400, 525), its strip 16 pixels above and below; gate B
    // stands on (320, 200), its front up to 100 pixels above.
    for (const Point& inside : {Point{"runway's middle", 400, 525}, Point{"runway's number", 250, 525},
                                Point{"gate's door", 320, 160}, Point{"gate's letter", 320, 122}})
        EXPECT_LT(Difference(*lit, *plain, inside.x, inside.y), 24) << inside.where;
    // Just outside, on the rim, it must change a pixel by more than 90.
    for (const Point& rim : {Point{"above the runway", 400, 505}, Point{"left of the gate", 252, 160}})
        EXPECT_GT(Difference(*lit, *plain, rim.x, rim.y), 90) << rim.where;
}

#include "engine/core/archive/ArchiveReader.h"
#include "engine/core/archive/ArchiveWriter.h"
#include "engine/core/file/FileMem.h"
#include "engine/core/file/MemoryOutputFile.h"
#include "engine/core/language/S_LanguageManager.h"
#include "engine/graphics/image/Image.h"
#include "engine/graphics/image/ImageFile.h"
#include "engine/graphics/surface/Surface.h"
#include "game/airport/Airport.h"
#include "game/hud/InGameGUI.h"
#include "game/hud/ScoreMessage.h"
#include "game/shell/GameMain.h"
#include "support/ArtScreen.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

constexpr float Frame = 1.0f / 60.0f;

class InGameGUITest : public testing::Test
{
protected:
    InGameGUITest() { airport.Get_Score_Bars().Reset({1000, 2000, 3000, 4000, 5000}, 5); }

    // Frames until the wheels show the airport's score; false when they
    // never settle.
    bool Settle(float limit = 20.0f)
    {
        for (float t = 0; t < limit; t += Frame) {
            hud.Update(Frame);
            if (hud.Get_Shown_Score() == airport.Get_Score())
                return true;
        }
        return false;
    }

    void Expect_Wheels_Show(int value)
    {
        for (int i = 0; i < InGameGUI::Wheel_Count; ++i, value /= 10)
            EXPECT_FLOAT_EQ(hud.Get_Wheel(i).position, InGameGUI::Digit_Position(value % 10)) << "wheel " << i;
    }

    Airport airport;
    InGameGUI hud{airport};
};

} // namespace

TEST_F(InGameGUITest, WheelsRollToTheScoreAndTurnBackForALoss)
{
    airport.Set_Score(1234);
    hud.Update(Frame);
    EXPECT_GT(hud.Get_Wheel(0).speed, 0.0f);
    // Each wheel to the left turns a little slower.
    EXPECT_FLOAT_EQ(hud.Get_Wheel(0).speed, 200.0f);
    EXPECT_FLOAT_EQ(hud.Get_Wheel(7).speed, 200.0f - 16.0f * 7.0f);
    ASSERT_TRUE(Settle());
    Expect_Wheels_Show(1234);
    EXPECT_FALSE(hud.Shows_Red());

    airport.Set_Score(1199);
    hud.Update(Frame);
    EXPECT_LT(hud.Get_Wheel(0).speed, 0.0f);
    ASSERT_TRUE(Settle());
    Expect_Wheels_Show(1199);
}

TEST_F(InGameGUITest, AScoreBelowZeroShowsItsAbsoluteValueInRed)
{
    airport.Set_Score(10);
    ASSERT_TRUE(Settle());
    // Falling below zero turns the wheels backwards and paints them red.
    airport.Set_Score(-20);
    hud.Update(Frame);
    EXPECT_LT(hud.Get_Wheel(1).speed, 0.0f);
    EXPECT_TRUE(hud.Shows_Red());
    ASSERT_TRUE(Settle());
    Expect_Wheels_Show(20);
    // Below zero a further loss shows a growing number: the wheels turn
    // forwards again; a gain turns them back.
    airport.Set_Score(-50);
    hud.Update(Frame);
    EXPECT_GT(hud.Get_Wheel(1).speed, 0.0f);
    ASSERT_TRUE(Settle());
    Expect_Wheels_Show(50);
    airport.Set_Score(-30);
    hud.Update(Frame);
    EXPECT_LT(hud.Get_Wheel(1).speed, 0.0f);
    ASSERT_TRUE(Settle());
    Expect_Wheels_Show(30);
    airport.Set_Score(40);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(hud.Shows_Red());
    Expect_Wheels_Show(40);
}

TEST_F(InGameGUITest, AJumpLongerThanAFrameStillStopsOnTheDigit)
{
    // One long frame must not carry a wheel past its digit and round the
    // strip again.
    airport.Set_Score(1);
    hud.Update(0.5f);
    EXPECT_FLOAT_EQ(hud.Get_Wheel(0).position, InGameGUI::Digit_Position(1));
    airport.Set_Score(0);
    hud.Update(5.0f);
    hud.Update(Frame);
    EXPECT_EQ(hud.Get_Shown_Score(), 0);
    Expect_Wheels_Show(0);
}

TEST_F(InGameGUITest, ProgressMarkerFollowsTheBarsAndRestsAtTheEndWithAllFive)
{
    ScoreBars& bars = airport.Get_Score_Bars();
    const LevelClock& clock = airport.Get_Clock();
    hud.Update(Frame);
    EXPECT_FLOAT_EQ(hud.Get_Marker(), 246.0f);

    for (float t = 0; t < 40.0f; t += Frame)
        bars.Advance(Frame, 1500, clock);
    ASSERT_EQ(bars.Get_Reached(), 1);
    hud.Update(Frame);
    const float expected = 246.0f + 230.0f * (0.2f + 0.2f * std::pow(0.5f, 0.6f));
    EXPECT_NEAR(hud.Get_Marker(), expected, 0.01f);

    for (float t = 0; t < 60.0f; t += Frame)
        bars.Advance(Frame, 7000, clock);
    ASSERT_EQ(bars.Get_Reached(), 5);
    for (int i = 0; i < 30; ++i) {
        bars.Advance(Frame, 9000, clock);
        hud.Update(Frame);
        EXPECT_FLOAT_EQ(hud.Get_Marker(), 476.0f);
    }
}

TEST_F(InGameGUITest, StateSurvivesASavedGame)
{
    airport.Set_Score(-73);
    for (int i = 0; i < 5; ++i)
        hud.Update(Frame);
    MemoryOutputFile file;
    {
        ArchiveWriter writer(file);
        hud.Serialize(writer);
    }
    const std::vector<uint8_t> bytes = file.Get_Bytes();
    InGameGUI loaded(airport);
    FileMem input(bytes);
    ArchiveReader reader(input);
    loaded.Serialize(reader);
    EXPECT_EQ(loaded.Get_Shown_Score(), hud.Get_Shown_Score());
    EXPECT_TRUE(loaded.Shows_Red());
    for (int i = 0; i < InGameGUI::Wheel_Count; ++i)
        EXPECT_FLOAT_EQ(loaded.Get_Wheel(i).position, hud.Get_Wheel(i).position);
    EXPECT_FLOAT_EQ(loaded.Get_Marker(), hud.Get_Marker());
}

TEST(ScoreMessageTest, FadesInRisesGrowsAndGoes)
{
    struct Case
    {
        float age;
        float opacity;
        float scale;
        float y;
    };
    const Case cases[] = {
        {0.25f, 0.5f, 0.625f, 11.0f},
        {1.0f, 1.0f, 0.7f, -4.0f},
        {2.5f, 0.5f, 0.85f, -34.0f},
    };
    for (const Case& c : cases) {
        ScoreMessage message(u"GOAL!");
        EXPECT_TRUE(message.Update(c.age));
        EXPECT_NEAR(message.Get_Opacity(), c.opacity, 1e-5f) << "age " << c.age;
        EXPECT_NEAR(message.Get_Scale(), c.scale, 1e-5f) << "age " << c.age;
        EXPECT_NEAR(message.Get_Y(), c.y, 1e-4f) << "age " << c.age;
    }
    ScoreMessage message(u"GOAL!");
    EXPECT_TRUE(message.Update(2.9f));
    EXPECT_FALSE(message.Update(0.2f));
}

// The strip over the first stage's field with the real art. Written to the
// test home, and to $FARHOPS_HUD_SHOT when set.
TEST(InGameGUIArtTest, DrawsTheStripOverTheField)
{
    ArtScreen art(800, 600, {"FONTS", "STAGE_ARCHES", "GUI"});
    if (!art.Is_Open())
        GTEST_SKIP() << art.Get_Reason();
    S_LanguageManager::Get_Instance()->Load(S_GameMain::Get_Instance()->Get_Resources().Get_FileName("LANGUAGE"));
    Airport airport;
    airport.Get_Score_Bars().Reset({1000, 2000, 3000, 4000, 5000}, 5);
    airport.Get_Clock().mTotal = 240.0f;
    airport.Get_Clock().mElapsed = 90.0f;
    airport.Set_Score(2750);
    InGameGUI hud(airport);
    for (float t = 0; t < 30.0f; t += Frame) {
        airport.Get_Score_Bars().Advance(Frame, airport.Get_Score(), airport.Get_Clock());
        hud.Update(Frame);
    }
    ASSERT_EQ(hud.Get_Shown_Score(), 2750);
    ScoreMessage message(u"EXPERT!");
    message.Update(1.0f);

    Surface* back = S_GameMain::Get_Instance()->Get_Resources().Get_Surface("STAGES.ARCHES.BACK");
    const std::unique_ptr<Image> shot = art.Frame(Color(0, 0, 0, 1), [&] {
        if (back)
            back->Draw(0.0f, 0.0f, false, false, 1.0f);
        hud.Draw();
        message.Draw();
    });
    ASSERT_TRUE(shot);
    ASSERT_TRUE(ImageFile::Save(*shot, TestHome::Path() + "hud.png", ABSOLUTE_DIRECTORY, 90));
    if (const char* copy = std::getenv("FARHOPS_HUD_SHOT")) {
        ASSERT_TRUE(ImageFile::Save(*shot, copy, ABSOLUTE_DIRECTORY, 90));
    }
}

// The score the wheels settle on, read back as a player reads it: the
// digits, and a minus on the leftmost wheel below zero.
TEST_F(InGameGUITest, WheelsReadAsTheScoreWithItsSign)
{
    struct Case
    {
        int score;
        int digits; // what the eight (or, below zero, seven) wheels show
        bool minus;
    };
    const Case cases[] = {
        {-155, 155, true}, {-1, 1, true}, {0, 0, false}, {12'345'678, 12'345'678, false},
        // Seven wheels cannot show more: the deepest loss they show.
        {-12'345'678, 9'999'999, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        airport.Set_Score(c.score);
        ASSERT_TRUE(Settle(60.0f));
        Expect_Wheels_Show(c.digits);
        EXPECT_EQ(hud.Shows_Red(), c.minus);
    }
}

// What the strip draws, looked at in the pixels: the leftmost wheel's window
// holds a red minus only below zero, and the band has a notch between each
// two bars the player can reach, none for a fifth bar that is not offered.
TEST(InGameGUIArtTest, MinusSignAndNotchesAreDrawnWhereTheyBelong)
{
    ArtScreen art(800, 600, {"FONTS", "GUI"});
    if (!art.Is_Open())
        GTEST_SKIP() << art.Get_Reason();
    auto draw = [&](int score, int available) {
        Airport airport;
        airport.Get_Score_Bars().Reset({1000, 2000, 3000, 4000, 5000}, available);
        airport.Set_Score(score);
        InGameGUI hud(airport);
        for (float t = 0; t < 60.0f && hud.Get_Shown_Score() != score; t += Frame)
            hud.Update(Frame);
        return art.Frame(Color(1, 1, 1, 1), [&] { hud.Draw(); });
    };
    auto red = [](const Image& shot, int x, int y) {
        const uint8_t* p = shot.Get_Row(y) + x * (shot.Get_Bpp() / 8);
        return p[0] > 170 && p[1] < 110 && p[2] < 110;
    };
    auto dark = [](const Image& shot, int x, int y) {
        const uint8_t* p = shot.Get_Row(y) + x * (shot.Get_Bpp() / 8);
        return p[0] + p[1] + p[2] < 3 * 90;
    };
    // The leftmost wheel's window is 133..144 x 12..39; the minus lies across
    // its middle row.
    constexpr int Minus_X = 138, Minus_Y = 26;
    for (int score : {-155, -1, 0, 12'345'678}) {
        const std::unique_ptr<Image> shot = draw(score, 5);
        ASSERT_TRUE(shot);
        EXPECT_EQ(red(*shot, Minus_X, Minus_Y), score < 0) << "score " << score;
        if (score == -155) {
            ASSERT_TRUE(ImageFile::Save(*shot, TestHome::Path() + "hud-minus-155.png", ABSOLUTE_DIRECTORY, 90));
        }
    }
    // Thresholds at x = 246 + 230 T / 5000: the fourth (Supreme) at 430,
    // the third at 384.
    for (int available : {4, 5}) {
        const std::unique_ptr<Image> shot = draw(0, available);
        ASSERT_TRUE(shot);
        EXPECT_TRUE(dark(*shot, 384, 9)) << available << " bars available";
        EXPECT_EQ(dark(*shot, 430, 9), available == 5) << available << " bars available";
    }
}

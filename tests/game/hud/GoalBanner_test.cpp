/*
 * Tests the goal banner and the effects around it: the banner, stars and confetti that a reached
 * score bar throws, banners raised by ScoreBars, and the timing of the banner, confetti and click
 * markers. It also round-trips them through an archive. Objects made by GoalBanner::Celebrate and
 * ScoreBars are read back from the fixture airport's objects with All_Of. Objects built directly
 * are stepped with Update and measured with Lifetime_Of. Round_Trip writes an object through the
 * archive and reads a new one back.
 */
#include "engine/core/object/ClassRegistry.h"
#include "game/actors/BonusStar.h"
#include "game/airport/Airport.h"
#include "game/hud/LevelClock.h"
#include "game/hud/ClickMarker.h"
#include "game/hud/ConfettiParticle.h"
#include "game/hud/GoalBanner.h"
#include "support/MemoryArchive.h"
#include "support/ObjectLife.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Writes the object to bytes, reads a new object back from those bytes, and also hands the bytes
// out when stored is given.
std::unique_ptr<Object> Round_Trip(std::unique_ptr<Object>& object, std::vector<uint8_t>* stored = nullptr)
{
    const std::vector<uint8_t> bytes = Archive_To_Bytes([&](Archive& a) { (a & object); });
    std::unique_ptr<Object> back;
    Archive_From_Bytes(bytes, [&](Archive& a) { (a & back); });
    if (stored)
        *stored = bytes;
    return back;
}

class GoalBannerTest : public testing::Test
{
protected:
    // Celebrate and ScoreBars are not handed this airport, yet their objects are found among its
    // objects.
    Airport airport;
};

} // namespace

TEST_F(GoalBannerTest, EachBarReachedThrowsItsBannerWithFifteenStarsAndTwentyConfettiPerBar)
{
    for (int bars : {1, 3, 5}) {
        // Cleared each pass so only this pass's objects are counted.
        airport.Clear_Level();
        GoalBanner::Celebrate(bars);
        const std::vector<GoalBanner*> banners = All_Of<GoalBanner>(airport.Get_Objects());
        ASSERT_EQ(banners.size(), 1u);
        EXPECT_EQ(banners[0]->Get_Bar(), bars);
        const std::vector<BonusStar*> stars = All_Of<BonusStar>(airport.Get_Objects());
        const std::vector<ConfettiParticle*> confetti = All_Of<ConfettiParticle>(airport.Get_Objects());
        // For 3 bars that is 45 stars and 60 confetti.
        EXPECT_EQ(stars.size(), static_cast<size_t>(15 * bars));
        EXPECT_EQ(confetti.size(), static_cast<size_t>(20 * bars));
        // Everything starts along the bars at the top of the screen.
        for (const BonusStar* star : stars) {
            EXPECT_GE(star->Get_Position().x, 230.0f);
            EXPECT_LE(star->Get_Position().x, 480.0f);
            EXPECT_FLOAT_EQ(star->Get_Position().y, 10.0f);
        }
        for (const ConfettiParticle* scrap : confetti) {
            EXPECT_NEAR(scrap->Get_Position().y, 10.0f, 1e-4f);
            // Confetti may start up to 20 pixels beyond the stars' band of x 230 to 480.
            EXPECT_GE(scrap->Get_Position().x, 230.0f - 20.0f);
            EXPECT_LE(scrap->Get_Position().x, 480.0f + 20.0f);
        }
    }
}

TEST_F(GoalBannerTest, ReachingAScoreBarCelebratesItAndLosingItDoesNot)
{
    ScoreBars bars;
    LevelClock clock;
    bars.Reset({1000, 2000, 3000, 4000, 5000}, 5);
    for (int i = 0; i < 600 && bars.Get_Reached() < 2; ++i)
        bars.Advance(1.0f / 60.0f, 2100, clock);
    ASSERT_EQ(bars.Get_Reached(), 2);
    std::vector<GoalBanner*> banners = All_Of<GoalBanner>(airport.Get_Objects());
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[0]->Get_Bar(), 1);
    EXPECT_EQ(banners[1]->Get_Bar(), 2);
    // Bar 1 throws 15 stars and bar 2 throws 30, making 45.
    EXPECT_EQ(All_Of<BonusStar>(airport.Get_Objects()).size(), 15u * 3);

    for (int i = 0; i < 600 && bars.Get_Reached() > 0; ++i)
        bars.Advance(1.0f / 60.0f, 0, clock);
    // Falling back to 0 points lowers the bars reached but adds no banner.
    EXPECT_EQ(All_Of<GoalBanner>(airport.Get_Objects()).size(), 2u);
}

TEST_F(GoalBannerTest, TheBannerDropsInHoldsAndFades)
{
    GoalBanner banner(2);
    EXPECT_LT(banner.Get_Position().y, 0.0f); // above the screen
    // A step of Drop_Time lands it at Rest_Y, Hold_Time more keeps it opaque, and half of
    // Fade_Time then leaves half opacity.
    banner.Update(GoalBanner::Drop_Time);
    EXPECT_FLOAT_EQ(banner.Get_Position().y, GoalBanner::Rest_Y);
    banner.Update(GoalBanner::Hold_Time);
    EXPECT_FLOAT_EQ(banner.Get_Opacity(), 1.0f);
    banner.Update(GoalBanner::Fade_Time / 2.0f);
    EXPECT_NEAR(banner.Get_Opacity(), 0.5f, 1e-4f);
    GoalBanner fresh(5);
    EXPECT_NEAR(Lifetime_Of(fresh), GoalBanner::Lifetime, 0.011f);
}

TEST_F(GoalBannerTest, ConfettiTumblesDownSlowlyAndFades)
{
    for (unsigned seed : {1u, 7u, 12345u}) {
        // Three seeds give different scraps to check the lifetime bounds against.
        std::srand(seed);
        ConfettiParticle scrap(Vector2f(300, 10));
        EXPECT_GE(scrap.Get_Lifetime(), 2.5f);
        EXPECT_LE(scrap.Get_Lifetime(), 3.5f);
        EXPECT_FLOAT_EQ(scrap.Get_Opacity(), 1.0f);
        float y = scrap.Get_Position().y;
        for (int i = 0; i < 200; ++i) {
            // 200 steps of 0.01 s age the scrap by 2 seconds, so the lifetime left below is its
            // full lifetime less 2.
            scrap.Update(0.01f);
            // Down, never faster than paper falls.
            EXPECT_GE(scrap.Get_Position().y, y);
            EXPECT_LE(scrap.Get_Velocity().y, ConfettiParticle::Falling_Speed);
            y = scrap.Get_Position().y;
        }
        EXPECT_NEAR(Lifetime_Of(scrap), scrap.Get_Lifetime() - 2.0f, 0.011f);
    }
}

TEST_F(GoalBannerTest, AClickMarkerPopsAndFadesWithinHalfASecond)
{
    ClickMarker marker(ClickMarker::Forbidden, Vector2f(100, 200));
    EXPECT_LT(marker.Get_Scale(), 1.0f);
    marker.Update(0.1f);
    // The marker starts below full size, is past it at 0.1 s, settles at 1 by 0.25 s and is below
    // half opacity by 0.45 s.
    EXPECT_GT(marker.Get_Scale(), 1.0f);
    marker.Update(0.15f);
    EXPECT_FLOAT_EQ(marker.Get_Scale(), 1.0f);
    EXPECT_FLOAT_EQ(marker.Get_Opacity(), 1.0f);
    marker.Update(0.2f);
    EXPECT_LT(marker.Get_Opacity(), 0.5f);
    ClickMarker fresh(ClickMarker::Accepted, Vector2f(0, 0));
    EXPECT_NEAR(Lifetime_Of(fresh), ClickMarker::Lifetime, 0.011f);
}

TEST_F(GoalBannerTest, BannersConfettiAndMarkersReadBackAsTheyWereSaved)
{
    std::vector<std::unique_ptr<Object>> objects;
    objects.push_back(std::make_unique<GoalBanner>(4));
    objects.push_back(std::make_unique<ConfettiParticle>(Vector2f(250, 10)));
    objects.push_back(std::make_unique<ClickMarker>(ClickMarker::Forbidden, Vector2f(5, 6)));
    for (std::unique_ptr<Object>& object : objects) {
        // Aged 0.3 s first, so the saved state differs from a newly built one.
        object->Update(0.3f);
        std::vector<uint8_t> bytes;
        std::unique_ptr<Object> back = Round_Trip(object, &bytes);
        ASSERT_TRUE(back) << object->Get_Class_Name();
        EXPECT_STREQ(back->Get_Class_Name(), object->Get_Class_Name());
        // Writing the read object gives the same bytes as the first write.
        EXPECT_EQ(Archive_To_Bytes([&](Archive& a) { (a & back); }), bytes) << object->Get_Class_Name();
    }
    auto back_banner = Round_Trip(objects[0]);
    auto* banner = dynamic_cast<GoalBanner*>(back_banner.get());
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->Get_Bar(), 4);
    EXPECT_FLOAT_EQ(banner->Get_Age(), 0.3f);
    auto back_marker = Round_Trip(objects[2]);
    auto* marker = dynamic_cast<ClickMarker*>(back_marker.get());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Get_Kind(), ClickMarker::Forbidden);
    EXPECT_EQ(marker->Get_Position(), Vector2f(5, 6));
}

/*
 * Checks the short-lived effect actors: how many bonus stars and light fans a combo explosion adds
 * to the airport, the stars' launch velocities and fall, the explosion's opacity curve, each
 * actor's lifetime, and that each reads back from an archive unchanged. Store and Load pass a
 * unique_ptr through ArchiveWriter and ArchiveReader over in-memory files. A round trip is judged
 * by storing the loaded object again and comparing bytes. The fixture opens the level layer in its
 * constructor because the explosion is added there and puts its fan beside it.
 */
#include "engine/core/archive/ArchiveReader.h"
#include "engine/core/archive/ArchiveWriter.h"
#include "engine/core/file/FileMem.h"
#include "engine/core/file/MemoryOutputFile.h"
#include "game/actors/BonusStar.h"
#include "game/actors/ComboExplosion.h"
#include "game/actors/LightFan.h"
#include "game/airport/Airport.h"
#include "game/airport/DepthLayer.h"
#include "support/ObjectLife.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

template <class T>
std::vector<uint8_t> Store(std::unique_ptr<T>& object)
{
    // The inner scope ends the writer before Get_Bytes reads the buffer, so anything the writer
    // emits as it goes out of scope is part of the result.
    MemoryOutputFile file;
    {
        ArchiveWriter writer(file);
        (writer & object);
    }
    return file.Get_Bytes();
}

template <class T>
std::unique_ptr<T> Load(const std::vector<uint8_t>& bytes)
{
    FileMem file(bytes);
    ArchiveReader reader(file);
    // Starts empty and is filled by the reader; the tests check it is non-null before using it.
    std::unique_ptr<T> object;
    (reader & object);
    return object;
}

class EffectsTest : public testing::Test
{
protected:
    EffectsTest() { airport.Begin_Level_Layer(); }
    Airport airport;
};

} // namespace

TEST_F(EffectsTest, AComboThrowsMoreStarsTheBiggerItsMultiplierOverOneLightFan)
{
    // Pairs of multiplier and expected star count: none at x1, then 2, 4 and 8, with x5 still
    // giving 8. The count doubles per step and stops at eight.
    const std::vector<std::pair<int, size_t>> cases{{1, 0}, {2, 2}, {3, 4}, {4, 8}, {5, 8}};
    for (const auto& [multiplier, stars] : cases) {
        // Each case starts from an empty level and a new layer, so stars and fans from the
        // previous multiplier are not counted.
        airport.Clear_Level();
        airport.Begin_Level_Layer();
        airport.Add_To_Level_Layer(std::make_unique<ComboExplosion>(Vector2f(300, 200), 150.0f, multiplier));

        // Stars are sought among all the airport's objects. The single fan must sit on the level
        // layer, at the explosion's own position and depth.
        EXPECT_EQ(All_Of<BonusStar>(airport.Get_Objects()).size(), stars) << "x" << multiplier;
        const std::vector<LightFan*> fans = All_Of<LightFan>(airport.Get_Level_Layer()->Get_Objects());
        ASSERT_EQ(fans.size(), 1u) << "x" << multiplier;
        EXPECT_EQ(fans[0]->Get_Position(), Vector2f(300, 200));
        EXPECT_FLOAT_EQ(fans[0]->Get_Z(), 150.0f);
    }
}

TEST_F(EffectsTest, ADoubleThrowsItsTwoStarsUpAndApart)
{
    airport.Add_To_Level_Layer(std::make_unique<ComboExplosion>(Vector2f(300, 200), 150.0f, 2));
    const std::vector<BonusStar*> stars = All_Of<BonusStar>(airport.Get_Objects());
    ASSERT_EQ(stars.size(), 2u);
    // Both stars leave at 300 upward (negative y) and 50 to either side, starting from the
    // explosion's point.
    EXPECT_EQ(stars[0]->Get_Velocity(), Vector2f(-50, -300));
    EXPECT_EQ(stars[1]->Get_Velocity(), Vector2f(50, -300));
    EXPECT_EQ(stars[0]->Get_Position(), Vector2f(300, 200));
}

TEST_F(EffectsTest, TheRemarkSwellsInHoldsAndFadesOverTwoSeconds)
{
    ComboExplosion explosion(Vector2f(0, 0), 0.0f, 3);
    const std::vector<std::pair<float, float>> opacities{
        // age, opacity
        {0.1f, 0.4f}, {0.25f, 1.0f}, {0.9f, 1.0f}, {1.5f, 0.5f}, {1.9f, 0.1f},
    };
    float age = 0.0f;
    for (const auto& [at, opacity] : opacities) {
        // Update takes a time step, so the gap since the last sample is passed to reach each
        // listed age. The samples fit a rise to full opacity by 0.25 s, a hold, and a linear fall
        // to zero at 2 s: 1.5 s gives 0.5 and 1.9 s gives 0.1.
        explosion.Update(at - age);
        age = at;
        EXPECT_NEAR(explosion.Get_Opacity(), opacity, 1e-4f) << "at " << at;
    }
    ComboExplosion fresh(Vector2f(0, 0), 0.0f, 2);
    // A fresh explosion must expire within 0.011 s of its declared Lifetime.
    EXPECT_NEAR(Lifetime_Of(fresh), ComboExplosion::Lifetime, 0.011f);
}

TEST_F(EffectsTest, TheLightFanAndTheStarsGoOnTheirOwn)
{
    LightFan fan(Vector2f(10, 10), 5.0f);
    // The fan's age grows by Age_Rate each second, as the save test reads 0.5 * Age_Rate after 0.5
    // s, so it is expected to last 1 / Age_Rate.
    EXPECT_NEAR(Lifetime_Of(fan), 1.0f / LightFan::Age_Rate, 0.011f);

    for (unsigned seed : {1u, 7u, 12345u}) {
        // Seeding the C generator makes each star's lifetime draw repeatable. For every seed the
        // lifetime must lie between 3 and 4 seconds and match when the star actually ends.
        std::srand(seed);
        BonusStar star(Vector2f(0, 0), Vector2f(0, 0));
        EXPECT_GE(star.Get_Lifetime(), 3.0f);
        EXPECT_LE(star.Get_Lifetime(), 4.0f);
        EXPECT_NEAR(Lifetime_Of(star), star.Get_Lifetime(), 0.011f);
    }
}

TEST_F(EffectsTest, AStarFallsBackUnderGravity)
{
    BonusStar star(Vector2f(100, 400), Vector2f(40, -300));
    for (int i = 0; i < 100; ++i)
        star.Update(0.01f);
    // One second: x + vx, y + vy + g / 2.
    EXPECT_NEAR(star.Get_Position().x, 140.0f, 1e-3f);
    // Worked through: 400 - 300 + 100 = 200, so half of gravity is 100 and gravity is 200 per
    // second squared. Vertical speed therefore goes from -300 to -100 in that second.
    EXPECT_NEAR(star.Get_Position().y, 400.0f - 300.0f + 100.0f, 1e-2f);
    EXPECT_NEAR(star.Get_Velocity().y, -100.0f, 1e-3f);
}

TEST_F(EffectsTest, EffectsReadBackAsTheyWereSavedWithoutSpawningAgain)
{
    auto explosion = std::make_unique<ComboExplosion>(Vector2f(12, 34), 56.0f, 4);
    explosion->Update(0.7f);
    auto fan = std::make_unique<LightFan>(Vector2f(1, 2), 3.0f);
    fan->Update(0.5f);
    auto star = std::make_unique<BonusStar>(Vector2f(5, 6), Vector2f(7, -8));
    star->Update(1.25f);
    // Counted before loading so the explosion read back can be shown not to throw a fresh set of
    // stars into the airport.
    const size_t stars_before = airport.Get_Objects().Get_Count();

    const std::vector<uint8_t> explosion_bytes = Store(explosion);
    auto explosion_back = Load<ComboExplosion>(explosion_bytes);
    ASSERT_TRUE(explosion_back);
    // Storing the loaded copy again must give the same bytes, which covers every field the archive
    // writes, not only the ones checked below.
    EXPECT_EQ(Store(explosion_back), explosion_bytes);
    EXPECT_EQ(explosion_back->Get_Multiplier(), 4);
    EXPECT_FLOAT_EQ(explosion_back->Get_Age(), 0.7f);
    EXPECT_FLOAT_EQ(explosion_back->Get_Z(), 56.0f);
    EXPECT_EQ(airport.Get_Objects().Get_Count(), stars_before);

    const std::vector<uint8_t> fan_bytes = Store(fan);
    auto fan_back = Load<LightFan>(fan_bytes);
    ASSERT_TRUE(fan_back);
    EXPECT_EQ(Store(fan_back), fan_bytes);
    // Age is kept in units of Age_Rate per second, so 0.5 s reads back as 0.5 * Age_Rate.
    EXPECT_FLOAT_EQ(fan_back->Get_Age(), 0.5f * LightFan::Age_Rate);

    const std::vector<uint8_t> star_bytes = Store(star);
    auto star_back = Load<BonusStar>(star_bytes);
    ASSERT_TRUE(star_back);
    EXPECT_EQ(Store(star_back), star_bytes);
    // The star's position after 1.25 s of flight and its randomly drawn lifetime both come back
    // from the bytes.
    EXPECT_EQ(star_back->Get_Position(), star->Get_Position());
    EXPECT_FLOAT_EQ(star_back->Get_Lifetime(), star->Get_Lifetime());
}

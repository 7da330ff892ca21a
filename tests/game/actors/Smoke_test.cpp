/*
 * Checks the smoke effects frame by frame: SmokeTail lays Smoke puffs at a rate that grows with
 * the airplane's speed, spreads the puffs of one long frame along the way flown and ages them by
 * their place, and stays alive until its puffs have faded. Smoke and BlackSmoke puffs each last
 * two seconds. The last test round-trips a tail through the archive writer and reader and compares
 * the bytes.
 */
#include "engine/core/archive/ArchiveReader.h"
#include "engine/core/archive/ArchiveWriter.h"
#include "engine/core/file/FileMem.h"
#include "engine/core/file/MemoryOutputFile.h"
#include "game/actors/BlackSmoke.h"
#include "game/actors/Smoke.h"
#include "game/actors/SmokeTail.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {
// One frame at 60 frames a second; sixty of them make one second of feeding.
constexpr float Frame = 1.0f / 60.0f;
}

TEST(SmokeTail, LaysMorePuffsTheFasterItGoes)
{
    // 20 puffs a second at rest, 0.1 more per pixel per second of speed.
    const std::pair<float, size_t> cases[] = {{0.0f, 20}, {100.0f, 30}, {300.0f, 50}};
    for (const auto& [speed, puffs] : cases) {
        SmokeTail tail;
        for (int i = 0; i < 60; ++i)
            tail.Feed(Vector2f(100, 100), 5.0f, Vector2f(speed, 0), Frame);
        // Within one puff, since the last interval of the second may or may not be reached.
        EXPECT_NEAR(static_cast<double>(tail.Get_Puffs().size()), static_cast<double>(puffs), 1.0) << speed;
    }
    // A huge speed would give an interval near 1/100020 s; it is held at Min_Interval instead.
    EXPECT_EQ(SmokeTail::Interval(1.0e6f), SmokeTail::Min_Interval);
}

TEST(SmokeTail, PuffsOfOneFrameStandAlongTheWayAndAreAgedByTheirPlaceInIt)
{
    SmokeTail tail;
    // One interval is 1 / (0.1 * 200 + 20) = 0.025 s: four puffs in 0.09 s.
    tail.Feed(Vector2f(1000, 300), 7.0f, Vector2f(200, 0), 0.09f);
    const auto& puffs = tail.Get_Puffs();
    ASSERT_EQ(puffs.size(), 4u);
    for (size_t i = 0; i < puffs.size(); ++i) {
        // Puff i was laid i intervals after the frame began, so its age is 0.09 − 0.025 i: 0.09,
        // 0.065, 0.04, 0.015.
        const float age = 0.09f - 0.025f * static_cast<float>(i);
        EXPECT_NEAR(puffs[i]->Get_Age(), age, 1e-5f) << i;
        // Behind the airplane by its way since then, give or take the puff's own drift.
        EXPECT_NEAR(puffs[i]->Get_Position().x, 1000.0f - 200.0f * age, 1.0f) << i;
        EXPECT_EQ(puffs[i]->Get_Z(), 7.0f);
    }
    EXPECT_EQ(tail.Get_Z(), 7.0f);
}

TEST(SmokeTail, OnceLetGoOrNoLongerFedItGoesWhenItsPuffsHaveFaded)
{
    for (bool let_go : {true, false}) {
        SmokeTail tail;
        tail.Feed(Vector2f(0, 0), 0.0f, Vector2f(0, 0), Frame);
        ASSERT_FALSE(tail.Get_Puffs().empty());
        if (let_go)
            tail.Let_Go();
        float alive = 0.0f;
        // Counts seconds until Update reports the tail gone, capped at ten so a tail that never
        // ends fails instead of hanging.
        while (tail.Update(Frame) && alive < 10.0f)
            alive += Frame;
        // Either way the single puff fades after about two seconds.
        EXPECT_GT(alive, 1.9f) << let_go;
        EXPECT_LT(alive, 2.1f) << let_go;
    }

    SmokeTail fed;
    // Update comes before each Feed: a tail fed every frame must report itself alive for all ten
    // seconds.
    for (int i = 0; i < 600; ++i) {
        ASSERT_TRUE(fed.Update(Frame));
        fed.Feed(Vector2f(0, 0), 0.0f, Vector2f(50, 0), Frame);
    }
}

TEST(Smoke, GrowsWithItsSizeAndLastsTwoSeconds)
{
    Smoke puff(Vector2f(10, 10), 1.0f, 3.0f);
    // A new puff starts at half scale and has grown to 0.8 after one second.
    EXPECT_FLOAT_EQ(puff.Get_Scale(), 0.5f);
    EXPECT_TRUE(puff.Update(1.0f));
    EXPECT_FLOAT_EQ(puff.Get_Scale(), 0.8f);
    EXPECT_LT(puff.Get_Position().y, 10.0f + 1e-5f) << "it never sinks";
    // Gone after two seconds in all.
    EXPECT_FALSE(puff.Update(1.0f));

    Smoke fresh(Vector2f(10, 10), 1.0f, 3.0f);
    // The fourth argument is a starting age; the older puff is already more transparent.
    Smoke old(Vector2f(10, 10), 1.0f, 3.0f, 1.5f);
    EXPECT_FLOAT_EQ(old.Get_Age(), 1.5f);
    EXPECT_LT(old.Get_Opacity(), fresh.Get_Opacity());
}

TEST(BlackSmoke, StartsAboveTheEngineAndDriftsOffTheAirplanesWay)
{
    BlackSmoke puff(Vector2f(100, 200), 4.0f, Vector2f(-60, 0));
    // Starts 50 pixels above the given point.
    EXPECT_EQ(puff.Get_Position(), Vector2f(100, 150));
    // The velocity follows the one given, give or take 15 px/s on each axis.
    EXPECT_NEAR(puff.Get_Velocity().x, -60.0f, 15.0f);
    EXPECT_NEAR(puff.Get_Velocity().y, 0.0f, 15.0f);
    EXPECT_EQ(puff.Get_Z(), 4.0f);
    EXPECT_TRUE(puff.Update(1.0f));
    EXPECT_FALSE(puff.Update(1.0f));
}

TEST(SmokeTail, ASavedTailComesBackWithItsPuffs)
{
    auto store = [](SmokeTail* tail) {
        MemoryOutputFile file;
        {
            // The writer's scope closes before Get_Bytes, so the archive is complete when its
            // bytes are taken.
            ArchiveWriter writer(file);
            (writer & tail);
        }
        return file.Get_Bytes();
    };
    SmokeTail tail;
    tail.Feed(Vector2f(300, 200), 2.0f, Vector2f(-80, 0), 0.2f);
    tail.Let_Go();
    const std::vector<uint8_t> bytes = store(&tail);
    std::unique_ptr<SmokeTail> loaded;
    {
        FileMem file(bytes);
        ArchiveReader reader(file);
        (reader & loaded);
    }
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Get_Puffs().size(), tail.Get_Puffs().size());
    // Storing the loaded tail again gives the same bytes, so every saved field came back.
    EXPECT_EQ(store(loaded.get()), bytes);
}

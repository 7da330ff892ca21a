/*
 * Applies award earnings to a fresh User through AwardRecord::Apply and checks both the returned
 * flag and the record left behind. Each case runs on its own user, so earnings from one case never
 * reach another.
 */
#include "game/awards/AwardRecord.h"
#include "game/profiles/AwardInfo.h"
#include "game/profiles/User.h"

#include <gtest/gtest.h>

namespace {

// Each kind of award changes the record its own way; `applied` says whether
// the earning counted (and would be announced).
TEST(AwardRecord, EachKindKeepsItsOwnRecord)
{
    // One call to Apply: the award id, its value, the stage and level it was earned on, and the
    // expected result.
    struct Earning
    {
        int award, data, stage, level;
        bool applied;
    };
    struct Case
    {
        const char* what;
        std::vector<Earning> earnings;
        // The record's expected count. For example, in the per-stage case stages 2 and 3 count,
        // giving 2.
        int pairs;
        int data;
    };
    const Case cases[] = {
        {"once: the first earning only", {{37, 0, 1, 8, true}, {37, 5, 2, 1, false}}, 0, 0},
        {"per stage: once in each stage",
         {{27, 0, 2, 4, true}, {27, 0, 2, 5, false}, {27, 0, 3, 1, true}}, 2, 0},
        {"per level: once on each level", {{47, 0, 2, 3, true}, {47, 0, 2, 4, true}, {47, 0, 2, 3, false}}, 2, 0},
        {"best: only a better value", {{44, 20, 1, 1, true}, {44, 12, 1, 2, false}, {44, 25, 1, 3, true}}, 2, 25},
        {"an id beyond the awards changes nothing", {{55, 1, 1, 1, false}, {-1, 1, 1, 1, false}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        User user;
        for (const Earning& e : c.earnings)
            EXPECT_EQ(AwardRecord::Apply(user, e.award, e.data, e.stage, e.level), e.applied) << e.award;
        // The record is read only when the first id is inside 0 to Award_Count - 1, so an id
        // outside that range is never looked up.
        const int award = c.earnings.front().award;
        if (award < 0 || award >= AwardRecord::Award_Count)
            continue;
        const AwardInfo& info = user.Get_AwardInfo(award);
        EXPECT_TRUE(info.Get_Earned());
        EXPECT_EQ(info.Get_Data(), c.data);
        EXPECT_EQ(info.Get_Count(), c.pairs);
    }
}

} // namespace

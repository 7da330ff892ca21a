#pragma once

class User;

// How earning an award changes the player's record of it. Each award has a
// kind: some are earned once, some once per stage or per level (the record
// keeps the (level, stage) pairs), and some keep the best value reached.
namespace AwardRecord {

constexpr int Award_Count = 55;

enum class Kind
{
    Once,
    Per_Stage,
    Per_Level,
    Best,
};

Kind Kind_Of(int award);

// Applies an earning with `data` on `stage` and `level` to the user's record
// of the award. True when it changed the record (the player is told then);
// false when it was held already, or for an id outside 0..54.
bool Apply(User& user, int award, int data, int stage, int level);

} // namespace AwardRecord

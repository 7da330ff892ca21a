/*
 * Sorts each award id by how it is earned and applies one earning to the user's AwardInfo record.
 * Apply uses the kind to decide whether the earning is new. It records a (level, stage) pair where
 * the kind needs one, then marks the award earned and stores the data value.
 */
#include "game/awards/AwardRecord.h"

#include "game/profiles/AwardInfo.h"
#include "game/profiles/User.h"

namespace AwardRecord {

Kind Kind_Of(int award)
{
    switch (award) {
    // Medals for feats repeated on many levels, and the mini-game pins.
    case 21: case 22: case 23: case 26: case 28: case 29: case 30: case 31: case 35:
        return Kind::Per_Level;
    case 24: case 25: case 32: case 36: case 44:
        return Kind::Best;
    case 27: case 33: case 34: case 43:
        return Kind::Per_Stage;
    default:
        // Unlisted ids in 45..54 count per level; every other unlisted id counts once.
        return award >= 45 && award <= 54 ? Kind::Per_Level : Kind::Once;
    }
}

bool Apply(User& user, int award, int data, int stage, int level)
{
    if (award < 0 || award >= Award_Count)
        return false;
    AwardInfo& info = user.Get_AwardInfo(award);
    switch (Kind_Of(award)) {
    case Kind::Once:
        if (info.Get_Earned())
            return false;
        break;
    case Kind::Per_Stage:
        // Per-stage records store level 0, so any level of a stage matches its single entry.
        if (info.Find(0, stage))
            return false;
        info.Push(0, stage);
        break;
    case Kind::Per_Level:
        if (info.Find(level, stage))
            return false;
        info.Push(level, stage);
        break;
    case Kind::Best:
        // A Best award changes only on a strictly higher value: with 30 held, 30 returns false,
        // while 31 pushes a pair and stores 31.
        if (info.Get_Earned() && info.Get_Data() >= data)
            return false;
        info.Push(level, stage);
        break;
    }
    info.Set_Earned(true);
    info.Set_Data(data);
    return true;
}

} // namespace AwardRecord

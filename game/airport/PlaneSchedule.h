#pragma once

#include "game/actors/PlaneToPlace.h"

#include <vector>

class Archive;

// The arrivals of the level being played, ordered by time once finished,
// with the level's total time, the running count of airplanes scheduled and
// the paint colours the schedule uses. Filled by the stage level file and by
// the stage scripts.
class PlaneSchedule
{
public:
    // Seconds given at the start for a game tip, and after the last arrival
    // before the level may end.
    static constexpr float Game_Tip_Time = 5.0f;
    static constexpr float Time_After_Last_Arrival = 5.0f;

    // Appends one arrival. `needs` is a PlaneNeed bit set (other bits are
    // ignored). Scripts call this too, so a colour outside 0..8, passengers
    // outside 0..3, a negative type or a time that is not a finite number
    // throw Nimbo::Exception.
    void Add(int type, int color, float time, bool from_right, bool female, int needs, int passengers);
    // Counts the arrivals, sorts them by time (equal times keep their order),
    // moves them all 5 s later when a game tip will be shown first, makes the
    // total time last at least 5 s past the last arrival and rebuilds the
    // paint colours.
    void Finish(bool shift_for_game_tip);
    // Empties the list and the paint colours; total time and count to 0.
    void Clear();

    std::vector<PlaneToPlace>& Get_List() { return mList; }
    const std::vector<PlaneToPlace>& Get_List() const { return mList; }
    float Get_TotalTime() const { return mTotalTime; }
    void Set_TotalTime(float seconds) { mTotalTime = seconds; }
    int Get_Scheduled_Count() const { return mScheduledCount; }
    // The colours 1 to 7 that occur in the schedule, ascending, each once;
    // the painting spots offer these.
    const std::vector<int>& Get_Paint_Colors() const { return mPaintColors; }

    // Saved sessions keep these two apart: an int count, then the entries.
    void Serialize_List(Archive& archive);
    void Serialize_Paint_Colors(Archive& archive);

private:
    void Rebuild_Paint_Colors();
    // Refuses an entry read from a session that Add would have refused.
    static void Check_Loaded(const PlaneToPlace& plane);

    std::vector<PlaneToPlace> mList;
    float mTotalTime = 0.0f;
    int mScheduledCount = 0;
    std::vector<int> mPaintColors;
};

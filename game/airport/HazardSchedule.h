#pragma once

#include <vector>

class Archive;
class Place;

// The fogs, ices and sands a level drops on its runways: spread over the
// level's time when it starts, and dropped one at a time as their moments
// come, each on a runway that is free and has been idle a little while.
class HazardSchedule
{
public:
    enum Kind
    {
        Fog = 0,
        Ice = 1,
        Sand = 2,
    };

    struct Event
    {
        int runway; // index into the airport's runways
        float time; // seconds of level time
        int kind;   // Kind
    };

    // Spreads each kind's count over the level (fog, then ice, then sand),
    // keeping events of one runway apart; an event that finds no room is
    // dropped. A level with hazards but no runway gets none (and says so).
    void Schedule(int fogs, int ices, int sands, float total_time, int runway_count);
    // Looks at the next event once its time has come: dropped on its runway
    // when that runway is free and idle for over 3 s, kept while the runway
    // is busy, dropped unused once it is 25 s late.
    void Dispatch(float elapsed, const std::vector<Place*>& runways);
    void Clear() { mEvents.clear(); }

    const std::vector<Event>& Get_Events() const { return mEvents; }

    // The count, then runway, time and kind of each event.
    void Serialize(Archive& archive);

private:
    void Schedule_Kind(int kind, int count, float total_time, int runway_count);
    bool Collides(int runway, float time, float distance) const;

    std::vector<Event> mEvents;
};

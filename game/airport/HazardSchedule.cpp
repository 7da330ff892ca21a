/*
 * Plans a level's fog, ice and sand events over its time and hands each to a runway when it is
 * due. Schedule places the kinds one after another, which keeps them apart per runway, then sorts
 * all events by time. Dispatch only ever looks at the earliest event. Serialize stores the count
 * and then each event's fields, checking their ranges on load.
 */
#include "game/airport/HazardSchedule.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/math/Random.h"
#include "game/actors/Runway.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Events of one runway are kept this many seconds apart; fog clears sooner.
constexpr float Fog_Spacing = 30.0f;
constexpr float Other_Spacing = 40.0f;
constexpr int Fog_Tries = 30;
constexpr int Other_Tries = 20;
// Nothing is scheduled in the level's last half minute.
constexpr float Quiet_End = 30.0f;
constexpr float Too_Late = 25.0f;
constexpr float Settle_Time = 3.0f;

} // namespace

void HazardSchedule::Schedule(int fogs, int ices, int sands, float total_time, int runway_count)
{
    if (runway_count <= 0) {
        if (fogs > 0 || ices > 0 || sands > 0)
            Log::Get().Print("HazardSchedule: the level has hazards but no runway; none are scheduled\n");
        return;
    }
    Schedule_Kind(Fog, fogs, total_time, runway_count);
    Schedule_Kind(Ice, ices, total_time, runway_count);
    Schedule_Kind(Sand, sands, total_time, runway_count);
    std::stable_sort(mEvents.begin(), mEvents.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
}

void HazardSchedule::Schedule_Kind(int kind, int count, float total_time, int runway_count)
{
    if (count <= 0)
        return;
    // The time before the quiet end is split into count equal segments, and the i-th event falls
    // within the i-th segment. For example, total 180 s with 3 fogs gives a segment of (180 - 30)
    // / 3 = 50, so event 1 is at 50 + Random(50).
    const float segment = (total_time - Quiet_End) / static_cast<float>(count);
    const int tries = kind == Fog ? Fog_Tries : Other_Tries;
    const float spacing = kind == Fog ? Fog_Spacing : Other_Spacing;
    for (int i = 0; i < count; ++i) {
        // When every try collides, the event is dropped, so fewer events than count may be
        // scheduled.
        for (int attempt = 0; attempt < tries; ++attempt) {
            const int runway = Random_Int() % runway_count;
            const float time = static_cast<float>(i) * segment + Random(segment);
            if (!Collides(runway, time, spacing)) {
                mEvents.push_back({runway, time, kind});
                break;
            }
        }
    }
}

// This compares against every event already scheduled, of any kind, so ice and sand are placed
// around the fog scheduled before them.
bool HazardSchedule::Collides(int runway, float time, float distance) const
{
    return std::any_of(mEvents.begin(), mEvents.end(), [&](const Event& event) {
        return event.runway == runway && std::fabs(event.time - time) < distance;
    });
}

void HazardSchedule::Dispatch(float elapsed, const std::vector<Place*>& runways)
{
    // Events are sorted by time, so only the front one can be due.
    if (mEvents.empty() || mEvents.front().time > elapsed)
        return;
    const Event event = mEvents.front();
    // An event that has been waiting 25 s or more past its time is dropped without effect.
    if (elapsed - event.time >= Too_Late) {
        mEvents.erase(mEvents.begin());
        return;
    }
    // An event for a runway the level does not have (a damaged session)
    // is dropped rather than followed.
    Runway* runway = event.runway >= 0 && event.runway < static_cast<int>(runways.size())
                         ? dynamic_cast<Runway*>(runways[static_cast<size_t>(event.runway)])
                         : nullptr;
    if (!runway) {
        mEvents.erase(mEvents.begin());
        return;
    }
    // A busy runway, or one idle for 3 s or less, keeps the event at the front. It then holds back
    // every later event until it can fire or grows too late.
    if (runway->Get_State() != 0 || runway->Get_Idle_Time() <= Settle_Time)
        return;
    mEvents.erase(mEvents.begin());
    switch (event.kind) {
    case Fog:
        runway->Add_Fog();
        break;
    case Ice:
        runway->Add_Ice();
        break;
    // This case catches Sand and any other kind value.
    default:
        runway->Add_Sand();
        break;
    }
}

void HazardSchedule::Serialize(Archive& archive)
{
    int32_t count = static_cast<int32_t>(mEvents.size());
    archive.Serialize_Count(count);
    // The vector is sized before reading so each event is read into its place.
    if (archive.Is_Loading())
        mEvents.assign(static_cast<size_t>(count), Event{});
    for (Event& event : mEvents) {
        (archive & event.runway & event.time & event.kind);
        if (archive.Is_Loading()) {
            // Whether the runway exists is the airport's to say: it knows
            // its runways, the schedule does not.
            using namespace ArchiveChecks;
            Check_Range(event.runway, 0, std::numeric_limits<int>::max(), "HazardSchedule", "runway");
            Check_Range(event.kind, Fog, Sand, "HazardSchedule", "kind");
            Check_Finite("HazardSchedule", {{"time", event.time}});
        }
    }
}

// The built-in player across a reload of the level it plays.

#include "game/shell/AutoPlayer.h"

#include "game/actors/Airplane.h"
#include "game/actors/Place.h"
#include "game/airport/Airport.h"

#include <algorithm>

namespace {

// Index of `element` in `list`, or -1 when it is not there; with a duplicate the first match
// counts.
template <class T>
int Position_Of(const std::vector<T*>& list, const T* element)
{
    const auto found = std::find(list.begin(), list.end(), element);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Inverse of Position_Of: the pointer at `position`, or null for -1 or any index past the end, so
// a place lost before the reload comes back as null.
template <class T>
T* At_Position(const std::vector<T*>& list, int position)
{
    return position >= 0 && position < static_cast<int>(list.size()) ? list[static_cast<size_t>(position)] : nullptr;
}

} // namespace

// Each pointer the player holds into the airport is stored as its index in the airplane or place
// list, and is -1 when it is no longer in the list. The indices only point at the same objects
// again if the reloaded lists keep their order.
void AutoPlayer::Before_Reload()
{
    const std::vector<Airplane*>& airplanes = mAirport.Get_Airplanes();
    const std::vector<Place*>& places = mAirport.Get_Places();
    Positions positions;
    if (mPlan) {
        positions.plan_airplane = Position_Of(airplanes, mPlan->airplane);
        for (const Place* place : mPlan->places)
            positions.plan_places.push_back(Position_Of(places, place));
    }
    positions.pending_place = Position_Of(places, mPendingPlace);
    for (const auto& [airplane, seconds] : mPauses)
        positions.pauses.emplace_back(Position_Of(airplanes, airplane), seconds);
    for (const Place* place : mMappedPlaces)
        positions.mapped_places.push_back(Position_Of(places, place));
    for (const auto& [place, points] : mPlacePoints)
        positions.place_points.emplace_back(Position_Of(places, place), points);
    // A value in mReloading marks a reload in progress for After_Reload to consume.
    mReloading = std::move(positions);
}

// Does nothing unless Before_Reload recorded positions. Each pointer is looked up again by index:
// for example, a plan airplane saved at 3 becomes whatever airplane now sits at index 3, or null
// if the new list holds three or fewer.
void AutoPlayer::After_Reload()
{
    if (!mReloading)
        return;
    const Positions positions = std::move(*mReloading);
    // Reset before any pointer is restored, so a second call returns at once.
    mReloading.reset();
    const std::vector<Airplane*>& airplanes = mAirport.Get_Airplanes();
    const std::vector<Place*>& places = mAirport.Get_Places();
    if (mPlan) {
        mPlan->airplane = At_Position(airplanes, positions.plan_airplane);
        for (size_t i = 0; i < mPlan->places.size(); ++i)
            mPlan->places[i] = At_Position(places, positions.plan_places[i]);
    }
    mPendingPlace = At_Position(places, positions.pending_place);
    // These containers are rebuilt rather than patched because their entries hold the old
    // pointers.
    mPauses.clear();
    for (const auto& [position, seconds] : positions.pauses)
        mPauses.emplace_back(At_Position(airplanes, position), seconds);
    mMappedPlaces.clear();
    for (int position : positions.mapped_places)
        mMappedPlaces.push_back(At_Position(places, position));
    mPlacePoints.clear();
    for (const auto& [position, points] : positions.place_points)
        mPlacePoints[At_Position(places, position)] = points;
}

// Improvement ids, shared by every stage script (all the airport's scripts are
// built into one module, so this enumeration is visible to each of them).
//
// A stage script offers an improvement in the shop with
//     sAirport.Add_Improvement(id, ..., "IMPROVEMENTS.<NAME>.NAME", "IMPROVEMENTS.<NAME>.DESCRIPTION", ...)
// where <NAME> is the id's name below without IMPROVEMENT_ (the extra airplanes
// of all stages share IMPROVEMENTS.EXTRA_PLANE.NAME and .DESCRIPTION), and asks
// whether the player owns it with
//     Get_Current_User().Get_Level_Performance(stage, level).Has_Improvement(id).
//
// The ids are stored in the players' profiles: never renumber one.
enum Improvements
{
    // Buttons on the in-game bar (Add_CoffeAndCake, Add_InFlightMovies).
    IMPROVEMENT_COFFEE_AND_CAKE = 1,
    IMPROVEMENT_IN_FLIGHT_MOVIES = 2,

    // Radars: the second and third flags of Finalize_Level.
    IMPROVEMENT_RADAR = 3,
    IMPROVEMENT_LONG_RANGE_RADAR = 4,

    // Runway remedies: the last three flags of Finalize_Level.
    IMPROVEMENT_DE_ICER = 5,
    IMPROVEMENT_ANTI_FOG = 6,
    IMPROVEMENT_ANTI_SAND = 7,

    // Faster service places: a stage adds the faster type of the place.
    IMPROVEMENT_FAST_GATES = 8,
    IMPROVEMENT_FAST_GAS_STATION = 9,
    IMPROVEMENT_FAST_HANGAR = 10,
    IMPROVEMENT_FAST_LUGGAGE = 11,

    // Places a stage adds only when they are owned.
    IMPROVEMENT_WASH_AND_GO = 12,
    IMPROVEMENT_PAINTING_SPOT = 13,
    IMPROVEMENT_VIP_STOP_SPOT = 14,
    IMPROVEMENT_EXTRA_STOP_SPOT = 15,

    // The extra airplane of each stage: owning id ExtraPlaneNumber + 199 (the
    // stage's ExtraPlaneNumber in the level database: 0, 4, 5, 6, 7, 14, 8, 9,
    // 15, 19, 20 for stages 0..10, the numbers the play log reports) switches the
    // stage's levels to their extra-airplane schedule and score bars. The
    // tutorial stage never sells its own.
    IMPROVEMENT_EXTRA_PLANE_STAGE_0 = 199,
    IMPROVEMENT_EXTRA_PLANE_STAGE_1 = 203,
    IMPROVEMENT_EXTRA_PLANE_STAGE_2 = 204,
    IMPROVEMENT_EXTRA_PLANE_STAGE_3 = 205,
    IMPROVEMENT_EXTRA_PLANE_STAGE_4 = 206,
    IMPROVEMENT_EXTRA_PLANE_STAGE_5 = 213,
    IMPROVEMENT_EXTRA_PLANE_STAGE_6 = 207,
    IMPROVEMENT_EXTRA_PLANE_STAGE_7 = 208,
    IMPROVEMENT_EXTRA_PLANE_STAGE_8 = 214,
    IMPROVEMENT_EXTRA_PLANE_STAGE_9 = 218,
    IMPROVEMENT_EXTRA_PLANE_STAGE_10 = 219
}

// Stage 1: the red-rock desert airport under the sandstone arches.
//
// Field: four gates A..D along the top of the apron, two runways below it. Runway 1 (the
// lower one) lands from the right and stops at its left end; runway 2 lands from the left and
// stops at its right end, so arrivals and departures spread over both sides of the apron.
//
// Taxi graph, as the airport builds it from the calls below:
// - each runway gives its stopping end as its node, the other end as a second place waypoint
//   (never driven through), and a loop of seven free waypoints around each end, 20 px above
//   and below the centre line, plus two loose free waypoints near its middle;
// - each gate gives its parking node 50 px in front of the building and three free friend
//   waypoints below it, 75 px to either side and 100 px straight down;
// - the four Add_Node waypoints form a lane at y = 355, straight below each gate, between the
//   apron and runway 2.
// When the level starts the airport joins every pair of free waypoints, shortest pairs first,
// refusing an edge that crosses an earlier one or passes within 8 px of a waypoint. The
// runways' centre edges cannot be crossed, so traffic between the runways and the apron goes
// round runway 2's ends (its loops at x 194..310 and 490..606) or along the strip between the
// runways; the lane joins each gate's friends to runway 2's upper loop. Every gate reaches
// every runway and every other gate both ways without driving through a third place
// (checked by data/art/stage_arches/check_field.py, which rebuilds this graph).
//
// Depth: the background and the flat scenery are plain images added first, so they lie under
// everything; upright scenery takes its base line as depth, so airplanes in front of it draw
// over it. Nothing upright stands where an airplane taxis, parks, lands or climbs behind it.

bool Stage_01_Owns(int improvement)
{
    return Get_Current_User().Get_Level_Performance(Get_Current_User().Get_CurrentStage(),
        Get_Current_User().Get_CurrentLevel()).Has_Improvement(improvement);
}

void Create_Stage_01()
{
    sAirport.Start_Level();

    // Improvements offered in the shop: id, cost, icon prefix, name, description, offered,
    // first level that offers it.
    sAirport.Add_Improvement(IMPROVEMENT_EXTRA_PLANE_STAGE_1, 1500, "IMPROVEMENTS.EXTRA_PLANE",
        "IMPROVEMENTS.EXTRA_PLANE.NAME", "IMPROVEMENTS.EXTRA_PLANE.DESCRIPTION", true, 2);
    sAirport.Add_Improvement(IMPROVEMENT_COFFEE_AND_CAKE, 2500, "IMPROVEMENTS.COFFEE_AND_CAKE",
        "IMPROVEMENTS.COFFEE_AND_CAKE.NAME", "IMPROVEMENTS.COFFEE_AND_CAKE.DESCRIPTION", true, 3);
    sAirport.Add_Improvement(IMPROVEMENT_IN_FLIGHT_MOVIES, 4000, "IMPROVEMENTS.IN_FLIGHT_MOVIES",
        "IMPROVEMENTS.IN_FLIGHT_MOVIES.NAME", "IMPROVEMENTS.IN_FLIGHT_MOVIES.DESCRIPTION", true, 5);

    // Ground and flat scenery, under everything.
    sAirport.Add_StaticImage("STAGES.ARCHES.BACK", Vector2f(0, 0));
    sAirport.Add_StaticImage("STAGES.ARCHES.TUMBLEWEED", Vector2f(700, 392));
    sAirport.Add_StaticImage("STAGES.ARCHES.TUMBLEWEED", Vector2f(132, 578));

    // Places. Keep one call per line.
    sAirport.Add_Runway(Vector2f(400, 525), 1, 1, true);
    sAirport.Add_Runway(Vector2f(400, 430), 1, 2, false);
    sAirport.Add_Gate(Vector2f(160, 200), 1, 'A');
    sAirport.Add_Gate(Vector2f(320, 200), 1, 'B');
    sAirport.Add_Gate(Vector2f(480, 200), 1, 'C');
    sAirport.Add_Gate(Vector2f(640, 200), 1, 'D');

    // Taxi lane between the apron and runway 2.
    sAirport.Add_Node(Vector2f(160, 355));
    sAirport.Add_Node(Vector2f(320, 355));
    sAirport.Add_Node(Vector2f(480, 355));
    sAirport.Add_Node(Vector2f(640, 355));

    // Upright scenery, depth = base line.
    sAirport.Add_StaticZImage("STAGES.ARCHES.TOWER", Vector2f(758, 208), 208);
    sAirport.Add_StaticZImage("STAGES.ARCHES.ROCKS", Vector2f(44, 236), 236);
    sAirport.Add_StaticZImage("STAGES.ARCHES.CACTUS_BIG", Vector2f(24, 388), 388);
    sAirport.Add_StaticZImage("STAGES.ARCHES.CACTUS_SMALL", Vector2f(52, 404), 404);
    sAirport.Add_StaticZImage("STAGES.ARCHES.WINDSOCK", Vector2f(752, 594), 594);
    sAirport.Add_StaticZImage("STAGES.ARCHES.ARCH", Vector2f(72, 594), 594);
    sAirport.Add_StaticZImage("STAGES.ARCHES.CACTUS_BIG", Vector2f(708, 592), 592);
    sAirport.Add_StaticZImage("STAGES.ARCHES.CACTUS_SMALL", Vector2f(782, 588), 588);

    if (Stage_01_Owns(IMPROVEMENT_COFFEE_AND_CAKE))
        sAirport.Add_CoffeAndCake();
    if (Stage_01_Owns(IMPROVEMENT_IN_FLIGHT_MOVIES))
        sAirport.Add_InFlightMovies();

    // No space gas, no radar, no remedies on this stage.
    sAirport.Finalize_Level(false, false, false, false, false, false);
}

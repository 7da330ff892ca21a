#pragma once

#include "engine/platform/os/DirectoryID.h"
#include "game/actors/Gate.h"
#include "game/actors/Runway.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/actors/S_GateDescriptorTable.h"
#include "game/actors/S_RunwayDescriptorTable.h"
#include "game/airport/Airport.h"

#include <memory>
#include <string>

// The first stage's field as its layout script builds it: two runways, four
// gates A to D along the top and a lane of waypoints below them. The place
// tables must be loaded.
struct StageOneField
{
    explicit StageOneField(Airport& airport)
    {
        airport.Begin_Level_Layer();
        lower_runway = &Add<Runway>(airport, Vector2f(400, 525), 1, 1, true);
        upper_runway = &Add<Runway>(airport, Vector2f(400, 430), 1, 2, false);
        for (int i = 0; i < 4; ++i) {
            const float x = 160.0f + 160.0f * static_cast<float>(i);
            gates[i] = &Add<Gate>(airport, Vector2f(x, 200), 1, static_cast<char16_t>(u'A' + i));
            airport.Get_Graph().Add_Node(Vector2f(x, 355), false);
        }
        airport.Get_Graph().Connect_Free_Nodes();
        airport.Finalize_Level_Layer();
    }

    // The shipped airplane, runway and gate tables.
    static void Load_Tables()
    {
        const std::string tables = FARHOPS_SOURCE_DIR "/data/tables/";
        S_AirplaneDescriptorTable::Get_Instance()->Load_File(tables + "airplanes.xml", ABSOLUTE_DIRECTORY);
        S_RunwayDescriptorTable::Get_Instance()->Load_File(tables + "runways.xml", ABSOLUTE_DIRECTORY);
        S_GateDescriptorTable::Get_Instance()->Load_File(tables + "gates.xml", ABSOLUTE_DIRECTORY);
    }

    template <class T, class... Args>
    static T& Add(Airport& airport, Args&&... args)
    {
        return static_cast<T&>(airport.Add_Place(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    Runway* lower_runway = nullptr;
    Runway* upper_runway = nullptr;
    Gate* gates[4] = {};
};

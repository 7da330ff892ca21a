/*
 * Loads each shipped descriptor table from the source tree through the game's own singleton tables
 * and checks that the records it defines are usable. Load_Shipped fills the single instance and
 * hands it back. A record counts as defined when it has a name (airplanes) or a remark surface
 * (service places). Only defined records must carry positive times, speeds and points and
 * non-empty art names, while runways and gates are checked on their first types.
 */
#include "engine/platform/os/DirectoryID.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/actors/S_GasStationDescriptorTable.h"
#include "game/actors/S_GateDescriptorTable.h"
#include "game/actors/S_HangarDescriptorTable.h"
#include "game/actors/S_LuggageDescriptorTable.h"
#include "game/actors/S_RunwayDescriptorTable.h"
#include "support/DataFolderTest.h"

#include <gtest/gtest.h>

// The game's own tables read with the game's reader: each loads, and the
// types it defines are usable by the places and airplanes built from them.
namespace {

// Absolute path built at compile time from FARHOPS_SOURCE_DIR, so the tables are read as they sit
// in the source tree; it ends in a slash because file names are appended directly.
const std::string kTables = FARHOPS_SOURCE_DIR "/data/tables/";

template <class Table>
const Table& Load_Shipped(const char* file)
{
    // The same instance Get_Instance hands out everywhere, so what it holds after this load is
    // what the rest of the program would read.
    Table& table = *Table::Get_Instance();
    table.Load_File(kTables + file, ABSOLUTE_DIRECTORY);
    return table;
}

TEST(ShippedTables, AirplaneTypesAreComplete)
{
    const S_AirplaneDescriptorTable& table = Load_Shipped<S_AirplaneDescriptorTable>("airplanes.xml");
    int defined = 0;
    // Types run from 0 up to and including Get_Count, since the runway and gate checks below
    // address types from 1; slots without a name are taken as undefined and skipped.
    for (int type = 0; type <= table.Get_Count(); ++type) {
        const AirplaneDescriptor& plane = table.Get_Record(type);
        if (plane.Get_Name().empty())
            continue;
        ++defined;
        // Names the type in every failure below, which would otherwise not say which record broke.
        SCOPED_TRACE("type " + std::to_string(type));
        EXPECT_GT(plane.Get_Energy_Fall_Rate(false), 0.0f);
        EXPECT_GT(plane.Get_Energy_Fall_Rate(true), 0.0f);
        EXPECT_GT(plane.Get_Loading_Time(), 0.0f);
        EXPECT_GT(plane.Get_Servicing_Time(), 0.0f);
        EXPECT_GT(plane.Get_Luggage_Loading_Time(), 0.0f);
        EXPECT_GT(plane.Get_Fueling_Time(), 0.0f);
        // Every kind of place points must be positive for each defined type.
        for (int points : {plane.Get_Gate_Points(), plane.Get_Runway_Points(), plane.Get_Hangar_Points(),
                           plane.Get_Gas_Station_Points(), plane.Get_Luggage_Points(), plane.Get_Washing_Points()})
            EXPECT_GT(points, 0);
        EXPECT_GT(plane.Get_Passengers(), 0);
        EXPECT_FALSE(plane.Get_Front_Resource().empty());
        EXPECT_FALSE(plane.Get_Color_Resource().empty());
        EXPECT_FALSE(plane.Get_Remark_Resource().empty());
        EXPECT_FALSE(plane.Get_Info_Image().empty());
        EXPECT_GT(plane.Get_Sounds().male_pitch, 0.0f);
        EXPECT_GT(plane.Get_Sounds().female_pitch, 0.0f);
        // One rail resource per perspective, for all kPerspectives of them.
        for (int perspective = 0; perspective < AirplaneDescriptor::kPerspectives; ++perspective)
            EXPECT_FALSE(plane.Get_Rail(perspective).resource.empty()) << "perspective " << perspective;
    }
    // At least four named types must be there, so an empty or cut-short file fails here even
    // though the loop alone would pass it.
    EXPECT_GE(defined, 4);
}

TEST(ShippedTables, RunwaysHaveArtAndComboTime)
{
    const S_RunwayDescriptorTable& table = Load_Shipped<S_RunwayDescriptorTable>("runways.xml");
    // ASSERT rather than EXPECT: with fewer than two records the lookups below would address types
    // the file does not define.
    ASSERT_GE(table.Get_Count(), 2);
    for (int type : {1, 2}) {
        EXPECT_GT(table.Get_Record(type).Get_Combo_Time_Total(), 0.0f) << type;
        EXPECT_FALSE(table.Get_Record(type).Get_Back_Surface_Resource().empty()) << type;
    }
}

TEST(ShippedTables, GatesHaveArtGeometryAndSpeed)
{
    const S_GateDescriptorTable& table = Load_Shipped<S_GateDescriptorTable>("gates.xml");
    ASSERT_GE(table.Get_Count(), 1);
    const GateDescriptor& gate = table.Get_Record(1);
    EXPECT_GT(gate.Get_Speed(), 0.0f);
    // The click rectangle must have positive width and height.
    EXPECT_LT(gate.Get_Click_Rectangle().x1, gate.Get_Click_Rectangle().x2);
    EXPECT_LT(gate.Get_Click_Rectangle().y1, gate.Get_Click_Rectangle().y2);
    // The letter resource is a pattern with a %d slot, so it must contain that marker.
    EXPECT_NE(std::string::npos, gate.Get_Letter_Surface_Resource().find("%d"));
    EXPECT_FALSE(gate.Get_Front_Surface_Resource().empty());
    EXPECT_FALSE(gate.Get_Loading_Arrows_Resource().empty());
    EXPECT_FALSE(gate.Get_Unloading_Arrows_Resource().empty());
    // The three friend nodes are distinct waypoints around the gate's node.
    EXPECT_FALSE(gate.Get_Friend_Node(0) == gate.Get_Friend_Node(1));
    EXPECT_FALSE(gate.Get_Friend_Node(1) == gate.Get_Friend_Node(2));
}

// A service place of a defined type (one with art) must get work done.
template <class Table>
void Expect_Defined_Types_Work(const char* file)
{
    const Table& table = Load_Shipped<Table>(file);
    // A type counts as defined when it has a remark surface; only those need a positive speed, so
    // blank slots do not fail.
    for (int type = 0; type <= table.Get_Count(); ++type) {
        if (!table.Get_Record(type).Get_Remark_Surface_Resource().empty()) {
            EXPECT_GT(table.Get_Record(type).Get_Speed(), 0.0f) << file << " type " << type;
        }
    }
}

TEST(ShippedTables, ServicePlaceTablesLoad)
{
    // Each check runs inside Error_Of and its result must equal "(no error)", so a load that fails
    // is reported by its message while failed EXPECTs inside still count.
    EXPECT_EQ("(no error)", Error_Of([] { Expect_Defined_Types_Work<S_GasStationDescriptorTable>("gas_stations.xml"); }));
    EXPECT_EQ("(no error)", Error_Of([] { Expect_Defined_Types_Work<S_HangarDescriptorTable>("hangars.xml"); }));
    EXPECT_EQ("(no error)", Error_Of([] { Expect_Defined_Types_Work<S_LuggageDescriptorTable>("luggages.xml"); }));
}

} // namespace

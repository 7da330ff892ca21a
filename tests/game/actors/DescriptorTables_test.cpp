/*
 * Checks the six descriptor-table singletons as they load XML files: the records each table
 * builds, the entries it skips, the error text each one throws, and what a failed load leaves
 * behind. The fixture writes a file into a temporary data folder and loads it into the chosen
 * table. Error_Of turns anything thrown into its text, so error cases compare plain strings. The
 * later tests look at the log written on loading and at where a table finds its file, either in
 * the resource list or in a console reload command, which reads again the file last loaded.
 */
#include "engine/core/console/Console.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/actors/S_GasStationDescriptorTable.h"
#include "game/actors/S_GateDescriptorTable.h"
#include "game/actors/S_HangarDescriptorTable.h"
#include "game/actors/S_LuggageDescriptorTable.h"
#include "game/actors/S_RunwayDescriptorTable.h"
#include "game/shell/GameMain.h"
#include "support/DataFolderTest.h"

#include <gtest/gtest.h>

namespace {

// Each accessor returns the common base, so test cases can keep the table as a function pointer.
// Calling one makes its singleton the first time.
DescriptorTableBase& Airplanes() { return *S_AirplaneDescriptorTable::Get_Instance(); }
DescriptorTableBase& Runways() { return *S_RunwayDescriptorTable::Get_Instance(); }
DescriptorTableBase& Gates() { return *S_GateDescriptorTable::Get_Instance(); }
DescriptorTableBase& GasStations() { return *S_GasStationDescriptorTable::Get_Instance(); }
DescriptorTableBase& Hangars() { return *S_HangarDescriptorTable::Get_Instance(); }
DescriptorTableBase& Luggages() { return *S_LuggageDescriptorTable::Get_Instance(); }

class DescriptorTablesTest : public DataFolderTest
{
protected:
    // Files go to a temporary data folder with the "tables_" prefix.
    DescriptorTablesTest() : DataFolderTest("tables_") {}

    // Writes `xml` as "table.xml" and loads it into `table`.
    void Load(DescriptorTableBase& table, const std::string& xml)
    {
        // Every load goes through table.xml, which is also the file a console reload reads again.
        Write("table.xml", xml);
        table.Load_File("table.xml", RESOURCES_DIRECTORY);
    }
    std::string Error_Loading(DescriptorTableBase& table, const std::string& xml)
    {
        // Returns the thrown text, or "(no error)" when nothing is thrown (see the out-of-range
        // records test).
        return Error_Of([&] { Load(table, xml); });
    }
};

TEST_F(DescriptorTablesTest, TypesWithoutEntryAreAllZerosUpToCount)
{
    // With Count 3, types 0 to 3 are all valid: Count + 1 records. Entries given only for types 0
    // and 2 leave types 1 and 3 empty.
    Load(GasStations(), R"(<GasStationDescriptorTable Count="3">
  <GasStation Type="0" Speed="1.5" BackSurfaceResource="GAS.BACK" Z="4">
    <NodePosition x="10" y="-20"/>
    <Rectangle x1="-5" x2="5" y1="-6" y2="6"/>
  </GasStation>
  <GasStation Type="2" Speed="2" RemarkSurfaceResource="GAS.REMARK" SurfaceSpotResource="GAS.SPOT"/>
</GasStationDescriptorTable>)");
    const S_GasStationDescriptorTable& table = *S_GasStationDescriptorTable::Get_Instance();
    EXPECT_EQ(3, table.Get_Count());

    const GasStationDescriptor& first = table.Get_Record(0);
    EXPECT_FLOAT_EQ(1.5f, first.Get_Speed());
    EXPECT_EQ("GAS.BACK", first.Get_Back_Surface_Resource());
    EXPECT_FLOAT_EQ(4.0f, first.Get_Z());
    EXPECT_EQ(Vector2f(10, -20), first.Get_Node_Position());
    EXPECT_EQ(-5, first.Get_Rectangle().x1);
    EXPECT_EQ(5, first.Get_Rectangle().x2);
    EXPECT_EQ(-6, first.Get_Rectangle().y1);
    EXPECT_EQ(6, first.Get_Rectangle().y2);
    // Type 2 sets only some attributes; the others read as empty strings.
    EXPECT_EQ("GAS.SPOT", table.Get_Record(2).Get_Surface_Spot_Resource());
    EXPECT_EQ("", table.Get_Record(2).Get_Back_Surface_Resource());

    // Types with no entry in the file give zero numbers, empty strings and a zero node position
    // and rectangle.
    for (int type : {1, 3}) {
        const GasStationDescriptor& empty = table.Get_Record(type);
        EXPECT_EQ(0.0f, empty.Get_Speed()) << type;
        EXPECT_EQ(0.0f, empty.Get_Z()) << type;
        EXPECT_EQ("", empty.Get_Remark_Surface_Resource()) << type;
        EXPECT_EQ("", empty.Get_Surface_Spot_Resource()) << type;
        EXPECT_EQ(Vector2f(0, 0), empty.Get_Node_Position()) << type;
        EXPECT_EQ(0, empty.Get_Rectangle().x2) << type;
    }
}

TEST_F(DescriptorTablesTest, ElementNamesIgnoreCase)
{
    // Lower-case and upper-case element names load, and so does the boolean "TRUE".
    Load(Gates(), R"(<gatedescriptortable Count="1">
  <gate Type="1" Speed="2" ScaleNumber="TRUE">
    <nodeposition x="3" y="4"/>
    <FRIENDNODES><node Id="2" x="7" y="8"/></FRIENDNODES>
  </gate>
</gatedescriptortable>)");
    const GateDescriptor& gate = S_GateDescriptorTable::Get_Instance()->Get_Record(1);
    EXPECT_FLOAT_EQ(2.0f, gate.Get_Speed());
    EXPECT_TRUE(gate.Get_Scale_Number());
    EXPECT_EQ(Vector2f(3, 4), gate.Get_Node_Position());
    // Friend nodes are stored by their Id; Id 0 was never given and reads as (0, 0).
    EXPECT_EQ(Vector2f(7, 8), gate.Get_Friend_Node(2));
    EXPECT_EQ(Vector2f(0, 0), gate.Get_Friend_Node(0));
}

TEST_F(DescriptorTablesTest, EntriesWithoutTypeArePassedOverUnread)
{
    // Neither the bad boolean nor the unknown child of the untyped entry is looked at.
    Load(Hangars(), R"(<HangarDescriptorTable Count="1">
  <Hangar Speed="9" DespZ="yes"><Nonsense/></Hangar>
  <Hangar Type="1" Speed="3"><ClickRectangle x1="1" y1="2" x2="3" y2="4"></ClickRectangle></Hangar>
</HangarDescriptorTable>)");
    const S_HangarDescriptorTable& table = *S_HangarDescriptorTable::Get_Instance();
    // The untyped entry did not fill record 0, so its Speed of 9 went nowhere.
    EXPECT_EQ(0.0f, table.Get_Record(0).Get_Speed());
    EXPECT_FLOAT_EQ(3.0f, table.Get_Record(1).Get_Speed());
    EXPECT_EQ(4, table.Get_Record(1).Get_Click_Rectangle().y2);
}

TEST_F(DescriptorTablesTest, SelfClosingRootAndEntriesAreComplete)
{
    // Root and entry closed on one line; Type 2 is valid because Count is 2.
    Load(Runways(), R"(<RunwayDescriptorTable Count="2"><Runway Type="2" ComboTimeTotal="4.5" BackSurfaceResource="R2"/></RunwayDescriptorTable>)");
    EXPECT_FLOAT_EQ(4.5f, S_RunwayDescriptorTable::Get_Instance()->Get_Record(2).Get_Combo_Time_Total());
    EXPECT_EQ("R2", S_RunwayDescriptorTable::Get_Instance()->Get_Record(2).Get_Back_Surface_Resource());

    // A self-closing root with no entries still sets the count, and every record reads as zero.
    Load(Luggages(), R"(<LuggageDescriptorTable Count="2"/>)");
    EXPECT_EQ(2, Luggages().Get_Count());
    EXPECT_EQ(0.0f, S_LuggageDescriptorTable::Get_Instance()->Get_Record(2).Get_Speed());
}

TEST_F(DescriptorTablesTest, LuggageRecordReadsEveryChild)
{
    // Uses every child and attribute a luggage entry can hold, so none of them goes unchecked.
    Load(Luggages(), R"(<LuggageDescriptorTable Count="1">
  <Luggage Type="1" Speed="1.25" DespZ="-3" SoundResource="SOUNDS.BELT" SpotSurfaceResource="L.SPOT">
    <ClickRectangle x1="-1" y1="-2" x2="3" y2="4"/>
    <NodePosition x="1" y="2"/>
    <ParcerMarksPosition x="3" y="4"/>
    <AuxNode1 x="5" y="6"/>
    <AuxNode2 x="7" y="8"/>
    <BarrierNode1 x="9" y="10"/>
    <BarrierNode2 x="11" y="12"/>
    <Animation x="13" y="14" speed="15" frames="6" Resource="L.BELT.%d" Parcels="true" ParcelsFlip="False"/>
  </Luggage>
</LuggageDescriptorTable>)");
    const LuggageDescriptor& luggage = S_LuggageDescriptorTable::Get_Instance()->Get_Record(1);
    EXPECT_FLOAT_EQ(1.25f, luggage.Get_Speed());
    EXPECT_FLOAT_EQ(-3.0f, luggage.Get_Desp_Z());
    EXPECT_EQ("SOUNDS.BELT", luggage.Get_Sound_Resource());
    EXPECT_EQ("L.SPOT", luggage.Get_Spot_Surface_Resource());
    EXPECT_EQ(-2, luggage.Get_Click_Rectangle().y1);
    EXPECT_EQ(Vector2f(1, 2), luggage.Get_Node_Position());
    EXPECT_EQ(Vector2f(3, 4), luggage.Get_Parcel_Marks_Position());
    EXPECT_EQ(Vector2f(5, 6), luggage.Get_Aux_Node_1());
    EXPECT_EQ(Vector2f(7, 8), luggage.Get_Aux_Node_2());
    EXPECT_EQ(Vector2f(9, 10), luggage.Get_Barrier_Node_1());
    EXPECT_EQ(Vector2f(11, 12), luggage.Get_Barrier_Node_2());
    const LuggageDescriptor::Animation& animation = luggage.Get_Animation();
    EXPECT_EQ(Vector2f(13, 14), animation.position);
    EXPECT_FLOAT_EQ(15.0f, animation.speed);
    EXPECT_EQ(6, animation.frames);
    EXPECT_EQ("L.BELT.%d", animation.resource);
    // "true" and "False" are both accepted, so case does not matter for booleans. "yes", "1" and
    // "down" are refused in the broken-table cases.
    EXPECT_TRUE(animation.parcels);
    EXPECT_FALSE(animation.parcels_flip);
}

// A plane entry that loads: the cases below break one thing in it at a time.
std::string Plane_Table(const std::string& entry_attributes, const std::string& children)
{
    // Type 1 with a male fall time of 30 loads on its own. Count 2 leaves room for it, so each
    // case breaks only what it adds.
    return R"(<PlaneDescriptorTable Count="2"><Plane Type="1" MaleEnergyFallTime="30" )" + entry_attributes + ">" +
           children + "</Plane></PlaneDescriptorTable>";
}

// A label for failure messages, the table under test, the file contents and the exact text the
// load must throw.
struct BrokenTable
{
    const char* what;
    DescriptorTableBase& (*table)();
    std::string xml;
    std::string error;
};

// Texts differ from table to table, and even between wrong root and wrong entry in the same table,
// so each is compared character for character. Rules shown below: Type must lie between 0 and
// Count; negative and huge counts are refused; a runway entry takes no children; an airplane needs
// a non-zero male fall time; a female fall time of 0 is refused; perspective Id 3 and -1,
// propeller Number 4 and -1, and friend node Id 3 and -1 are refused.
TEST_F(DescriptorTablesTest, BrokenTablesThrowTheirOwnTexts)
{
    // A valid perspective, used in the Eyes case so that the error comes from the unknown child
    // after it.
    const std::string perspective = R"(<Perspective Id="0"/>)";
    const BrokenTable cases[] = {
        {"empty file", Runways, "", "RunwayDescriptorTable table corrupted"},
        {"wrong root", Runways, R"(<Runways Count="1"/>)", "RunwayDescriptorTable table corrupted"},
        {"wrong root", Airplanes, R"(<AirplaneDescriptorTable Count="1"/>)", "AirplaneDescriptor table corrupted"},
        {"wrong entry", GasStations, R"(<GasStationDescriptorTable Count="1"><Gas Type="1"/></GasStationDescriptorTable>)",
         "GasStationDescriptorTable table corrupted"},
        {"wrong entry", Gates, R"(<GateDescriptorTable Count="1"><Runway Type="1"/></GateDescriptorTable>)",
         "GateDescriptor table corrupted"},
        {"Type beyond Count", Hangars, R"(<HangarDescriptorTable Count="2"><Hangar Type="3"/></HangarDescriptorTable>)",
         "HangarDescriptorTable table corrupted"},
        {"negative Type", Luggages, R"(<LuggageDescriptorTable Count="2"><Luggage Type="-1"/></LuggageDescriptorTable>)",
         "LuggageDescriptorTable table corrupted"},
        {"Type beyond Count", Airplanes, R"(<PlaneDescriptorTable Count="1"><Plane Type="2" MaleEnergyFallTime="3"/></PlaneDescriptorTable>)",
         "AirplaneDescriptor table corrupted"},
        {"negative Count", Runways, R"(<RunwayDescriptorTable Count="-1"/>)", "RunwayDescriptorTable table corrupted"},
        {"absurd Count", Runways, R"(<RunwayDescriptorTable Count="2147483647"/>)", "RunwayDescriptorTable table corrupted"},
        {"child of a runway", Runways, R"(<RunwayDescriptorTable Count="1"><Runway Type="1"><Lights/></Runway></RunwayDescriptorTable>)",
         "RunwayDescriptorTable table corrupted"},
        {"unknown child", GasStations, R"(<GasStationDescriptorTable Count="1"><GasStation Type="1"><Pump/></GasStation></GasStationDescriptorTable>)",
         "GassStationDescriptor table corrupted"},
        {"unknown child", Hangars, R"(<HangarDescriptorTable Count="1"><Hangar Type="1"><Door/></Hangar></HangarDescriptorTable>)",
         "HangarDescriptor table corrupted"},
        {"unknown child", Luggages, R"(<LuggageDescriptorTable Count="1"><Luggage Type="1"><Belt/></Luggage></LuggageDescriptorTable>)",
         "LuggageDescriptor table corrupted"},
        {"unknown child", Gates, R"(<GateDescriptorTable Count="1"><Gate Type="1"><Jetway/></Gate></GateDescriptorTable>)",
         "GateDescriptor table corrupted"},
        {"friend node not a Node", Gates,
         R"(<GateDescriptorTable Count="1"><Gate Type="1"><FriendNodes><Point Id="0"/></FriendNodes></Gate></GateDescriptorTable>)",
         "GateDescriptor table corrupted"},
        {"friend node Id 3", Gates,
         R"(<GateDescriptorTable Count="1"><Gate Type="1"><FriendNodes><Node Id="3"/></FriendNodes></Gate></GateDescriptorTable>)",
         "GateDescriptor table corrupted"},
        {"friend node Id -1", Gates,
         R"(<GateDescriptorTable Count="1"><Gate Type="1"><FriendNodes><Node Id="-1"/></FriendNodes></Gate></GateDescriptorTable>)",
         "GateDescriptor table corrupted"},
        {"bad boolean", Gates, R"(<GateDescriptorTable Count="1"><Gate Type="1" ScaleNumber="yes"/></GateDescriptorTable>)",
         "Unrecognized bool value"},
        {"bad boolean in a child", Luggages,
         R"(<LuggageDescriptorTable Count="1"><Luggage Type="1"><Animation Parcels="1"/></Luggage></LuggageDescriptorTable>)",
         "Unrecognized bool value"},
        {"unknown child", Airplanes, Plane_Table("", "<Wings/>"), "AirplaneDescriptor table corrupted"},
        {"no male fall time", Airplanes,
         R"(<PlaneDescriptorTable Count="1"><Plane Type="1" FemaleEnergyFallTime="20"/></PlaneDescriptorTable>)",
         "AirplaneDescriptor table corrupted"},
        {"male fall time 0", Airplanes,
         R"(<PlaneDescriptorTable Count="1"><Plane Type="1" MaleEnergyFallTime="0"/></PlaneDescriptorTable>)",
         "AirplaneDescriptor table corrupted"},
        {"female fall time 0", Airplanes, Plane_Table(R"(FemaleEnergyFallTime="0")", ""),
         "AirplaneDescriptor table corrupted"},
        {"Mouth", Airplanes, Plane_Table("", "<Mouth><Lips/></Mouth>"),
         "AirplaneDescriptor table corrupted when reading Mouth"},
        {"Eyes", Airplanes, Plane_Table("", "<Eyes>" + perspective + "<Pupil/></Eyes>"),
         "AirplaneDescriptor table corrupted when reading Eye"},
        {"Rail", Airplanes, Plane_Table("", "<Rail><Wheel/></Rail>"), "AirplaneDescriptor table corrupted when reading Rail"},
        {"Pantoons", Airplanes, Plane_Table("", "<Pantoons><Float/></Pantoons>"),
         "AirplaneDescriptor table corrupted when reading Pantoon"},
        {"Propellers", Airplanes, Plane_Table("", "<Propellers><Blade/></Propellers>"),
         "AirplaneDescriptor table corrupted when reading Propellers"},
        {"Eyebrows", Airplanes, Plane_Table("", "<Eyebrows><Brow/></Eyebrows>"),
         "AirplaneDescriptor table corrupted when reading Eyebrows"},
        {"Eyelashes", Airplanes, Plane_Table("", "<Eyelashes><Lash/></Eyelashes>"),
         "AirplaneDescriptor table corrupted when reading Eyeslashes"},
        {"perspective 3", Airplanes, Plane_Table("", R"(<Mouth><Perspective Id="3"/></Mouth>)"),
         "AirplaneDescriptor table corrupted when reading Mouth"},
        {"perspective -1", Airplanes, Plane_Table("", R"(<Rail><Perspective Id="-1"/></Rail>)"),
         "AirplaneDescriptor table corrupted when reading Rail"},
        {"propeller 4", Airplanes, Plane_Table("", R"(<Propellers><Perspective Id="1" Number="4"/></Propellers>)"),
         "AirplaneDescriptor table corrupted when reading Propellers"},
        {"propeller -1", Airplanes, Plane_Table("", R"(<Propellers><Perspective Id="1" Number="-1"/></Propellers>)"),
         "AirplaneDescriptor table corrupted when reading Propellers"},
        {"bad boolean", Airplanes, Plane_Table("", R"(<Rail AlwaysDown="down"/>)"), "Unrecognized bool value"},
    };
    // On failure the label and the file are printed with the texts, since several cases share one
    // label.
    for (const BrokenTable& broken : cases)
        EXPECT_EQ(broken.error, Error_Loading(broken.table(), broken.xml)) << broken.what << ": " << broken.xml;
}

TEST_F(DescriptorTablesTest, MissingFilesNameTheFile)
{
    // The message names the file as it was given to Load_File.
    const std::pair<DescriptorTableBase& (*)(), std::string> cases[] = {
        {Airplanes, "AirplaneDescriptor file not found: nowhere.xml"},
        {Runways, "RunwayDescriptorTable file not found: nowhere.xml"},
        {Gates, "GateDescriptorTable file not found: nowhere.xml"},
        {GasStations, "GasStationDescriptorTable file not found: nowhere.xml"},
        {Hangars, "HangarDescriptorTable file not found: nowhere.xml"},
        {Luggages, "LuggageDescriptorTable file not found: nowhere.xml"},
    };
    // Every table is asked to load the same missing file; nothing is written first.
    for (const auto& [table, error] : cases)
        EXPECT_EQ(error, Error_Of([&] { table().Load_File("nowhere.xml", RESOURCES_DIRECTORY); }));
}

TEST_F(DescriptorTablesTest, RecordsOutsideTheTableAreRefused)
{
    // Count 2 gives records 0 to 2: record 2 is read without error, while 3 and -1 throw.
    Load(Gates(), R"(<GateDescriptorTable Count="2"/>)");
    const S_GateDescriptorTable& table = *S_GateDescriptorTable::Get_Instance();
    EXPECT_EQ("(no error)", Error_Of([&] { table.Get_Record(2); }));
    EXPECT_EQ("GateDescriptor table corrupted", Error_Of([&] { table.Get_Record(3); }));
    EXPECT_EQ("GateDescriptor table corrupted", Error_Of([&] { table.Get_Record(-1); }));
}

TEST_F(DescriptorTablesTest, BrokenFileLeavesTheTableAsItWas)
{
    // Type 9 is beyond Count 5, so the second load fails.
    Load(Runways(), R"(<RunwayDescriptorTable Count="1"><Runway Type="1" ComboTimeTotal="3"/></RunwayDescriptorTable>)");
    EXPECT_EQ("RunwayDescriptorTable table corrupted",
              Error_Loading(Runways(), R"(<RunwayDescriptorTable Count="5"><Runway Type="9"/></RunwayDescriptorTable>)"));
    // The failed load leaves the count and the records from the first one.
    EXPECT_EQ(1, Runways().Get_Count());
    EXPECT_FLOAT_EQ(3.0f, S_RunwayDescriptorTable::Get_Instance()->Get_Record(1).Get_Combo_Time_Total());
}

TEST_F(DescriptorTablesTest, BrokenReloadAnswersTheErrorAndKeepsTheRecords)
{
    Load(Hangars(), R"(<HangarDescriptorTable Count="1"><Hangar Type="1" Speed="2"/></HangarDescriptorTable>)");
    // Overwrites the file the table last loaded with one whose entry has an unknown child.
    Write("table.xml", R"(<HangarDescriptorTable Count="1"><Hangar Type="1"><Roof/></Hangar></HangarDescriptorTable>)");
    Console console;
    // The reload command reads table.xml again, since that is the file Load used last.
    console.Execute(u"Hangar::ReloadDescriptorTable");
    // A failed reload answers on the console with the thrown text after an error prefix rather
    // than letting it escape.
    EXPECT_EQ(u"<ERROR>: HangarDescriptor table corrupted", console.Get_Output().back());
    // The records from before the failed reload are still there.
    EXPECT_FLOAT_EQ(2.0f, S_HangarDescriptorTable::Get_Instance()->Get_Record(1).Get_Speed());
}

TEST_F(DescriptorTablesTest, LoadingIsLogged)
{
    // Made first, so that their creation lines stay out of the way.
    GasStations();
    // Made first, like the gas-station table on the line above.
    Airplanes();
    // Only the log written after this point is searched.
    const size_t start = TestHome::Read_Log().size();
    Load(GasStations(), R"(<GasStationDescriptorTable Count="0"/>)");
    Load(Airplanes(), R"(<PlaneDescriptorTable Count="0"/>)");
    // Each table writes a start and an end line on loading. The gas-station table ends with
    // "Finish" and the airplane table with "Finished", exactly as expected here.
    EXPECT_NE(std::string::npos, TestHome::Read_Log().substr(start).find("Started -> S_GasStationDescriptorTable::Load()\n"
                                                "Finish -> S_GasStationDescriptorTable::Load()\n"
                                                "Started -> S_AirplaneDescriptorTable::Load()\n"
                                                "Finished -> S_AirplaneDescriptorTable::Load()\n"));
}

TEST_F(DescriptorTablesTest, CreatedWithoutResourceListTheTablesAreEmpty)
{
    // services and ids are matched by index, in the same order as the accessors called below.
    const char* const services[] = {"S_AirplaneDescriptorTable", "S_RunwayDescriptorTable", "S_GateDescriptorTable",
                                    "S_GasStationDescriptorTable", "S_HangarDescriptorTable", "S_LuggageDescriptorTable"};
    const char* const ids[] = {"PLANE.DESCRIPTOR_TABLE", "RUNWAY.DESCRIPTOR_TABLE", "GATES.DESCRIPTOR_TABLE",
                               "GAS_STATION.DESCRIPTOR_TABLE", "HANGAR.DESCRIPTOR_TABLE", "LUGGAGE.DESCRIPTOR_TABLE"};
    // Calling each accessor makes sure every table exists, whichever test runs first.
    for (auto table : {Airplanes, Runways, Gates, GasStations, Hangars, Luggages})
        table();
    // Whichever test made them first, the whole log shows their creation.
    const std::string log = TestHome::Read_Log();
    for (int i = 0; i < 6; ++i) {
        const std::string service = services[i];
        // Only the airplane table, at index 0, ends with "Finished".
        const std::string finish = i == 0 ? "Finished" : "Finish";
        EXPECT_NE(std::string::npos, log.find(service + "::Solve_Dependencies()\n")) << service;
        EXPECT_NE(std::string::npos, log.find("Instanciated -> " + service + "\n")) << service;
        // Made with no resource list, each table logs that its id is missing from the list and
        // stays empty.
        EXPECT_NE(std::string::npos, log.find("Started -> " + service + "::Load()\n" +
                                              service + "::Load() -> " + ids[i] +
                                              " is not in the resource list, the table is empty\n" +
                                              finish + " -> " + service + "::Load()\n"))
            << service;
    }
}

TEST_F(DescriptorTablesTest, DeclaredTableIsReadFromTheResourceList)
{
    // The resource list names tables/hangars.xml as the hangar table's file.
    Write("resources.xml", R"(<Resources><Group Name="FILES">
  <Namespace Name="HANGAR"><Filename Name="DESCRIPTOR_TABLE" File="tables/hangars.xml"/></Namespace>
</Group></Resources>)");
    ResourceManager& resources = S_GameMain::Get_Instance()->Get_Resources();
    resources.Load(nullptr, "resources.xml", "", std::nullopt);

    // Load without arguments looks the file up in the list; the error names the path the list
    // gave, since the file does not exist yet.
    EXPECT_EQ("HangarDescriptorTable file not found: tables/hangars.xml", Error_Of([] { Hangars().Load(); }));
    Write("tables/hangars.xml", R"(<HangarDescriptorTable Count="1"><Hangar Type="1" Speed="2"/></HangarDescriptorTable>)");
    Hangars().Load();
    // Clearing the list afterwards leaves the records that were loaded.
    resources.Clear();
    EXPECT_FLOAT_EQ(2.0f, S_HangarDescriptorTable::Get_Instance()->Get_Record(1).Get_Speed());

    // The console reloads the file the list named, with the list gone.
    Write("tables/hangars.xml", R"(<HangarDescriptorTable Count="1"><Hangar Type="1" Speed="3"/></HangarDescriptorTable>)");
    Console console;
    // The table keeps the path it loaded from, so the reload finds the new file without the list.
    console.Execute(u"Hangar::ReloadDescriptorTable");
    EXPECT_FLOAT_EQ(3.0f, S_HangarDescriptorTable::Get_Instance()->Get_Record(1).Get_Speed());
}

struct ReloadCase
{
    // A table accessor, its console command, the answer expected, and the files loaded before and
    // written before the reload.
    DescriptorTableBase& (*table)();
    std::u16string command;
    std::u16string answer;
    std::string before;
    std::string after;
};

TEST_F(DescriptorTablesTest, ConsoleReloadReadsTheFileAgainAndAnswers)
{
    // Every file before holds Count 1 and every file after holds Count 2, so a count of 2
    // afterwards shows that the file was read again.
    const ReloadCase cases[] = {
        {Airplanes, u"Airplane::ReloadDescriptorTable", u"Airplane Descriptor Table loaded!",
         R"(<PlaneDescriptorTable Count="1"/>)", R"(<PlaneDescriptorTable Count="2"/>)"},
        {Runways, u"Runway::ReloadDescriptorTable", u"Runway Descriptor Table loaded!",
         R"(<RunwayDescriptorTable Count="1"/>)", R"(<RunwayDescriptorTable Count="2"/>)"},
        {Gates, u"Gate::ReloadDescriptorTable", u"Gate Descriptor Table loaded!", R"(<GateDescriptorTable Count="1"/>)",
         R"(<GateDescriptorTable Count="2"/>)"},
        {GasStations, u"GasStation::ReloadDescriptorTable", u"Gas Station Descriptor Table loaded!",
         R"(<GasStationDescriptorTable Count="1"/>)", R"(<GasStationDescriptorTable Count="2"/>)"},
        {Hangars, u"Hangar::ReloadDescriptorTable", u"Hangar Descriptor Table loaded!",
         R"(<HangarDescriptorTable Count="1"/>)", R"(<HangarDescriptorTable Count="2"/>)"},
        {Luggages, u"Luggage::ReloadDescriptorTable", u"Luggage Descriptor Table loaded!",
         R"(<LuggageDescriptorTable Count="1"/>)", R"(<LuggageDescriptorTable Count="2"/>)"},
    };
    for (const ReloadCase& reload : cases) {
        Load(reload.table(), reload.before);
        Write("table.xml", reload.after);
        Console console;
        // A fresh console for each case, so its last output line is this command's answer.
        console.Execute(reload.command);
        ASSERT_FALSE(console.Get_Output().empty());
        EXPECT_EQ(reload.answer, console.Get_Output().back());
        EXPECT_EQ(2, reload.table().Get_Count()) << reload.after;
    }
}

TEST_F(DescriptorTablesTest, ReloadKeepsRecordsAddressedByType)
{
    // Speed 1 for type 1 and 2 for type 2.
    Load(Gates(), R"(<GateDescriptorTable Count="2">
  <Gate Type="1" Speed="1"/>
  <Gate Type="2" Speed="2"/>
</GateDescriptorTable>)");
    // Entries in another order, one changed: records still follow their Type.
    Write("table.xml", R"(<GateDescriptorTable Count="2">
  <Gate Type="2" Speed="2"/>
  <Gate Type="1" Speed="1.5"/>
</GateDescriptorTable>)");
    Console console;
    console.Execute(u"Gate::ReloadDescriptorTable");
    const S_GateDescriptorTable& table = *S_GateDescriptorTable::Get_Instance();
    // After the reload record 1 holds the changed speed and record 2 keeps its own, although the
    // entries now come in the other order.
    EXPECT_FLOAT_EQ(1.5f, table.Get_Record(1).Get_Speed());
    EXPECT_FLOAT_EQ(2.0f, table.Get_Record(2).Get_Speed());
}

} // namespace

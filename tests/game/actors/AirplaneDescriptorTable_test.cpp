/*
 * Tests that S_AirplaneDescriptorTable turns an airplane XML table into per-type records. Each
 * test writes its XML into a scratch data folder through the fixture's Load, has the table
 * singleton load that file, and then reads records from the same singleton by Type. The tests
 * check three things: every attribute and child lands in the record, types that are listed nowhere
 * read as zeros and empty strings, and an absent female energy time or Rail flag falls back to a
 * default.
 */
#include "engine/platform/os/DirectoryID.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "support/DataFolderTest.h"

#include <gtest/gtest.h>

namespace {

class AirplaneDescriptorTableTest : public DataFolderTest
{
protected:
    AirplaneDescriptorTableTest() : DataFolderTest("airplanes_") {}

    // The order is fixed: the file must be written before Load_File reads "planes.xml" relative to
    // RESOURCES_DIRECTORY. The returned reference is the shared singleton, so each test reads it
    // right after its own Load.
    const S_AirplaneDescriptorTable& Load(const std::string& xml)
    {
        Write("planes.xml", xml);
        S_AirplaneDescriptorTable::Get_Instance()->Load_File("planes.xml", RESOURCES_DIRECTORY);
        return *S_AirplaneDescriptorTable::Get_Instance();
    }
};

// Count="3" but only Type 2 is described, which leaves types 0, 1 and 3 without an entry. Several
// children list only some perspectives (Mouth 0 and 2, Eyes 1, Rail 1), so the missing ones show
// what an unlisted perspective reads as.
const char* const kFullPlane = R"(<PlaneDescriptorTable Count="3">
  <Plane Type="2" InfoImage="PLANE.INFO" Name="PLANES.NAME" Description="PLANES.DESCRIPTION"
         Patience="PLANES.PATIENCE" LoadingSpeed="PLANES.SPEED" Passengers="44"
         GatePoints="80" RunwayPoints="50" HangarPoints="51" GasStationPoints="52" LuggagePoints="53"
         WashingPoints="40" LeavingPoints="75"
         LoadingTime="5" ServicingTime="6" LuggageLoadingTime="7" FuelingTime="8"
         MaleEnergyFallTime="40" FemaleEnergyFallTime="25">
    <Shadow Resource="P.SHADOW"/>
    <Body FrontResource="P.FRONT" ColorResource="P.COLOR" DirtResource="P.DIRT" DespY="-4" EnergyVarYDesp="12"/>
    <Remark Resource="P.REMARK"/>
    <OpenedEyes Resource="P.OPEN"/>
    <ClosedEyes Resource="P.CLOSED"/>
    <Mouth>
      <Perspective Id="0" x="-34" y="13" Visible="true"/>
      <Perspective Id="2" x="-30" y="11" Visible="false"/>
    </Mouth>
    <Eyes Movement="1.5">
      <Perspective Id="1" x="-35" y="5" Visible="True"/>
    </Eyes>
    <Rail>
      <Perspective Id="1" Resource="P.RAIL.P1" ResourceRemark="P.RAIL_REMARK.P1" x="2" y="3"/>
    </Rail>
    <Pantoons>
      <Perspective Id="2" Resource="P.FLOATS.P2" ResourceRemark="P.FLOATS_REMARK.P2" x="4" y="5"/>
    </Pantoons>
    <Propellers>
      <Perspective Id="0" Number="0" x="-6" y="-8" Type="2" Back="false"/>
      <Perspective Id="2" Number="3" x="6" y="8" Type="3" Back="true"/>
    </Propellers>
    <Sounds MalePitch="1.0" FemalePitch="1.06" TalkHappy="S.%s.HAPPY" Cannot="S.CANNOT" Whistle2="S.%s.W2"
            TouchingLand="S.TOUCH"/>
    <Eyebrows DrawEyeBrowsFirstWhenTurnedBack="true">
      <Perspective Id="2" lx="-41" ly="-14" rx="-28" ry="-16" Flip="true"/>
    </Eyebrows>
    <Eyelashes>
      <Perspective Id="1" lx="-42" ly="-6" rx="-30" ry="-7"/>
    </Eyelashes>
  </Plane>
</PlaneDescriptorTable>)";

// Every value here is distinct, so a field read from the wrong attribute would show up as a
// mismatch.
TEST_F(AirplaneDescriptorTableTest, RecordHoldsEveryAttributeAndChild)
{
    const AirplaneDescriptor& plane = Load(kFullPlane).Get_Record(2);

    EXPECT_EQ("PLANE.INFO", plane.Get_Info_Image());
    EXPECT_EQ("PLANES.NAME", plane.Get_Name());
    EXPECT_EQ("PLANES.DESCRIPTION", plane.Get_Description());
    EXPECT_EQ("PLANES.PATIENCE", plane.Get_Patience());
    EXPECT_EQ("PLANES.SPEED", plane.Get_Loading_Speed());
    EXPECT_EQ(44, plane.Get_Passengers());
    EXPECT_EQ(80, plane.Get_Gate_Points());
    EXPECT_EQ(50, plane.Get_Runway_Points());
    EXPECT_EQ(51, plane.Get_Hangar_Points());
    EXPECT_EQ(52, plane.Get_Gas_Station_Points());
    EXPECT_EQ(53, plane.Get_Luggage_Points());
    EXPECT_EQ(40, plane.Get_Washing_Points());
    EXPECT_EQ(75, plane.Get_Leaving_Points());
    EXPECT_FLOAT_EQ(5.0f, plane.Get_Loading_Time());
    EXPECT_FLOAT_EQ(6.0f, plane.Get_Servicing_Time());
    EXPECT_FLOAT_EQ(7.0f, plane.Get_Luggage_Loading_Time());
    EXPECT_FLOAT_EQ(8.0f, plane.Get_Fueling_Time());
    // The record stores a rate, the reciprocal of the fall time: MaleEnergyFallTime 40 gives 1/40
    // = 0.025 for the male (false) case, and FemaleEnergyFallTime 25 gives 0.04 for the female
    // case.
    EXPECT_FLOAT_EQ(1.0f / 40, plane.Get_Energy_Fall_Rate(false));
    EXPECT_FLOAT_EQ(1.0f / 25, plane.Get_Energy_Fall_Rate(true));

    EXPECT_EQ("P.SHADOW", plane.Get_Shadow_Resource());
    EXPECT_EQ("P.FRONT", plane.Get_Front_Resource());
    EXPECT_EQ("P.COLOR", plane.Get_Color_Resource());
    EXPECT_EQ("P.DIRT", plane.Get_Dirt_Resource());
    EXPECT_FLOAT_EQ(-4.0f, plane.Get_Desp_Y());
    EXPECT_FLOAT_EQ(12.0f, plane.Get_Energy_Var_Y_Desp());
    EXPECT_EQ("P.REMARK", plane.Get_Remark_Resource());
    EXPECT_EQ("P.OPEN", plane.Get_Opened_Eyes_Resource());
    EXPECT_EQ("P.CLOSED", plane.Get_Closed_Eyes_Resource());

    EXPECT_EQ(Vector2f(-34, 13), plane.Get_Mouth(0).offset);
    EXPECT_TRUE(plane.Get_Mouth(0).visible);
    // Mouth lists no perspective 1, so that slot keeps visible = false.
    EXPECT_FALSE(plane.Get_Mouth(1).visible);
    EXPECT_EQ(Vector2f(-30, 11), plane.Get_Mouth(2).offset);
    EXPECT_FALSE(plane.Get_Mouth(2).visible);
    EXPECT_FLOAT_EQ(1.5f, plane.Get_Eyes_Movement());
    EXPECT_TRUE(plane.Get_Eyes(1).visible);
    EXPECT_EQ(Vector2f(-35, 5), plane.Get_Eyes(1).offset);

    EXPECT_TRUE(plane.Is_Rail_Always_Down()); // the default when Rail does not say
    EXPECT_EQ("P.RAIL.P1", plane.Get_Rail(1).resource);
    EXPECT_EQ("P.RAIL_REMARK.P1", plane.Get_Rail(1).resource_remark);
    EXPECT_EQ(Vector2f(2, 3), plane.Get_Rail(1).offset);
    // Rail lists only perspective 1, so perspective 0 has an empty resource.
    EXPECT_EQ("", plane.Get_Rail(0).resource);
    EXPECT_EQ("P.FLOATS.P2", plane.Get_Pantoons(2).resource);
    EXPECT_EQ(Vector2f(4, 5), plane.Get_Pantoons(2).offset);

    // Get_Propeller takes a perspective and a propeller number, matching the Id and Number
    // attributes; pairs not listed stay unused with type 0.
    const AirplaneDescriptor::Propeller& front = plane.Get_Propeller(0, 0);
    EXPECT_TRUE(front.used);
    EXPECT_EQ(Vector2f(-6, -8), front.offset);
    EXPECT_EQ(2, front.type);
    EXPECT_FALSE(front.back);
    const AirplaneDescriptor::Propeller& back = plane.Get_Propeller(2, 3);
    EXPECT_TRUE(back.used);
    EXPECT_EQ(3, back.type);
    EXPECT_TRUE(back.back);
    EXPECT_FALSE(plane.Get_Propeller(0, 1).used);
    EXPECT_FALSE(plane.Get_Propeller(1, 0).used);
    EXPECT_EQ(0, plane.Get_Propeller(1, 0).type);

    const AirplaneDescriptor::Sounds& sounds = plane.Get_Sounds();
    EXPECT_FLOAT_EQ(1.0f, sounds.male_pitch);
    EXPECT_FLOAT_EQ(1.06f, sounds.female_pitch);
    EXPECT_EQ("S.%s.HAPPY", sounds.talk_happy);
    EXPECT_EQ("S.CANNOT", sounds.cannot);
    EXPECT_EQ("S.%s.W2", sounds.whistle2);
    EXPECT_EQ("S.TOUCH", sounds.touching_land);
    // No Landing attribute is given, so that sound name stays empty.
    EXPECT_EQ("", sounds.landing);

    EXPECT_TRUE(plane.Draws_Eyebrows_First_When_Turned_Back());
    EXPECT_EQ(Vector2f(-41, -14), plane.Get_Eyebrows(2).left);
    EXPECT_EQ(Vector2f(-28, -16), plane.Get_Eyebrows(2).right);
    EXPECT_TRUE(plane.Get_Eyebrows(2).flip);
    // Eyebrows lists only perspective 2; perspective 0 keeps flip = false.
    EXPECT_FALSE(plane.Get_Eyebrows(0).flip);
    EXPECT_EQ(Vector2f(-42, -6), plane.Get_Eyelashes(1).left);
    EXPECT_EQ(Vector2f(-30, -7), plane.Get_Eyelashes(1).right);
}

// Types 0 to 3 fall within Count 3, and any type the XML does not describe is all zeros. This
// includes Is_Rail_Always_Down, which is false here even though a described plane with no Rail
// attribute reads true. Type 4 lies past Count, and reading it must throw the corruption message.
TEST_F(AirplaneDescriptorTableTest, TypesWithoutEntryAreAllZeros)
{
    const S_AirplaneDescriptorTable& table = Load(kFullPlane);
    for (int type : {0, 1, 3}) {
        const AirplaneDescriptor& empty = table.Get_Record(type);
        EXPECT_EQ("", empty.Get_Name()) << type;
        EXPECT_EQ(0, empty.Get_Gate_Points()) << type;
        EXPECT_EQ(0.0f, empty.Get_Loading_Time()) << type;
        EXPECT_EQ(0.0f, empty.Get_Energy_Fall_Rate(false)) << type;
        EXPECT_FALSE(empty.Is_Rail_Always_Down()) << type;
        EXPECT_FALSE(empty.Get_Propeller(2, 3).used) << type;
    }
    EXPECT_EQ("AirplaneDescriptor table corrupted", Error_Of([&] { table.Get_Record(4); }));
}

TEST_F(AirplaneDescriptorTableTest, FemaleAirplanesFallAtTheMaleRateWhenTheirsIsAbsent)
{
    // Only MaleEnergyFallTime is given: 20 seconds gives 1/20 = 0.05.
    const AirplaneDescriptor& plane =
        Load(R"(<PlaneDescriptorTable Count="1"><Plane Type="1" MaleEnergyFallTime="20"/></PlaneDescriptorTable>)")
            .Get_Record(1);
    EXPECT_FLOAT_EQ(0.05f, plane.Get_Energy_Fall_Rate(false));
    // With no FemaleEnergyFallTime, the female rate equals the male one.
    EXPECT_FLOAT_EQ(0.05f, plane.Get_Energy_Fall_Rate(true));
}

TEST_F(AirplaneDescriptorTableTest, RailCanRetract)
{
    // "FALSE" in capitals must still parse as false and override the default of true that the
    // first test relies on.
    const AirplaneDescriptor& plane = Load(R"(<PlaneDescriptorTable Count="1">
  <Plane Type="1" MaleEnergyFallTime="20"><Rail AlwaysDown="FALSE"/></Plane>
</PlaneDescriptorTable>)")
                                          .Get_Record(1);
    EXPECT_FALSE(plane.Is_Rail_Always_Down());
}

} // namespace

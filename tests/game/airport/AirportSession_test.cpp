// A level in progress written to its session file and read back, and the
// save point the rest of the game calls.

#include "engine/core/file/File.h"
#include "game/actors/Airplane.h"
#include "game/actors/Place.h"
#include "game/shell/GameMain.h"
#include "LevelFixture.h"
#include "support/GameProcess.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// AirportLevel supplies the airport, the user, Arrival, Launch, Run_Until, Frame and Read_File
// used throughout.
class AirportSession : public AirportLevel
{
protected:
    // Session files go through S_UsersManager::File_Name with the build's sign, then into the
    // saved-data directory. These tests read the bytes from that same path.
    static std::string Path_Of(const std::string& name)
    {
        const std::string sign = S_GameMain::Get_Instance()->Get_Build_Info().Get_Sign();
        return Get_Path(S_UsersManager::File_Name(name, sign), SAVED_DATA_DIRECTORY);
    }
    // The session file of the current user's slot, as Auto_Save writes it.
    std::string Session_Path() const { return Path_Of(Airport::Session_File_Name(user->Get_SlotNumber())); }

    // Returns the element's position in the list, or -1 when the pointer is not in it.
    template <class T>
    static int Index_Of(const std::vector<T*>& list, const T* element)
    {
        const auto found = std::find(list.begin(), list.end(), element);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }
};

// Score, clocks, every airplane with its state and orders, the selection and
// the places' references all come back, as the same objects where they were
// shared; written again, the level gives the very same bytes.
TEST_F(AirportSession, ALevelInPlayComesBackAsItWasSaved)
{
    // Two arrivals at time 0, one with the flag set, and one at 4 s in a 90 s level. Running until
    // three airplanes exist gives a mixed set of states to save.
    Arrival(0.0f);
    Arrival(0.0f, true);
    Arrival(4.0f);
    Launch(90.0f);
    Run_Until([&] { return airport.Get_Airplanes().size() == 3; }, 40.0f);
    ASSERT_EQ(airport.Get_Airplanes().size(), 3u);
    // Selecting the second airplane and giving it a runway order puts a selection and an order in
    // progress into the saved state.
    Airplane& chosen = *airport.Get_Airplanes()[1];
    airport.Select_Airplane(&chosen);
    ASSERT_TRUE(chosen.Add_Order(*airport.Get_Runways()[0]));
    airport.Set_Score(345);
    // Runs the full 2 s, since the condition never holds, so the order is under way at save time.
    Run_Until([] { return false; }, 2.0f);

    struct Seen
    {
        int state;
        Vector2f position;
    };
    std::vector<Seen> before;
    for (const Airplane* airplane : airport.Get_Airplanes())
        before.push_back({airplane->Get_State(), airplane->Get_Position()});
    // The clock is compared exactly after loading, so the saved value must come back bit for bit.
    const float elapsed = airport.Get_Clock().mElapsed;
    ASSERT_TRUE(airport.Save_Session("round-trip.dat"));

    // Loaded over the same airport with its live level, so the check also covers replacing a level
    // in play.
    ASSERT_TRUE(airport.Load_Session("round-trip.dat"));
    EXPECT_EQ(airport.Get_State(), Airport::Playing);
    EXPECT_EQ(airport.Get_Score(), 345);
    EXPECT_EQ(airport.Get_Clock().mElapsed, elapsed);
    EXPECT_EQ(airport.Get_Clock().mTotal, 90.0f);
    const std::vector<Airplane*>& airplanes = airport.Get_Airplanes();
    ASSERT_EQ(airplanes.size(), before.size());
    for (size_t i = 0; i < airplanes.size(); ++i) {
        EXPECT_EQ(airplanes[i]->Get_State(), before[i].state) << i;
        EXPECT_EQ(airplanes[i]->Get_Position().x, before[i].position.x) << i;
        EXPECT_EQ(airplanes[i]->Get_Position().y, before[i].position.y) << i;
    }
    EXPECT_EQ(Index_Of(airplanes, airport.Get_Selected_Airplane()), 1);
    EXPECT_EQ(airport.Get_Runways().size(), 2u);
    EXPECT_EQ(airport.Get_Gates().size(), 4u);
    // A place's current airplane must be one of the loaded airplanes, not a separate copy.
    for (const Place* place : airport.Get_Places()) {
        if (const Airplane* served = place->Get_Current_Airplane()) {
            EXPECT_GE(Index_Of(airplanes, served), 0) << "a place refers to an airplane of the level";
        }
    }

    // Saving the loaded level again must give the same bytes as the first save.
    ASSERT_TRUE(airport.Save_Session("round-trip-again.dat"));
    EXPECT_EQ(Read_File(Path_Of("round-trip-again.dat")), Read_File(Path_Of("round-trip.dat")));

    // And the level plays on to its end.
    EXPECT_GT(Run_Until([&] { return airport.Get_State() == Airport::Level_Over; }, 400.0f), 0.0f);
}

TEST_F(AirportSession, TheSavePointSavesALevelInPlayAndForgetsAnEndedOne)
{
    // Removes any earlier session so the existence checks see only what this test writes.
    std::filesystem::remove(Session_Path());
    Launch(120.0f);
    // Right after Launch the level is still in its intro, where Auto_Save writes nothing.
    airport.Auto_Save();
    EXPECT_FALSE(std::filesystem::exists(Session_Path())) << "the level intro saves nothing";

    // One frame moves the level from its intro to Playing.
    airport.Update(Frame);
    ASSERT_EQ(airport.Get_State(), Airport::Playing);
    airport.Auto_Save();
    EXPECT_TRUE(std::filesystem::exists(Session_Path()));
    EXPECT_TRUE(user->Get_HasSavedGame());

    // The results on screen: neither the session nor the flag change.
    user->Set_DynamicDifficulty(1.1f);
    ASSERT_GT(Run_Until([&] { return airport.Get_State() == Airport::Level_Over; }, 200.0f), 0.0f);
    // The file is deleted at Level_Over, to show that Auto_Save there writes no new one while the
    // saved game flag stays set.
    std::filesystem::remove(Session_Path());
    airport.Auto_Save();
    EXPECT_FALSE(std::filesystem::exists(Session_Path()));
    EXPECT_TRUE(user->Get_HasSavedGame());

    airport.Leave_Level();
    // With no level left, Auto_Save clears the flag and writes no file.
    airport.Auto_Save();
    EXPECT_FALSE(user->Get_HasSavedGame()) << "no level: nothing to resume";
    EXPECT_FALSE(std::filesystem::exists(Session_Path()));
}

// A file that is not a session leaves no half-read level behind and the
// profile no longer offers it.
TEST_F(AirportSession, ADamagedSessionClearsTheLevelAndTheSavedGameFlag)
{
    Arrival(0.0f);
    Launch(60.0f);
    Run_Until([&] { return !airport.Get_Airplanes().empty(); }, 5.0f);
    ASSERT_TRUE(airport.Save_Session("damaged.dat"));
    std::string bytes = Read_File(Path_Of("damaged.dat"));
    // Cutting 40 bytes from the end leaves a file that starts like a session but ends too early.
    bytes.resize(bytes.size() - 40);
    std::ofstream(Path_Of("damaged.dat"), std::ios::binary | std::ios::trunc) << bytes;
    // The flag is set by hand so its clearing can only come from the failed load.
    user->Set_HasSavedGame(true);

    EXPECT_FALSE(airport.Load_Session("damaged.dat"));
    EXPECT_EQ(airport.Get_State(), Airport::No_Level);
    EXPECT_TRUE(airport.Get_Airplanes().empty());
    EXPECT_TRUE(airport.Get_Places().empty());
    EXPECT_EQ(airport.Get_Level_Layer(), nullptr);
    EXPECT_FALSE(user->Get_HasSavedGame());
    // The damaged file is kept beside the save with a ".corrupt" suffix.
    EXPECT_TRUE(std::filesystem::exists(Path_Of("damaged.dat") + ".corrupt"));
    // A file that was never written is refused the same way.
    EXPECT_FALSE(airport.Load_Session("never-saved.dat"));
}

} // namespace

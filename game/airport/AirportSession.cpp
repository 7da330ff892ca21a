// Saving a level in progress and resuming it: the session file of the
// player's profile, the save points of the game, and the developer's test
// mode that saves and reloads the running level every frame.

#include "game/airport/Airport.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/TextConversion.h"
#include "engine/core/archive/ArchiveErrors.h"
#include "engine/core/archive/ArchiveReader.h"
#include "engine/core/archive/ArchiveWriter.h"
#include "engine/core/file/AsideFile.h"
#include "engine/core/file/File.h"
#include "engine/core/file/FileMem.h"
#include "engine/core/file/MemoryOutputFile.h"
#include "engine/core/file/SafeFileWriter.h"
#include "engine/core/language/S_LanguageManager.h"
#include "engine/core/xml/ListAttribute.h"
#include "engine/platform/Platform.h"
#include "game/actors/Airplane.h"
#include "game/actors/Place.h"
#include "game/airport/AirportClicks.h"
#include "game/airport/DepthLayer.h"
#include "game/hud/InGameGUI.h"
#include "game/hud/ShowAreaLevel.h"
#include "game/services/GameServices.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

constexpr const char* Test_Mode_File = "saved.dat";
constexpr const char* Cannot_Load_Text = "ERROR_REPORTING_DIALOG.CANNOT_LOAD_SAVED_GAME";

// Interface items are objects too; the archive knows them as such.
void Serialize_Interface_List(Archive& archive, std::vector<InterfaceItem*>& list)
{
    std::vector<Object*> objects;
    for (InterfaceItem* item : list)
        objects.push_back(dynamic_cast<Object*>(item));
    archive.Serialize_References(objects);
    if (archive.Is_Storing())
        return;
    list.clear();
    for (Object* object : objects) {
        auto* item = dynamic_cast<InterfaceItem*>(object);
        if (!item)
            ArchiveErrors::Fail(ArchiveErrors::Unknown_Object,
                                "Airport::Load_Session -> A %s is not an interface item", object->Get_Class_Name());
        list.push_back(item);
    }
}

void Serialize_Improvements(Archive& archive, std::vector<Improvement>& improvements)
{
    int32_t count = static_cast<int32_t>(improvements.size());
    archive.Serialize_Count(count);
    if (archive.Is_Loading())
        improvements.assign(static_cast<size_t>(count), Improvement());
    for (Improvement& improvement : improvements)
        (archive & improvement.id & improvement.value & improvement.resource_id & improvement.name &
         improvement.description & improvement.offered & improvement.second_value);
}

// The level's numbers that the game computes with: a damaged session must
// not bring in a time that never ends or a count below zero.
void Check_Time(float seconds, const char* what)
{
    if (!std::isfinite(seconds) || seconds < 0.0f)
        ArchiveErrors::Fail(ArchiveErrors::Size_Mismatch, "Airport::Load_Session -> The %s %g is not a time", what,
                            static_cast<double>(seconds));
}

void Check_Count(int value, int low, int high, const char* what)
{
    if (value < low || value > high)
        ArchiveErrors::Fail(ArchiveErrors::Size_Mismatch, "Airport::Load_Session -> The %s %d is out of range", what,
                            value);
}

std::string Sign()
{
    return GameServices::Get().Get_Build_Sign();
}

std::vector<uint8_t> Read_Whole_File(const std::string& name)
{
    std::vector<uint8_t> bytes;
    if (std::unique_ptr<File> file = Open_File(name, "rb", SAVED_DATA_DIRECTORY)) {
        bytes.resize(static_cast<size_t>(std::max<int64_t>(file->Get_Size(), 0)));
        bytes.resize(file->Read(bytes.data(), 1, bytes.size()));
    }
    return bytes;
}

// The build sign a session file starts with; nothing when there is no such
// file or not even its sign reads.
std::optional<std::string> Sign_Of_Session(const std::string& file_name)
{
    std::unique_ptr<File> file = Open_File(file_name, "rb", SAVED_DATA_DIRECTORY);
    if (!file)
        return std::nullopt;
    try {
        ArchiveReader archive(*file);
        std::string prefix;
        (archive & prefix);
        return prefix;
    } catch (const Nimbo::Exception&) {
        return std::nullopt;
    }
}

bool Is_Element_Of(const ObjectContainer& objects, const Object* object)
{
    return std::any_of(objects.begin(), objects.end(),
                       [object](const std::unique_ptr<Object>& element) { return element.get() == object; });
}

} // namespace

std::string Airport::Session_File_Name(int slot)
{
    char name[32];
    std::snprintf(name, sizeof name, "save%d.dat", slot);
    return name;
}

bool Airport::Save_Session(const std::string& name)
{
    const bool test_mode = name == Test_Mode_File;
    const std::string file_name = S_UsersManager::File_Name(name, Sign());
    // Another build's session under this build's name is the player's all
    // the same: it goes aside before this build's session takes the name.
    if (!test_mode) {
        const std::optional<std::string> sign = Sign_Of_Session(file_name);
        if (sign && !Equals_Ignoring_Case(*sign, Sign()))
            Keep_Other_Build_Session(file_name, *sign);
    }
    // The test mode's file is a scratch copy, written every frame.
    std::string error;
    const bool saved = SafeFileWriter::Write(
        file_name, SAVED_DATA_DIRECTORY, [&](File& file) { return Write_Session(file, test_mode); },
        test_mode ? SafeFileWriter::Backup::None : SafeFileWriter::Backup::Keep,
        test_mode ? SafeFileWriter::Sync::Skip : SafeFileWriter::Sync::Disk, &error);
    if (!test_mode)
        Clear_Freeze();
    if (!saved) {
        Log::Get().Printf("Airport: the session could not be saved to %s\n", file_name.c_str());
        if (!test_mode)
            GameServices::Get().Report_Unsaved(error);
    } else if (!test_mode) {
        Log::Get().Printf("Airport: session saved to %s %s\n", file_name.c_str(), Session_Summary().c_str());
    }
    return saved;
}

void Airport::Keep_Other_Build_Session(const std::string& file_name, const std::string& sign)
{
    Log::Get().Printf("Airport: the session %s is of another build (%s)\n", file_name.c_str(), sign.c_str());
    const std::string path = Get_Path(file_name, SAVED_DATA_DIRECTORY);
    const std::string aside = Move_Aside(path, ".other-build");
    Platform::Message_Box("The saved level " + path + " was made by another build of the game; " +
                              (aside.empty() ? std::string("it could not be moved and may be replaced.")
                                             : "it was kept as " + aside + "."),
                          "Saved level");
}

bool Airport::Load_Session(const std::string& name)
{
    const std::string file_name = S_UsersManager::File_Name(name, Sign());
    std::unique_ptr<File> file = Open_File(file_name, "rb", SAVED_DATA_DIRECTORY);
    if (!file) {
        Log::Get().Printf("Airport: there is no session %s\n", file_name.c_str());
        return false;
    }
    return Read_Session(std::move(file), file_name, name == Test_Mode_File);
}

// Reads the session `file` holds (the file `file_name` or a copy of it); the
// reader closes it before a damaged file is moved aside.
bool Airport::Read_Session(std::unique_ptr<File> file, const std::string& file_name, bool test_mode)
{
    try {
        ArchiveReader archive(*file);
        std::string prefix;
        (archive & prefix);
        if (!Equals_Ignoring_Case(prefix, Sign())) {
            file.reset();
            if (!test_mode)
                Keep_Other_Build_Session(file_name, prefix);
            return false;
        }
        // The test mode reloads every frame: its music plays on.
        if (!test_mode)
            Stop_Music();
        Clear_Level();
        Serialize_Session(archive, test_mode);
        archive.Check_Every_Object_Owned();
        Check_Loaded_Session();
    } catch (const Nimbo::Exception& error) {
        file.reset();
        Abandon_Damaged_Session(file_name, error.Get_Message());
        return false;
    }
    if (test_mode)
        return true;
    Clear_Freeze();
    if (!Session_Matches_Profile(file_name))
        return false;
    Restart_Music();
    Log::Get().Printf("Airport: session %s loaded %s\n", file_name.c_str(), Session_Summary().c_str());
    return true;
}

// The profile and its session are saved one after the other: a save cut
// short between the two, or a profile that could not be saved, leaves a
// session of a level the profile has not reached (or has left). Such a
// session would finish a level the profile knows nothing of: it is not
// resumed, and the file stays for whoever wants to look at it.
bool Airport::Session_Matches_Profile(const std::string& file_name)
{
    S_UsersManager& users = *S_UsersManager::Get_Instance();
    if (!users.Has_Current_User())
        return true;
    User& user = users.Get_Current_User();
    const std::string level = std::to_string(user.Get_CurrentStage()) + "-" + std::to_string(user.Get_CurrentLevel());
    const std::string saved = mAreaLevel ? Utf16_To_Utf8(mAreaLevel->Get_Text()) : std::string();
    if (saved == level)
        return true;
    Log::Get().Printf("Airport: the session %s holds level %s but the profile is at level %s: not resumed\n",
                      file_name.c_str(), saved.c_str(), level.c_str());
    Stop_Music();
    Clear_Level();
    mState = No_Level;
    user.Set_HasSavedGame(false);
    return false;
}

// Nothing of a damaged session stays: the level is cleared, the file is kept
// aside for whoever wants to look at it, and the profile no longer offers it.
void Airport::Abandon_Damaged_Session(const std::string& file_name, const std::string& reason)
{
    Log::Get().Printf("Airport: the session %s is damaged: %s\n", file_name.c_str(), reason.c_str());
    Stop_Music();
    Clear_Level();
    Clear_Freeze();
    mState = No_Level;
    const std::string aside = Move_Aside(Get_Path(file_name, SAVED_DATA_DIRECTORY), ".corrupt");
    Log::Get().Printf("Airport: %s moved aside to %s\n", file_name.c_str(), aside.empty() ? "(failed)" : aside.c_str());
    S_UsersManager& users = *S_UsersManager::Get_Instance();
    if (users.Has_Current_User())
        users.Get_Current_User().Set_HasSavedGame(false);
    // The message dialog comes with the dialogs; the box tells the player
    // meanwhile.
    const std::u16string* text = S_LanguageManager::Get_Instance()->Query(Cannot_Load_Text);
    const std::string message = text ? Utf16_To_Utf8(*text) : Cannot_Load_Text;
    Log::Get().Printf("%s: %s\n", Cannot_Load_Text, message.c_str());
    Platform::Message_Box(message, "Saved level");
}

bool Airport::Resume_Session()
{
    S_UsersManager& users = *S_UsersManager::Get_Instance();
    if (!users.Has_Current_User())
        return false;
    if (!Load_Session(Session_File_Name(users.Get_Current_User().Get_SlotNumber())))
        return false;
    // The player comes back to a paused game.
    if (mState != Tutorial_Start)
        Open_Pause_Overlay();
    return true;
}

void Airport::Auto_Save()
{
    S_UsersManager& users = *S_UsersManager::Get_Instance();
    if (!users.Has_Current_User())
        return;
    // Whatever slot this profile has may be the session of a player whose
    // profiles could not be read.
    if (users.Is_Read_Only()) {
        Log::Get().Print("Airport: nothing is saved: the players' file is kept as it is\n");
        return;
    }
    User& user = users.Get_Current_User();
    if (mState == Playing || (mState == Tutorial_Start && user.Get_CurrentLevel() > 1)) {
        // The profiles go first: a session is only written once the progress
        // it goes on from is on the disk. Should the session then fail, the
        // one before it is still whole, and it is not resumed unless it holds
        // the profile's level.
        const bool had_saved_game = user.Get_HasSavedGame();
        user.Set_HasSavedGame(true);
        if (!GameServices::Get().Save_Users()) {
            user.Set_HasSavedGame(had_saved_game);
            Log::Get().Print("Airport: the session is not saved: the profiles could not be saved\n");
            return;
        }
        Save_Session(Session_File_Name(user.Get_SlotNumber()));
    } else if (mState == No_Level) {
        user.Set_HasSavedGame(false);
        GameServices::Get().Save_Users();
    }
}

bool Airport::Write_Session(File& file, bool test_mode)
{
    ArchiveWriter archive(file);
    std::string prefix = Sign();
    (archive & prefix);
    Serialize_Session(archive, test_mode);
    return archive.Finish();
}

// Besides reloading, the test mode checks that what was read writes out the
// very same bytes again: a field that loading forgets or reads differently
// shows up at once.
bool Airport::Burn_Session()
{
    if (!Save_Session(Test_Mode_File))
        return false;
    const std::string file_name = S_UsersManager::File_Name(Test_Mode_File, Sign());
    const std::vector<uint8_t> saved = Read_Whole_File(file_name);
    if (!Read_Session(std::make_unique<FileMem>(saved), file_name, true))
        return false;
    MemoryOutputFile again;
    Write_Session(again, true);
    if (again.Get_Bytes() != saved)
        Log::Get().Printf("Airport: the reloaded session writes %zu bytes that differ from the %zu saved\n",
                          again.Get_Bytes().size(), saved.size());
    return true;
}

// Writes or reads the whole level, in one fixed order.
void Airport::Serialize_Session(Archive& archive, bool test_mode)
{
    mMainPalette.Serialize(archive);
    (archive & mMusic.id & mMusic.loop_playing & mMusic.state);

    // The seconds played go where older layouts kept a float of no use.
    (archive & mState & mPlayedSeconds & mClock.mElapsed & mClock.mTimeOver & mAreaLevel & mClock.mSinceTimeOver &
     mAirplanesCreated);
    float reserved = 0.0f;
    Object* water_ring = nullptr; // the water-ring mini-game comes with its stage
    (archive & reserved & water_ring & mSpaceGas);

    mSchedule.Serialize_List(archive);
    Serialize_Improvements(archive, mImprovements);
    (archive & mDeIcer & mAntiFog & mAntiSand);
    (archive & mFogs & mIces & mSands & mScore & mClock.mTotal);
    mLevelStats.Serialize(archive);
    for (int& countdown : mNeedHintCountdowns)
        (archive & countdown);
    mScoreBars.Serialize(archive);

    (archive & mInGameGUI);
    mObjects.Serialize(archive);
    mGraph.Serialize(archive);
    Serialize_Stage_Texts(archive);
    mHazards.Serialize(archive);

    archive.Serialize_References(mPlaces);
    archive.Serialize_References(mAirplanes);
    for (std::vector<InterfaceItem*>& list : mInterfaceLists)
        Serialize_Interface_List(archive, list);
    archive.Serialize_References(mGates);
    archive.Serialize_References(mRunways);

    Object* tutorial = nullptr; // the tutorials come later
    (archive & tutorial & mLevelLayer);
    mQueueFlags.Serialize(archive);
    (archive & mSelected);
    mSchedule.Serialize_Paint_Colors(archive);
    bool goal_in_time = mScoreBars.Is_Goal_In_Time();
    (archive & mPontoons & goal_in_time);
    mScoreBars.Set_Goal_In_Time(goal_in_time);
    // A double click begun before the save still completes after it.
    mClicks->Serialize(archive);

    if (test_mode)
        (archive & mFreezeCount & mFrozen & mFreezeAmount);
}

void Airport::Serialize_Stage_Texts(Archive& archive)
{
    std::u16string title = Utf8_To_Utf16(mStageInfo.mTitle);
    std::u16string name = Utf8_To_Utf16(mStageInfo.mName);
    std::u16string third; // no stage of ours has a third text
    (archive & title & name & third & mStageInfo.mLevelsCount & mStageInfo.mPerStarAmount &
     mStageInfo.mStageClearAmount);
    if (archive.Is_Loading()) {
        mStageInfo.mTitle = Utf16_To_Utf8(title);
        mStageInfo.mName = Utf16_To_Utf8(name);
    }
}

// What the objects' own checks cannot see: the airport's numbers and how its
// lists fit together.
void Airport::Check_Loaded_Session() const
{
    if (mState != Tutorial_Start && mState != Level_Intro && mState != Playing)
        ArchiveErrors::Fail(ArchiveErrors::Size_Mismatch, "Airport::Load_Session -> State %d is not a level in play",
                            mState);
    Check_Time(mPlayedSeconds, "time played");
    Check_Time(mClock.mElapsed, "level time");
    Check_Time(mClock.mTotal, "total time");
    Check_Time(mClock.mSinceTimeOver, "time since the time was over");
    Check_Count(mAirplanesCreated, 0, Archive::Max_Count, "count of airplanes created");
    Check_Count(mFogs, 0, Archive::Max_Count, "count of fogs");
    Check_Count(mIces, 0, Archive::Max_Count, "count of ices");
    Check_Count(mSands, 0, Archive::Max_Count, "count of sands");
    for (int countdown : mNeedHintCountdowns)
        Check_Count(countdown, 0, 5, "need-hint countdown");
    Check_Count(mMusic.state, 0, 1, "music state");
    if (!mLevelLayer || !Is_Element_Of(mObjects, mLevelLayer))
        ArchiveErrors::Fail(ArchiveErrors::Unknown_Object, "Airport::Load_Session -> The level layer is missing");
    for (const Place* gate : mGates)
        if (gate->Get_Type() != Place::Gate_Place)
            ArchiveErrors::Fail(ArchiveErrors::Unknown_Object, "Airport::Load_Session -> A gate is a %s",
                                gate->Get_Class_Name());
    for (const Place* runway : mRunways)
        if (runway->Get_Type() != Place::Runway_Place)
            ArchiveErrors::Fail(ArchiveErrors::Unknown_Object, "Airport::Load_Session -> A runway is a %s",
                                runway->Get_Class_Name());
    for (const HazardSchedule::Event& event : mHazards.Get_Events())
        Check_Count(event.runway, 0, static_cast<int>(mRunways.size()) - 1, "hazard's runway");
}

// "(level 1-1, score 120, 3 airplanes, 31.50 s)": enough for the log to tell
// a resumed level from the one that was saved.
std::string Airport::Session_Summary() const
{
    S_UsersManager& users = *S_UsersManager::Get_Instance();
    const int stage = users.Has_Current_User() ? users.Get_Current_User().Get_CurrentStage() : 0;
    const int level = users.Has_Current_User() ? users.Get_Current_User().Get_CurrentLevel() : 0;
    char summary[128];
    std::snprintf(summary, sizeof summary, "(level %d-%d, score %d, %zu airplanes, %.2f s)", stage, level, mScore,
                  mAirplanes.size(), static_cast<double>(mClock.mElapsed));
    return summary;
}

// The music of a resumed level starts again where it can: on its loop when
// that was playing, else from its intro.
void Airport::Restart_Music()
{
    if (mMusic.state == 0) {
        Stop_Music();
        return;
    }
    mStageInfo.mMusic = mMusic.id;
    Start_Music(!mMusic.loop_playing);
}

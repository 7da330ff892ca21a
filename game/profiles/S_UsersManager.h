#pragma once

#include "engine/core/Service.h"
#include "game/profiles/User.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The player profiles, in order of creation, and which one is current. The
// airport, the map and the dialogs read and change the current profile.
class Archive;
class File;

class S_UsersManager : public Service<S_UsersManager>
{
public:
    static constexpr int Current_File_Version = 6;
    // Far more profiles than anyone keeps; a file saying more is damaged.
    static constexpr int Max_Users = 10000;
    static constexpr int Oldest_Accepted_File_Version = 5;

    static void Solve_Dependencies();

    int Get_Users_Count() const { return static_cast<int>(mUsers.size()); }
    // Throws Nimbo::Exception for an index outside the list.
    User& Get_User(int index);

    // Appends a profile with the defaults and the smallest session slot
    // number from 1 that no profile uses, and makes it current.
    User& Create_User();
    // Removes the current profile. The one after it becomes current, or the
    // one before it when it was the last; with none left nothing is current.
    // False when there was no current profile.
    bool Delete_Current_User();
    // `index` in the list, or -1 for none. False (nothing changes) for any
    // other number.
    bool Select_User(int index);
    // -1 when no profile is current.
    int Current_Index() const { return mCurrent; }
    bool Has_Current_User() const { return mCurrent >= 0; }
    // Throws Nimbo::Exception when no profile is current.
    User& Get_Current_User();
    // The current profile; with none current, the first; on a first run, a
    // new one named "Player" (until the game asks the player for a name).
    User& Get_Or_Make_Current_User();
    // The profile whose name equals `name` without regard to case, or null.
    User* Find_User(const std::u16string& name);

    // Forgets every profile; nothing is current.
    void Clear_Users();

    // The profiles file "PREFIX_NAME" (lower case) in the saved-data folder.
    // Loading replaces the profiles only when a whole file reads; a missing
    // file leaves them as they were. A file that is there but is not read is
    // never written over:
    // - a damaged one goes aside as ".corrupt", one of another build as
    //   ".other-build", one of another version as ".vN" (numbered when the
    //   name is taken), and its backup (".bak", the version before the last
    //   save) is loaded instead when it reads;
    // - one that cannot be opened stays where it is, its backup is loaded
    //   when it reads, and nothing is saved this run (Is_Read_Only).
    // The player is then told once (Take_Load_Problem).
    void Load(const std::string& file_name, const std::string& prefix);
    // Through a temporary file and a rename, keeping the previous version as
    // the backup. False (logged, and the reason in Get_Save_Error) when the
    // file could not be written or is read-only for this run.
    [[nodiscard]] bool Save(const std::string& file_name, const std::string& prefix);
    const std::string& Get_Save_Error() const { return mSaveError; }
    // The profiles file is there but could not be read at start-up: nothing
    // of the players' progress may be saved over it (nor their sessions).
    bool Is_Read_Only() const { return mReadOnly; }
    // What went wrong with the last load, once; empty when nothing did.
    std::string Take_Load_Problem() { return std::exchange(mLoadProblem, std::string()); }
    static std::string File_Name(const std::string& file_name, const std::string& prefix);

    // Of the profiles file last loaded, -1 until one is.
    int Get_Loaded_File_Version() const { return mLoadedFileVersion; }

private:
    friend class Service<S_UsersManager>;
    S_UsersManager();
    ~S_UsersManager();

    std::vector<std::unique_ptr<User>> mUsers;
    int mCurrent = -1;
    int mLoadedFileVersion = -1;
    std::string mLoadProblem;
    std::string mSaveError;
    bool mReadOnly = false;

    // The list, the current index and the reserved flags, after the prefix
    // and the version.
    void Serialize_Users(Archive& archive, std::vector<std::unique_ptr<User>>& users, int& current);
    static void Check_Loaded_Users(const std::vector<std::unique_ptr<User>>& users, int current);
    // What became of reading one file.
    struct Reading
    {
        enum Outcome
        {
            Read,
            Missing,
            Unreadable, // there, but not a file or not to be opened
            Foreign,    // another build's or another version's
            Damaged,
        } outcome = Missing;
        // Why it was not read, for the player; for a foreign file also the
        // suffix it goes aside under.
        std::string why;
        std::string aside_suffix;
    };
    // Reads one file whole into the profiles, or leaves them as they were.
    Reading Read_File(const std::string& name, const std::string& prefix);
    Reading Read_Archive(File& file, const std::string& prefix);
    // After the file `name` was not read: keeps it, loads the backup when
    // it reads, and words what the player is told.
    void Recover(const std::string& name, const std::string& prefix, const Reading& reading);
    [[nodiscard]] bool Load_Backup(const std::string& name, const std::string& prefix);
    // Stored in the profiles file as false and ignored when read back.
    bool mReserved[4] = {false, false, false, false};
};

#pragma once

#include "engine/core/Service.h"
#include "game/shell/User.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The player profiles, in order of creation, and which one is current. The
// airport, the map and the dialogs read and change the current profile.
class Archive;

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
    // The profile whose name equals `name` without regard to case, or null.
    User* Find_User(const std::u16string& name);

    // Forgets every profile; nothing is current.
    void Clear_Users();

    // The profiles file "PREFIX_NAME" (lower case) in the saved-data folder.
    // Loading replaces the profiles only when the whole file reads: a
    // missing file, another game's prefix or an old version leave them as
    // they were. A damaged file is moved aside (".corrupt") and its backup
    // (".bak", the version before the last save) is loaded instead when it
    // reads; the player is then told once (Take_Load_Problem).
    void Load(const std::string& file_name, const std::string& prefix);
    // Through a temporary file and a rename, keeping the previous version as
    // the backup. False (and logged) when the file could not be written.
    bool Save(const std::string& file_name, const std::string& prefix);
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

    // The list, the current index and the reserved flags, after the prefix
    // and the version.
    void Serialize_Users(Archive& archive, std::vector<std::unique_ptr<User>>& users, int& current);
    static void Check_Loaded_Users(const std::vector<std::unique_ptr<User>>& users, int current);
    // Reads one file whole into the profiles; throws Nimbo::Exception when
    // it is damaged. False when it is missing, foreign or too old.
    bool Read_File(const std::string& path, const std::string& prefix);
    // Stored in the profiles file as false and ignored when read back.
    bool mReserved[4] = {false, false, false, false};
};

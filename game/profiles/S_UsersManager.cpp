/*
 * Keeps the list of player profiles and the index of the current one, and reads and writes them in
 * one saved file. Load reads the file named from the prefix, checks its prefix and version, and
 * classifies the outcome. On failure, Recover moves the file aside or marks it read-only, then
 * falls back to the .bak copy. Save writes through SafeFileWriter and refuses while mReadOnly is
 * set. Serialize_Users is the shared layout for both directions, and names are compared with a
 * small case folding for the letters players type.
 */
#include "game/profiles/S_UsersManager.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/core/TextConversion.h"
#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/archive/ArchiveReader.h"
#include "engine/core/archive/ArchiveWriter.h"
#include "engine/core/file/AsideFile.h"
#include "engine/core/file/File.h"
#include "engine/core/file/SafeFileWriter.h"
#include "engine/platform/os/DirectoryID.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

namespace {

// Lower case for the letters players type in names: ASCII, Latin-1, Latin
// Extended-A, Greek and Cyrillic. Everything else compares as it is.
char16_t Fold_Case(char16_t c)
{
    // ASCII capitals shift by 0x20: 'A' (0x41) becomes 'a' (0x61).
    if (c >= u'A' && c <= u'Z')
        return static_cast<char16_t>(c + 0x20);
    if (c < 0x80)
        return c;
    // Latin-1 0xC0..0xDE also shifts by 0x20, except 0xD7, which is left as it is.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<char16_t>(c + 0x20);
    if (c == 0x178) // Y with diaeresis, whose small letter is in Latin-1
        return 0xFF;
    // Latin Extended-A pairs capital and small letters: even/odd from U+0100
    // and U+014A, odd/even in U+0139..U+0148 and U+0179..U+017E.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return static_cast<char16_t>(c | 1);
    // In these runs the odd code is the capital: 0x139 becomes 0x13A, while 0x13A stays.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c & 1) ? static_cast<char16_t>(c + 1) : c;
    // Greek 0x391..0x3AB moves up by 0x20, so 0x391 becomes 0x3B1. 0x3A2 is skipped.
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2)
        return static_cast<char16_t>(c + 0x20);
    // Cyrillic 0x410..0x42F moves by 0x20, and 0x400..0x40F by 0x50: 0x400 becomes 0x450.
    if (c >= 0x410 && c <= 0x42F)
        return static_cast<char16_t>(c + 0x20);
    if (c >= 0x400 && c <= 0x40F)
        return static_cast<char16_t>(c + 0x50);
    return c;
}

bool Names_Match(const std::u16string& a, const std::u16string& b)
{
    // Lengths must match and code units fold one by one. Characters outside the folded ranges,
    // surrogate halves included, must therefore be identical.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char16_t x, char16_t y) { return Fold_Case(x) == Fold_Case(y); });
}

} // namespace

void S_UsersManager::Solve_Dependencies()
{
    Log::Get().Print("S_UsersManager::Solve_Dependencies\n");
    S_System::Solve_Dependencies();
    // S_System's holder is prepared before this one's.
    S_System::Prepare_Holder();
    Prepare_Holder();
}

S_UsersManager::S_UsersManager()
{
    Log::Get().Print("Instanciated -> S_UsersManager\n");
}

S_UsersManager::~S_UsersManager()
{
    Log::Get().Print("Destroyed -> S_UsersManager\n");
}

User& S_UsersManager::Get_User(int index)
{
    if (index < 0 || index >= Get_Users_Count())
        throw Nimbo::Exception("S_UsersManager -> User index out of range: " + std::to_string(index));
    return *mUsers[static_cast<size_t>(index)];
}

User& S_UsersManager::Create_User()
{
    // Takes the lowest slot from 1 that is not in use. With slots 1 and 3 taken, the new profile
    // gets 2, so a deleted profile's slot is reused.
    std::set<int> used;
    for (const std::unique_ptr<User>& user : mUsers)
        used.insert(user->Get_SlotNumber());
    int slot = 1;
    while (used.count(slot))
        ++slot;

    mUsers.push_back(std::make_unique<User>());
    mUsers.back()->Set_SlotNumber(slot);
    // The new profile becomes current.
    mCurrent = Get_Users_Count() - 1;
    return *mUsers.back();
}

bool S_UsersManager::Delete_Current_User()
{
    if (mCurrent < 0)
        return false;
    // Example: with three profiles and current 2, the index becomes 1. Deleting the only profile
    // leaves -1.
    mUsers.erase(mUsers.begin() + mCurrent);
    // The follower moved into the deleted one's place; past the end, the
    // one before it (or -1 when the list is empty).
    mCurrent = std::min(mCurrent, Get_Users_Count() - 1);
    return true;
}

bool S_UsersManager::Select_User(int index)
{
    // -1 is accepted and clears the selection.
    if (index < -1 || index >= Get_Users_Count())
        return false;
    mCurrent = index;
    return true;
}

User& S_UsersManager::Get_Or_Make_Current_User()
{
    if (mUsers.empty()) {
        // An empty list gets a profile named Player, which Create_User also makes current.
        Create_User().Set_Name(u"Player");
        Log::Get().Print("S_UsersManager: no profile yet, made one for the first player\n");
    }
    // A non-empty list with nothing selected falls back to the first profile.
    if (!Has_Current_User())
        Select_User(0);
    return Get_Current_User();
}

User& S_UsersManager::Get_Current_User()
{
    if (mCurrent < 0)
        throw Nimbo::Exception("S_UsersManager -> There is no current user");
    return *mUsers[static_cast<size_t>(mCurrent)];
}

User* S_UsersManager::Find_User(const std::u16string& name)
{
    for (const std::unique_ptr<User>& user : mUsers) {
        // Returns the first profile whose name matches through Names_Match, or nullptr when none
        // does.
        if (Names_Match(user->Get_Name(), name))
            return user.get();
    }
    return nullptr;
}

std::string S_UsersManager::File_Name(const std::string& file_name, const std::string& prefix)
{
    // Example: prefix "Game" and file "Users.dat" give "game_users.dat".
    std::string name = prefix + "_" + file_name;
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void S_UsersManager::Serialize_Users(Archive& archive, std::vector<std::unique_ptr<User>>& users, int& current)
{
    int count = static_cast<int>(users.size());
    (archive & count);
    if (archive.Is_Loading()) {
        // Each profile takes far more than a byte: a larger count is damage.
        if (count < 0 || count > Max_Users)
            throw Nimbo::Exception("Users info file corrupted: " + std::to_string(count) + " users");
        // Empty profiles are allocated first, then each one reads itself in the loop below.
        users.clear();
        for (int i = 0; i < count; ++i)
            users.push_back(std::make_unique<User>());
    }
    for (std::unique_ptr<User>& user : users) {
        if (!archive.Is_Loading())
            user->Recompute_Best_Level_Score();
        user->Serialize(archive);
    }
    (archive & current);
    if (archive.Is_Loading())
        Check_Loaded_Users(users, current);
    // Four flags are written as false and read into a throwaway array, which keeps the file layout
    // fixed.
    bool reserved[4] = {false, false, false, false};
    for (bool& flag : reserved)
        (archive & flag);
}

// Each profile has its own session file, named after its slot: two profiles
// sharing one would resume each other's levels.
void S_UsersManager::Check_Loaded_Users(const std::vector<std::unique_ptr<User>>& users, int current)
{
    // current must lie in -1..count-1.
    ArchiveChecks::Check_Range(current, -1, static_cast<long long>(users.size()) - 1, "S_UsersManager",
                               "current profile");
    std::set<int> slots;
    for (const std::unique_ptr<User>& user : users)
        if (!slots.insert(user->Get_SlotNumber()).second)
            throw Nimbo::Exception("S_UsersManager: two profiles share the slot " +
                                   std::to_string(user->Get_SlotNumber()));
}

S_UsersManager::Reading S_UsersManager::Read_File(const std::string& name, const std::string& prefix)
{
    Reading reading;
    std::error_code error;
    // The overload taking an error_code does not throw. A path that cannot be examined gets an
    // unknown status, which exists treats as absent.
    const std::filesystem::file_status status = std::filesystem::status(Get_Path(name, SAVED_DATA_DIRECTORY), error);
    if (!std::filesystem::exists(status)) {
        Log::Get().Print("Users info file not found\n");
        return reading;
    }
    std::unique_ptr<File> file =
        std::filesystem::is_regular_file(status) ? Open_File(name, "rb", SAVED_DATA_DIRECTORY) : nullptr;
    if (!file) {
        reading.outcome = Reading::Unreadable;
        reading.why = std::filesystem::is_regular_file(status) ? std::strerror(errno) : "it is not a file";
        Log::Get().Printf("S_UsersManager: the profiles file %s cannot be read: %s\n", name.c_str(),
                          reading.why.c_str());
        return reading;
    }
    try {
        // A Nimbo::Exception from the archive, including the count and slot checks, becomes a
        // Damaged outcome, to be moved aside as .corrupt.
        return Read_Archive(*file, prefix);
    } catch (const Nimbo::Exception& damage) {
        Log::Get().Printf("S_UsersManager: the profiles file %s is damaged: %s\n", name.c_str(),
                          damage.Get_Message().c_str());
        reading.outcome = Reading::Damaged;
        reading.why = "it is damaged";
        reading.aside_suffix = ".corrupt";
        return reading;
    }
}

S_UsersManager::Reading S_UsersManager::Read_Archive(File& file, const std::string& prefix)
{
    Reading reading;
    // The outcome stays Foreign until the whole file is read, so each early return below is a file
    // to be set aside.
    reading.outcome = Reading::Foreign;
    ArchiveReader archive(file);
    std::string file_prefix;
    (archive & file_prefix);
    // The prefix is compared with the same case folding as names.
    if (!Names_Match(Utf8_To_Utf16(file_prefix), Utf8_To_Utf16(prefix))) {
        Log::Get().Printf("Users info file has different version, %s != %s\n", file_prefix.c_str(), prefix.c_str());
        reading.why = "it was made by another build of the game";
        reading.aside_suffix = ".other-build";
        return reading;
    }
    int version = 0;
    (archive & version);
    if (version < Oldest_Accepted_File_Version) {
        Log::Get().Printf("Users info file not loaded because version was old: File(%d) LastAccepted(%d) Current(%d)\n",
                          version, Oldest_Accepted_File_Version, Current_File_Version);
        reading.why = "it is of an older version of the game (" + std::to_string(version) + ")";
    }
    // A later build's file holds fields this one cannot read.
    if (version > Current_File_Version) {
        Log::Get().Printf("Users info file not loaded because version is newer: File(%d) Current(%d)\n", version,
                          Current_File_Version);
        reading.why = "it is of a newer version of the game (" + std::to_string(version) + ")";
    }
    // Both version checks only set why, so one return covers both. Version 3 gets the suffix .v3.
    if (!reading.why.empty()) {
        reading.aside_suffix = ".v" + std::to_string(version);
        return reading;
    }
    // Profiles are read into locals, so an exception here leaves mUsers and mCurrent unchanged.
    std::vector<std::unique_ptr<User>> users;
    int current = -1;
    Serialize_Users(archive, users, current);
    // Only a file read whole replaces the profiles.
    mUsers = std::move(users);
    // Check_Loaded_Users has already kept current in -1..count-1, so this turns -1 into 0 when
    // there are profiles.
    mCurrent = current >= 0 && current < Get_Users_Count() ? current : (mUsers.empty() ? -1 : 0);
    for (std::unique_ptr<User>& user : mUsers)
        user->Recompute_Best_Level_Score();
    mLoadedFileVersion = version;
    Log::Get().Printf("Users info file loaded width version: %d\n", version);
    reading.outcome = Reading::Read;
    return reading;
}

void S_UsersManager::Load(const std::string& file_name, const std::string& prefix)
{
    Log::Get().Print("Loading Users info\n");
    const std::string name = File_Name(file_name, prefix);
    // State from an earlier load is reset, so a good read leaves no problem text and no read-only
    // flag.
    mReadOnly = false;
    mLoadProblem.clear();
    const Reading reading = Read_File(name, prefix);
    if (reading.outcome == Reading::Read)
        return;
    // A missing file with a backup beside it: the backup is the last save
    // the player has.
    std::error_code error;
    // With no file and no backup this is a first start, and nothing is reported.
    if (reading.outcome == Reading::Missing &&
        !std::filesystem::exists(Get_Path(name + ".bak", SAVED_DATA_DIRECTORY), error))
        return;
    Recover(name, prefix, reading);
}

void S_UsersManager::Recover(const std::string& name, const std::string& prefix, const Reading& reading)
{
    const std::string path = Get_Path(name, SAVED_DATA_DIRECTORY);
    std::string told;
    if (reading.outcome == Reading::Missing) {
        told = "The players' file " + path + " is missing.";
    } else if (reading.outcome == Reading::Unreadable) {
        // Whatever is there may be the player's only copy.
        mReadOnly = true;
        told = "The players' file " + path + " cannot be read (" + reading.why +
               "). Your progress cannot be saved until it can be read: the game will not write over it.";
    } else {
        // Move_Aside returns an empty string when it could not move the file.
        const std::string aside = Move_Aside(path, reading.aside_suffix);
        // Still in the way: it must not be written over either.
        mReadOnly = aside.empty();
        told = "The players' file " + path + " was not read because " + reading.why + "; it " +
               (aside.empty() ? std::string("could not be moved and stays as it is.")
                              : "was kept as " + aside + ".");
    }
    // The backup is tried in every case. A good read of it replaces the profiles through
    // Read_Archive.
    if (Load_Backup(name, prefix))
        told += " The profiles of the save before were restored.";
    else
        told += " The game starts without those profiles.";
    // The message is kept in mLoadProblem for the caller to show.
    mLoadProblem = told;
    Log::Get().Printf("S_UsersManager: %s\n", told.c_str());
}

bool S_UsersManager::Load_Backup(const std::string& name, const std::string& prefix)
{
    // The backup goes through the same checks, but it is not moved aside when they fail.
    if (Read_File(name + ".bak", prefix).outcome != Reading::Read)
        return false;
    Log::Get().Printf("S_UsersManager: the backup %s.bak was loaded\n", name.c_str());
    return true;
}

bool S_UsersManager::Save(const std::string& file_name, const std::string& prefix)
{
    const std::string name = File_Name(file_name, prefix);
    // While read-only, saving is refused and the reason goes into mSaveError, so the file that
    // could not be read is not replaced.
    if (mReadOnly) {
        mSaveError = "the players' file " + Get_Path(name, SAVED_DATA_DIRECTORY) +
                     " could not be read at start-up and is left as it is";
        Log::Get().Printf("S_UsersManager: the users info file is not saved: %s\n", mSaveError.c_str());
        return false;
    }
    const bool saved = SafeFileWriter::Write(
        name, SAVED_DATA_DIRECTORY,
        [&](File& file) {
            ArchiveWriter archive(file);
            // The prefix and version come first, in the order Read_Archive reads them.
            std::string stored_prefix = prefix;
            int version = Current_File_Version;
            (archive & stored_prefix & version);
            Serialize_Users(archive, mUsers, mCurrent);
            return archive.Finish();
        },
        SafeFileWriter::Backup::Keep, SafeFileWriter::Sync::Disk, &mSaveError);
    Log::Get().Print(saved ? "Saved users info file\n" : "S_UsersManager: the users info file could not be saved\n");
    return saved;
}

void S_UsersManager::Clear_Users()
{
    mUsers.clear();
    // -1 means no current profile, which Get_Current_User rejects with an exception.
    mCurrent = -1;
}

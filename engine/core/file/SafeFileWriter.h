#pragma once

#include "engine/core/file/File.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

class FileFILE;

// Writes a file the player cares about (profiles, sessions, configuration)
// so that a crash, a full disk or a power cut leaves either the previous
// version or the new one, never a torn mix. The bytes go to "NAME.tmp" in
// the same folder; on Commit every write is checked and the data is forced
// to the disk before anything else is touched. Only then is the previous
// NAME given a second name, the new file renamed over NAME in one step, and
// that second name moved over "NAME.bak". Whatever fails is logged, and
// NAME and NAME.bak are then left as they were: a good copy is never
// removed before the new one is safe.
//
//     SafeFileWriter writer("users.dat", SAVED_DATA_DIRECTORY);
//     if (File* file = writer.Get_File())
//         archive.Store(*file);
//     bool saved = writer.Commit();
class SafeFileWriter
{
public:
    enum class Backup
    {
        Keep, // the previous version stays as "NAME.bak"
        None, // build outputs: nothing to fall back to
    };

    // Whether Commit forces the bytes to the disk before the rename. Only a
    // scratch file nobody needs after a crash skips it (the level the
    // developers' test mode saves and reloads every frame).
    enum class Sync
    {
        Disk,
        Skip,
    };

    // Creates the temporary file.
    SafeFileWriter(const std::string& name, int directory, Backup backup = Backup::Keep, Sync sync = Sync::Disk);
    // Without a successful Commit the temporary file goes and NAME stays.
    ~SafeFileWriter();

    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Where to write; null when the temporary file could not be created.
    // Write results need not be checked: Commit sees any failure.
    File* Get_File();
    // Replaces NAME with what was written. False when anything failed.
    bool Commit();
    // Gives up: NAME stays as it was. `reason` goes to the log.
    void Abandon(const std::string& reason);
    // Why the writer failed ("" while it has not), for tools that report on
    // their own error stream.
    const std::string& Get_Error() const { return mError; }

    // The whole job in one call: NAME gets `bytes`.
    [[nodiscard]] static bool Write(const std::string& name, int directory, std::span<const uint8_t> bytes);
    // NAME gets what `produce` writes; `produce` returning false abandons.
    // On failure `error`, when given, says why and where (for the player).
    [[nodiscard]] static bool Write(const std::string& name, int directory,
                                    const std::function<bool(File&)>& produce, Backup backup = Backup::Keep,
                                    Sync sync = Sync::Disk, std::string* error = nullptr);

private:
    // Records and logs a failure; `with_errno` adds the system's reason.
    void Fail(const std::string& what, bool with_errno);
    // The temporary file's bytes are complete and on the disk.
    bool Finish_Temporary_File();
    // The previous NAME under a name of its own, to become the backup once
    // the new file is in place; false when NAME is there but cannot be
    // replaced (a folder, say). Empty `linked` when there is nothing to keep.
    bool Link_Previous_Version(std::string& linked);
    // The rename that puts the new version in place.
    bool Replace();
    void Keep_Backup(const std::string& linked);

    std::string mPath;
    std::string mTemporaryPath;
    Backup mBackup;
    Sync mSync;
    std::unique_ptr<FileFILE> mFile;
    std::string mError;
    bool mCommitted = false;
};

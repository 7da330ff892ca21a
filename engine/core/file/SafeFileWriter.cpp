/*
 * Writes a named file so that a failed write never damages the existing copy. The constructor
 * resolves the path and opens "NAME.tmp", and callers write through Get_File. Commit then checks
 * the writes, optionally forces them to the disk and closes the file, gives the previous NAME a
 * second name "NAME.bak.tmp", renames the temporary file over NAME, and finally moves that second
 * name over "NAME.bak". Fail records every failure in mError and logs it. A null mFile marks a
 * writer that cannot or may no longer write, and a writer that never commits removes its temporary
 * file in its destructor.
 */
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/file/FileFILE.h"
#include "engine/core/file/SafeFileWriter.h"
#include "engine/platform/os/Os.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

SafeFileWriter::SafeFileWriter(const std::string& name, int directory, Backup backup, Sync sync)
    : mBackup(backup), mSync(sync)
{
    // A Get_Path exception becomes a recorded failure instead of escaping. mPath and
    // mTemporaryPath then stay empty and mFile stays null, so Get_File returns null and Commit
    // returns false.
    try {
        mPath = Get_Path(name, directory);
    } catch (const Nimbo::Exception& error) {
        // False because the reason comes from the exception's message, not from errno.
        Fail(name + " has no folder: " + error.Get_Message(), false);
        return;
    }
    mTemporaryPath = mPath + ".tmp";
    // "wb" truncates any NAME.tmp left over from an earlier interrupted write.
    std::FILE* handle = std::fopen(mTemporaryPath.c_str(), "wb");
    if (!handle) {
        Fail("cannot create " + mTemporaryPath, true);
        return;
    }
    mFile = std::make_unique<FileFILE>(handle);
}

SafeFileWriter::~SafeFileWriter()
{
    // An empty temporary path means the constructor failed before naming a file, so there is
    // nothing to remove; the FileFILE is dropped before the file is removed.
    if (!mCommitted && !mTemporaryPath.empty()) {
        mFile.reset();
        std::remove(mTemporaryPath.c_str());
    }
}

File* SafeFileWriter::Get_File()
{
    return mFile.get();
}

void SafeFileWriter::Fail(const std::string& what, bool with_errno)
{
    // Captured first, because building the message and logging can change errno.
    const int error_number = errno;
    mError = what;
    if (with_errno && error_number != 0)
        mError += std::string(": ") + std::strerror(error_number);
    Log::Get().Printf("SafeFileWriter: %s\n", mError.c_str());
}

void SafeFileWriter::Abandon(const std::string& reason)
{
    // When mFile is already null, the earlier failure's message in mError is kept rather than
    // overwritten.
    if (mFile)
        Fail(mPath + " not written: " + reason, false);
    mFile.reset();
    std::remove(mTemporaryPath.c_str());
}

bool SafeFileWriter::Commit()
{
    if (!mFile || mCommitted)
        return false;
    std::string linked;
    // The order matters: the new bytes must be complete and closed before NAME is touched, and
    // Link_Previous_Version refuses when NAME exists but is not a regular file.
    if (Finish_Temporary_File() && Link_Previous_Version(linked)) {
        if (Replace()) {
            Keep_Backup(linked);
            mCommitted = true;
            return true;
        }
        // The rename failed, so NAME still holds the old version; only the second name is dropped,
        // which leaves NAME.bak as it was.
        if (!linked.empty())
            std::remove(linked.c_str());
    }
    // On the success path Finish_Temporary_File has already reset mFile; this covers a failure
    // inside it or later.
    mFile.reset();
    std::remove(mTemporaryPath.c_str());
    return false;
}

bool SafeFileWriter::Finish_Temporary_File()
{
    if (mFile->Has_Error()) {
        // Restores the write's own error number so that Fail reports it rather than whatever errno
        // holds now.
        errno = mFile->Get_Write_Error_Number();
        Fail("writing " + mTemporaryPath + " failed", true);
        return false;
    }
    if (mSync == Sync::Disk && !mFile->Sync()) {
        Fail("cannot force " + mTemporaryPath + " to the disk", true);
        return false;
    }
    if (!mFile->Close()) {
        Fail("cannot close " + mTemporaryPath, true);
        return false;
    }
    mFile.reset();
    return true;
}

bool SafeFileWriter::Link_Previous_Version(std::string& linked)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(mPath, error);
    // A status taken with an error code reports a file that cannot be checked like a missing one,
    // so in both cases there is nothing to keep.
    if (!fs::exists(status))
        return true;
    if (!fs::is_regular_file(status)) {
        Fail(mPath + " is there but is not a file: it is left as it is", false);
        return false;
    }
    if (mBackup == Backup::None)
        return true;
    // A second name for the old file costs nothing and never leaves NAME
    // missing; folders without hard links get a copy.
    linked = mPath + ".bak.tmp";
    // Clears a leftover from an interrupted commit, because creating the link fails when the
    // target already exists.
    fs::remove(linked, error);
    fs::create_hard_link(mPath, linked, error);
    // copy_file clears `error` on success, so the check below sees only a failed copy.
    if (error)
        fs::copy_file(mPath, linked, fs::copy_options::overwrite_existing, error);
    if (error) {
        // The new version may still go in; the backup then stays one older.
        Log::Get().Printf("SafeFileWriter: no backup of %s: %s\n", mPath.c_str(), error.message().c_str());
        fs::remove(linked, error);
        linked.clear();
    }
    return true;
}

bool SafeFileWriter::Replace()
{
    if (std::rename(mTemporaryPath.c_str(), mPath.c_str()) != 0) {
        Fail("cannot rename " + mTemporaryPath + " to " + mPath, true);
        return false;
    }
    // The rename itself lives in the folder.
    if (mSync == Sync::Disk)
        Platform::Sync_Folder(std::filesystem::path(mPath).parent_path().string() + "/");
    return true;
}

void SafeFileWriter::Keep_Backup(const std::string& linked)
{
    if (linked.empty())
        return;
    const std::string backup = mPath + ".bak";
    // On failure the old NAME.bak stays, and the set-aside name is removed so it does not linger.
    if (std::rename(linked.c_str(), backup.c_str()) != 0) {
        Log::Get().Printf("SafeFileWriter: the backup %s stays as it was: %s\n", backup.c_str(), std::strerror(errno));
        std::remove(linked.c_str());
    }
}

bool SafeFileWriter::Write(const std::string& name, int directory, std::span<const uint8_t> bytes)
{
    // Succeeds only when every byte was written: with an element size of 1 the returned count must
    // equal bytes.size().
    return Write(name, directory,
                 [bytes](File& file) { return file.Write(bytes.data(), 1, bytes.size()) == bytes.size(); });
}

bool SafeFileWriter::Write(const std::string& name, int directory, const std::function<bool(File&)>& produce,
                           Backup backup, Sync sync, std::string* error)
{
    SafeFileWriter writer(name, directory, backup, sync);
    // When construction failed, `produce` is not called; Commit then returns false and the error
    // holds the constructor's message.
    if (File* file = writer.Get_File(); file && !produce(*file))
        writer.Abandon("the content could not be written");
    const bool written = writer.Commit();
    if (error)
        *error = writer.Get_Error();
    return written;
}

/*
 * Tests writing a file through a temporary beside it, so that the target is replaced only on a
 * successful commit and its previous content is kept as a .bak copy. The fixture gives each test
 * its own folder and target path. Save writes a whole buffer in one call, while other tests drive
 * a SafeFileWriter by hand through Get_File and Commit, or pass a producer callback that can give
 * up. Failures are forced with a real file-size limit, a folder where the target should be, and a
 * missing parent folder. Each test then checks the old file, the backup, that no .tmp is left
 * behind and, where shown, the log.
 */
#include "engine/core/file/SafeFileWriter.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

namespace {

// A file that cannot be opened reads as an empty string, which the check before the commit below
// relies on.
std::string Content(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::span<const uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

class SafeFileWriterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        folder = TestHome::Make_Folder("safe");
        path = folder + "users.dat";
    }

    bool Save(std::string_view text) { return SafeFileWriter::Write(path, ABSOLUTE_DIRECTORY, Bytes(text)); }

    // Nothing half-written is ever left beside the file.
    void Expect_No_Temporary() { EXPECT_FALSE(std::filesystem::exists(path + ".tmp")); }

    std::string folder;
    std::string path;
};

} // namespace

TEST_F(SafeFileWriterTest, ReplacesTheFileAndKeepsThePreviousOne)
{
    ASSERT_TRUE(Save("first"));
    EXPECT_EQ(Content(path), "first");
    EXPECT_FALSE(std::filesystem::exists(path + ".bak")) << "nothing to back up yet";

    ASSERT_TRUE(Save("second"));
    ASSERT_TRUE(Save("third"));
    EXPECT_EQ(Content(path), "third");
    EXPECT_EQ(Content(path + ".bak"), "second");
    Expect_No_Temporary();
}

TEST_F(SafeFileWriterTest, WritesThroughAFileInPieces)
{
    ASSERT_TRUE(Save("old"));
    {
        // This writer targets users.dat in the saved-data directory, which the checks read at
        // TestHome::Path(); Save above wrote to the fixture's own path instead.
        SafeFileWriter writer("users.dat", SAVED_DATA_DIRECTORY);
        File* file = writer.Get_File();
        ASSERT_NE(file, nullptr);
        file->Puts(std::string("line 1\n"));
        file->Printf("line %d\n", 2);
        EXPECT_EQ(Content(TestHome::Path() + "users.dat"), "") << "nothing visible before the commit";
        // Commit happens inside the scope, so the check after it also shows that destroying a
        // committed writer keeps the result.
        ASSERT_TRUE(writer.Commit());
        EXPECT_TRUE(writer.Get_Error().empty());
    }
    EXPECT_EQ(Content(TestHome::Path() + "users.dat"), "line 1\nline 2\n");
}

TEST_F(SafeFileWriterTest, AFailedWriteLeavesTheOldFileAndItsBackup)
{
    ASSERT_TRUE(Save("the progress before"));
    ASSERT_TRUE(Save("the player's progress"));

    // The disk "fills up" after 4 KiB: the write fails for real.
    std::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ is ignored just above, so a write past the limit fails with an error instead of
    // ending the process; the current limit is saved first so it can be put back.
    rlimit old_limit{};
    getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit small = old_limit;
    // A 4096-byte cap is far below the 100000 bytes both saves try to write, so each of them hits
    // the limit partway.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    // The limit is restored right after both saves, before any expectation runs, so later writes
    // in the test run are not cut short.
    bool saved_whole = Save(std::string(100000, 'x'));
    bool saved_in_pieces;
    {
        // Puts reports nothing: the commit has to notice on its own.
        SafeFileWriter writer(path, ABSOLUTE_DIRECTORY);
        // The loop also stops if Get_File returns null.
        for (int piece = 0; piece < 100 && writer.Get_File(); ++piece)
            writer.Get_File()->Puts(std::string(1000, 'x'));
        saved_in_pieces = writer.Commit();
    }
    setrlimit(RLIMIT_FSIZE, &old_limit);

    EXPECT_FALSE(saved_whole);
    EXPECT_FALSE(saved_in_pieces);
    EXPECT_EQ(Content(path), "the player's progress");
    EXPECT_EQ(Content(path + ".bak"), "the progress before");
    Expect_No_Temporary();
}

// A folder where the file should be cannot be replaced: the save fails
// before the backup is touched, so the only good copy is still there.
TEST_F(SafeFileWriterTest, WhatCannotBeReplacedLeavesTheBackupAlone)
{
    ASSERT_TRUE(Save("the only good copy"));
    ASSERT_TRUE(Save("soon gone"));
    // At this point the backup holds the first content and the target holds the second; the target
    // is then turned into a folder.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);

    EXPECT_FALSE(Save("new"));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(Content(path + ".bak"), "the only good copy");
    // No intermediate copy of the backup is left beside it either.
    EXPECT_FALSE(std::filesystem::exists(path + ".bak.tmp"));
    Expect_No_Temporary();
    EXPECT_NE(TestHome::Read_Log().find("SafeFileWriter: " + path + " is there but is not a file"), std::string::npos);
}

TEST_F(SafeFileWriterTest, AProducerThatGivesUpLeavesTheOldFile)
{
    ASSERT_TRUE(Save("kept"));
    // The producer writes part of the content and returns false, which abandons the save.
    bool saved = SafeFileWriter::Write(path, ABSOLUTE_DIRECTORY, [](File& file) {
        file.Puts(std::string("half"));
        return false;
    });
    EXPECT_FALSE(saved);
    EXPECT_EQ(Content(path), "kept");
    Expect_No_Temporary();

    // Dropped without a commit: the same.
    {
        // This writer is destroyed at the end of the block without Commit, so what it wrote is
        // discarded.
        SafeFileWriter writer(path, ABSOLUTE_DIRECTORY);
        ASSERT_NE(writer.Get_File(), nullptr);
        writer.Get_File()->Puts(std::string("abandoned"));
    }
    EXPECT_EQ(Content(path), "kept");
    Expect_No_Temporary();
}

TEST_F(SafeFileWriterTest, AMissingFolderFailsAndIsLogged)
{
    const std::string nowhere = folder + "no-such-folder/users.dat";
    // The parent folder does not exist, so the temporary cannot be created and Get_File is null
    // from the start.
    SafeFileWriter writer(nowhere, ABSOLUTE_DIRECTORY);
    EXPECT_EQ(writer.Get_File(), nullptr);
    EXPECT_FALSE(writer.Commit());
    // The error names the temporary path rather than the target, since that is the file the writer
    // tried to create.
    EXPECT_NE(writer.Get_Error().find("cannot create " + nowhere + ".tmp"), std::string::npos) << writer.Get_Error();
    EXPECT_NE(TestHome::Read_Log().find("SafeFileWriter: cannot create " + nowhere + ".tmp"), std::string::npos);
    EXPECT_FALSE(SafeFileWriter::Write(nowhere, ABSOLUTE_DIRECTORY, Bytes("x")));
}

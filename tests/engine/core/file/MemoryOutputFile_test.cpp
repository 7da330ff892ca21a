/*
 * Checks that bytes written to the memory output file come back through a FileMem copy, and that
 * the file itself gives nothing to read.
 */
#include "engine/core/file/FileMem.h"
#include "engine/core/file/MemoryOutputFile.h"

#include <gtest/gtest.h>

TEST(MemoryOutputFileTest, WhatIsWrittenReadsBack)
{
    MemoryOutputFile file;
    const uint32_t numbers[2] = {1, 0xA0B0C0D0};
    EXPECT_EQ(file.Write(numbers, sizeof numbers[0], 2), 2u);
    EXPECT_EQ(file.Putc('!'), '!');
    file.Puts(std::string("ok"));
    // Two 4-byte numbers, '!' and "ok" make 8 + 1 + 2 = 11 bytes.
    EXPECT_EQ(file.Get_Size(), 11);

    std::unique_ptr<FileMem> copy = file.Load_To_Memory();
    ASSERT_NE(copy, nullptr);
    uint32_t read[2] = {};
    EXPECT_EQ(copy->Read(read, sizeof read[0], 2), 2u);
    EXPECT_EQ(read[1], 0xA0B0C0D0u);
    char rest[4] = {};
    EXPECT_EQ(copy->Read(rest, 1, 3), 3u);
    EXPECT_STREQ(rest, "!ok");

    // Write-only: nothing to read from the file itself.
    EXPECT_EQ(file.Read(read, 1, 1), 0u);
    EXPECT_EQ(file.Getc(), -1);
}

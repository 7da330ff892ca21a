#pragma once

#include "engine/core/archive/Archive.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class File;

// An archive that stores into a file. Values collect in a block buffer that
// goes out compressed each time it is full and more comes (see
// ArchiveBlock.h); Finish writes the last, partial block.
class ArchiveWriter final : public Archive
{
public:
    // The caller opens `file` for binary writing and closes it after the
    // writer is gone.
    explicit ArchiveWriter(File& file);
    // Finishes, if the owner did not; a failure is only logged then.
    ~ArchiveWriter() override;

    // Writes the last partial block. False when any block of the archive
    // could not be written whole (a full disk): the file is then not a
    // complete save. Throws Nimbo::Exception "Compression error" when zlib
    // fails. Values stored after a Finish start a new block.
    bool Finish();

private:
    void Transfer(uint32_t& value) override;
    void Transfer(uint16_t& value) override;
    void Transfer(uint8_t& value) override;
    void Transfer(double& value) override;
    void Transfer(float& value) override;
    void Transfer(int32_t& value) override;
    void Transfer(char16_t& value) override;
    void Transfer(int16_t& value) override;
    void Transfer(int8_t& value) override;
    void Transfer(bool& value) override;

    template <class T>
    void Write_Value(T value);
    void Write_Bytes(const uint8_t* bytes, size_t count);
    void Write_Block();

    File& mFile;
    std::vector<uint8_t> mBlock;  // the raw bytes not yet written
    std::vector<uint8_t> mPacked; // compression output
    bool mFailed = false;
};

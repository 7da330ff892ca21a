// Feeds arbitrary bytes to the resource pack reader as a pack file on disk,
// then opens and reads every entry it lists. A damaged pack must end in
// Nimbo::Exception; anything else (a crash, an out-of-bounds read, a huge
// allocation) is a bug in the reader. The pack is read directly rather than
// registered with S_System, so no state builds up from one input to the next.

#include "engine/core/Exception.h"
#include "engine/core/file/File.h"
#include "engine/core/file/FileMem.h"
#include "engine/core/file/FilePack.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

void Read_Everything(File& file)
{
    std::vector<uint8_t> bytes(static_cast<size_t>(file.Get_Size()) + 1);
    file.Read(bytes.data(), 1, bytes.size());
    file.Seek(0, 0);
    char line[64];
    while (file.Gets(line, sizeof line)) {
    }
    file.Seek(-3, 2);
    char16_t wide[16];
    file.Gets(wide, 16);
    file.Load_To_Memory();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = Get_Path("fuzz-pack.bin", SAVED_DATA_DIRECTORY);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    try {
        std::unique_ptr<FilePack> pack = FilePack::Load(path, ABSOLUTE_DIRECTORY);
        if (!pack)
            return 0;
        for (const auto& [name, entry] : pack->Get_Entries()) {
            try {
                if (std::unique_ptr<File> opened = pack->Open(name, "rb"))
                    Read_Everything(*opened);
            } catch (const Nimbo::Exception&) {
            }
        }
    } catch (const Nimbo::Exception&) {
    }
    return 0;
}

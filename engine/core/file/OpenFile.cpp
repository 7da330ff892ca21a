#include "engine/core/System.h"
#include "engine/core/file/File.h"
#include "engine/core/file/FileFILE.h"
#include "engine/core/file/FilePack.h"

#include <filesystem>
#include <system_error>

namespace {

// The C-library mode without 't': text and binary are the same on this
// system, and not every C library accepts the letter.
std::string Binary_Mode(const char* mode)
{
    std::string binary;
    for (; *mode; ++mode)
        if (*mode != 't')
            binary += *mode;
    return binary;
}

std::unique_ptr<File> Open_Loose(const std::string& path, const char* mode)
{
    // A folder opens as a stream on this system but is not a file: its
    // "size" is nonsense and reading it fails.
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return nullptr;
    std::FILE* handle = std::fopen(path.c_str(), Binary_Mode(mode).c_str());
    return handle ? std::make_unique<FileFILE>(handle) : nullptr;
}

} // namespace

std::unique_ptr<File> Open_File(const std::string& name, const char* mode, int directory)
{
    if (std::unique_ptr<File> file = Open_Loose(Get_Path(name, directory), mode))
        return file;
    if (directory != RESOURCES_DIRECTORY)
        return nullptr;
    S_System* system = S_System::Get_Instance();
    if (!system)
        return nullptr;
    // Ascending pack name: the first pack holding the entry gives it.
    for (const auto& [pack_name, pack] : system->Get_Packs())
        if (std::unique_ptr<File> file = pack->Open(name, mode))
            return file;
    return nullptr;
}

#include "engine/core/Exception.h"
#include "engine/core/file/File.h"
#include "engine/platform/os/Os.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

std::string Get_Directory(int directory)
{
    // Asked afresh each time: the platform's answer is cheap and follows the
    // --home and --data options (and the tests' private folders).
    std::string path;
    try {
        path = Platform::Get_Directory_Path(directory);
    } catch (const std::invalid_argument& unknown) {
        throw Nimbo::Exception(unknown.what());
    }
    if (directory == SAVED_DATA_DIRECTORY || directory == LOGS_DIRECTORY) {
        std::error_code error;
        if (!std::filesystem::is_directory(path, error))
            throw Nimbo::Exception("Cannot create the common application saved data directory properties");
    }
    return path;
}

std::string Get_Path(const std::string& name, int directory)
{
    return Get_Directory(directory) + name;
}

/*
 * Renames a file to the first free name among base, base.2 up to base.1000, and logs the outcome.
 * It returns the new path, or "" when no name was free or the rename failed; in both cases the
 * file stays where it was.
 */
#include "engine/core/file/AsideFile.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <system_error>

namespace {

// Far more files than anyone keeps; past it the folder is not worth filling.
constexpr int kMaxNumber = 1000;

std::string Free_Name(const std::string& base)
{
    std::error_code error;
    // symlink_status looks at a link itself, so a dangling symlink still counts as a taken name.
    if (!std::filesystem::exists(std::filesystem::symlink_status(base, error)))
        return base;
    // The count runs from 2, so with "PATH.corrupt" taken, the next try is "PATH.corrupt.2".
    for (int number = 2; number <= kMaxNumber; ++number) {
        const std::string name = base + "." + std::to_string(number);
        if (!std::filesystem::exists(std::filesystem::symlink_status(name, error)))
            return name;
    }
    return "";
}

} // namespace

std::string Move_Aside(const std::string& path, const std::string& suffix)
{
    const std::string aside = Free_Name(path + suffix);
    if (aside.empty()) {
        Log::Get().Printf("Move_Aside: %s stays: %d files named %s are there already\n", path.c_str(), kMaxNumber,
                          (path + suffix).c_str());
        return "";
    }
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        Log::Get().Printf("Move_Aside: %s cannot be moved to %s: %s\n", path.c_str(), aside.c_str(),
                          error.message().c_str());
        return "";
    }
    Log::Get().Printf("Move_Aside: %s kept as %s\n", path.c_str(), aside.c_str());
    return aside;
}

/*
 * Decides where each kind of game file lives. Two process-wide settings, the home override and the
 * data folder, are made absolute when they are set. Get_Directory_Path then picks the override,
 * the XDG folders or the executable's folder for each DirectoryID, and creates the writable
 * folders on the way.
 */
#include "engine/platform/os/Os.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

struct FolderSettings
{
    std::string home; // empty: XDG folders
    std::string data; // empty: beside the executable
};

FolderSettings& Settings()
{
    static FolderSettings settings;
    return settings;
}

std::string With_Slash(std::string path)
{
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string User_Home()
{
    std::string home = Environment("HOME");
    return home.empty() ? "/tmp/" : With_Slash(home);
}

// Creates every missing folder of `path` (which ends in '/').
void Make_Folders(const std::string& path, mode_t mode)
{
    // Starting at 1 skips the root slash; for "/home/a/x/" it calls mkdir on "/home", "/home/a"
    // and "/home/a/x". A folder that already exists simply stays as it is.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), mode);
}

std::string Xdg_Data_Home()
{
    std::string data = Environment("XDG_DATA_HOME");
    // A relative value is ignored, as the XDG rules require, and the default ~/.local/share is
    // used.
    if (data.empty() || data[0] != '/')
        data = User_Home() + ".local/share";
    return With_Slash(data);
}

// Reads XDG_DOCUMENTS_DIR / XDG_PICTURES_DIR from user-dirs.dirs, where the
// desktop records the (possibly translated) names of those folders.
std::string Xdg_User_Dir(const std::string& key, const std::string& fallback)
{
    std::string config = Environment("XDG_CONFIG_HOME");
    if (config.empty() || config[0] != '/')
        config = User_Home() + ".config";
    std::ifstream file(With_Slash(config) + "user-dirs.dirs");
    std::string line;
    const std::string prefix = key + "=\"";
    while (std::getline(file, line)) {
        // Only lines of the form KEY="value" count; a line such as XDG_PICTURES_DIR="$HOME/Bilder"
        // gives the home folder plus "Bilder/".
        if (line.rfind(prefix, 0) != 0 || line.back() != '"')
            continue;
        std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        if (value.rfind("$HOME/", 0) == 0)
            value = User_Home() + value.substr(6);
        if (!value.empty() && value[0] == '/')
            return With_Slash(value);
    }
    // Also reached when the file is missing or has no usable entry.
    return User_Home() + fallback;
}

std::string Saved_Data_Directory()
{
    const std::string& home = Settings().home;
    // With an override, saved data sits directly in it, without the farhops folder.
    return home.empty() ? Xdg_Data_Home() + "farhops/" : home;
}

// Later folder changes of the process must not move the game's files.
std::string Absolute(const std::string& path)
{
    if (path.empty() || path[0] == '/')
        return With_Slash(path);
    // getcwd with a null buffer allocates it, hence the free below; if it fails, the path stays
    // relative.
    char* cwd = getcwd(nullptr, 0);
    std::string absolute = cwd ? With_Slash(cwd) + path : path;
    std::free(cwd);
    return With_Slash(absolute);
}

} // namespace

void Set_Home_Override(const std::string& home)
{
    Settings().home = Absolute(home);
}

void Set_Data_Directory(const std::string& data)
{
    Settings().data = Absolute(data);
}

std::string Get_Executable_Directory()
{
    std::string path(4096, '\0');
    // readlink does not end the text with a null, so the length it returns sets the size; the
    // result keeps the final slash.
    ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        return "./";
    path.resize(static_cast<size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

std::string Get_Lock_Directory()
{
    std::string runtime = Environment("XDG_RUNTIME_DIR");
    // The runtime folder is used only without a home override; with one, the lock stays with the
    // saved data.
    if (Settings().home.empty() && !runtime.empty() && runtime[0] == '/')
        return With_Slash(runtime);
    return Get_Directory_Path(SAVED_DATA_DIRECTORY);
}

std::string Get_Directory_Path(int id)
{
    std::string path;
    switch (id) {
    case ABSOLUTE_DIRECTORY:
        return "";
    case LOGS_DIRECTORY:
    case SAVED_DATA_DIRECTORY:
        // Logs share the saved-data folder, which mode 0700 keeps private to the user.
        path = Saved_Data_Directory();
        Make_Folders(path, 0700);
        return path;
    case RESOURCES_DIRECTORY:
        return Settings().data.empty() ? Get_Executable_Directory() + "data/" : Settings().data;
    case USER_REACHABLE_DIRECTORY:
        path = Settings().home.empty() ? Xdg_User_Dir("XDG_DOCUMENTS_DIR", "Documents/") : Settings().home + "Documents/";
        Make_Folders(path, 0755);
        return path;
    case USER_IMAGES_DIRECTORY:
        path = Settings().home.empty() ? Xdg_User_Dir("XDG_PICTURES_DIR", "Pictures/") : Settings().home + "Pictures/";
        Make_Folders(path, 0755);
        return path;
    default:
        throw std::invalid_argument("Directory requested not recognised");
    }
}

} // namespace Platform

/*
 * Holds the test home path in a function-local static that Install fills from mkdtemp and hands to
 * the platform as its home override. Path, Read_Log and Make_Folder build on that path, so Install
 * must run first.
 */
#include "support/TestHome.h"
#include "engine/platform/Platform.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace TestHome {
namespace {

std::string& Folder()
{
    static std::string folder;
    return folder;
}

} // namespace

void Install()
{
    // mkdtemp rewrites the trailing XXXXXX in place, which is why the pattern is a mutable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "farhops-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a test home folder");
    Folder() = pattern + "/";
    Platform::Set_Home_Override(Folder());
}

const std::string& Path()
{
    return Folder();
}

std::string Read_Log()
{
    std::ifstream file(Folder() + "system.log");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Make_Folder(const std::string& name)
{
    std::string folder = Folder() + name + "/";
    // Removes anything left by an earlier folder of the same name, so each call starts empty.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace TestHome

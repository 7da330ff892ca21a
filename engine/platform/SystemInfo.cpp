/*
 * Answers questions about the user and the machine: the login name, the kernel version, the
 * language code, the desktop's display mode and video memory. The name and the version are worked
 * out once, on the first call, and kept in function-local statics. The others read the environment
 * or SDL on each call, and the display mode starts SDL's video through Ensure_Video when needed.
 */
#include "engine/core/Log.h"
#include "engine/core/TextConversion.h"
#include "engine/platform/Platform.h"
#include "engine/platform/os/SdlVideo.h"

#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

namespace Platform {
namespace {

std::u16string Read_User_Name()
{
    // getpwuid_r stores the entry's strings in this buffer and fails when they do not fit, which
    // lands in the error branch below.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // found stays null when no entry exists for the uid; both that and a failed call give an empty
    // name.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name) {
        Log::Get().Print("Cannot retrieve user name \n");
        return u"";
    }
    std::u16string name = Utf8_To_Utf16(found->pw_name);
    // The name has always been kept to 63 characters.
    return name.substr(0, 63);
}

// Reads the leading number of `text` from `pos`, moving past it and one
// separator; 0 when there is none.
unsigned Next_Number(const std::string& text, size_t& pos)
{
    unsigned value = 0;
    // On failure from_chars returns `end` equal to the start, so pos does not move. Example: in
    // "6.1.0-18", from pos 0 it reads 6, pos lands on '.', and the step below skips it.
    auto [end, error] = std::from_chars(text.data() + pos, text.data() + text.size(), value);
    pos = static_cast<size_t>(end - text.data());
    if (error != std::errc())
        return 0;
    if (pos < text.size())
        ++pos;
    return value;
}

} // namespace

std::u16string Get_User_Name()
{
    static const std::u16string name = Read_User_Name();
    return name;
}

std::string Get_OS_Version()
{
    static const std::string version = [] {
        utsname system{};
        if (uname(&system) != 0)
            return std::string("0.0 - build 0");
        // A kernel release reads "6.1.0-18-amd64": major, minor, patch.
        std::string release = system.release;
        // Traced on "6.1.0-18-amd64": 6, then 1, then 0 (the '-' after it is skipped), giving "6.1
        // - build 0"; a release such as "6.1" gets 0 for the missing field.
        size_t pos = 0;
        unsigned major = Next_Number(release, pos);
        unsigned minor = Next_Number(release, pos);
        unsigned build = Next_Number(release, pos);
        char text[64];
        std::snprintf(text, sizeof text, "%u.%u - build %d", major, minor, static_cast<int>(build));
        return std::string(text);
    }();
    return version;
}

std::string Get_OS_Language_Code()
{
    // The same precedence as the C library's message catalogues.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        std::string locale = value;
        // Only the language part is kept: "de_DE.UTF-8" gives "de".
        std::string code = locale.substr(0, locale.find_first_of("_.@"));
        if (code == "C" || code == "POSIX")
            return "en";
        return code;
    }
    return "en";
}

void Get_Desktop_Mode(int* width, int* height, int* bpp, int* refresh)
{
    SDL_DisplayMode mode{};
    // Without video or a readable mode for display 0, every requested value is 0; null pointers
    // are skipped.
    bool known = Ensure_Video() && SDL_GetDesktopDisplayMode(0, &mode) == 0;
    if (width)
        *width = known ? mode.w : 0;
    if (height)
        *height = known ? mode.h : 0;
    if (bpp)
        *bpp = known ? static_cast<int>(SDL_BITSPERPIXEL(mode.format)) : 0;
    if (refresh)
        *refresh = known ? mode.refresh_rate : 0;
}

int Get_Video_Memory()
{
    // Neither SDL nor Mesa reports it portably.
    return -1;
}

} // namespace Platform

/*
 * Parses pack-rules text into an ordered list of glob and mode pairs and chooses each file's mode.
 * Rules are tried from last to first, so the last match wins. Only when no rule matches does the
 * default by extension, folder and size apply. Globs are matched by a recursive matcher over C
 * strings.
 */
#include "PackRules.h"
#include "engine/core/Exception.h"

#include <sstream>

namespace {

// 256 KiB: an Ogg larger than this is streamed even outside a music folder.
constexpr uint64_t kStreamedMusicSize = 256 * 1024;

// '*' and '?' stay within one folder name; "**" crosses folders.
bool Glob_Matches(const char* glob, const char* text)
{
    // Walks the pattern and the text together; each wildcard tries every split by recursing on the
    // rest of the pattern.
    for (; *glob; ++glob, ++text) {
        if (glob[0] == '*' && glob[1] == '*') {
            // "**/" also matches no folder at all.
            if (glob[2] == '/' && Glob_Matches(glob + 3, text))
                return true;
            for (const char* rest = text;; ++rest) {
                if (Glob_Matches(glob + 2, rest))
                    return true;
                if (!*rest)
                    return false;
            }
        }
        if (*glob == '*') {
            for (const char* rest = text;; ++rest) {
                if (Glob_Matches(glob + 1, rest))
                    return true;
                // A single '*' stops at '/', so "*.xml" cannot match "tables/levels.xml".
                if (!*rest || *rest == '/')
                    return false;
            }
        }
        // '?' takes any one character except '/'; every other pattern character must equal the
        // text exactly, case included.
        if (!*text || (*glob == '?' ? *text == '/' : *glob != *text))
            return false;
    }
    // Once the pattern is used up, it matches only if the text is used up too.
    return !*text;
}

std::string Lower_Extension(const std::string& path)
{
    size_t dot = path.rfind('.');
    // A dot inside a folder name, as in "a.b/c", means no extension. Otherwise the dot is kept,
    // giving for example ".ogg".
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return "";
    std::string extension = path.substr(dot);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

bool Is_In_Music_Folder(const std::string& path)
{
    // The prefix test catches a top-level music folder; the find catches a nested one.
    return path.rfind("music/", 0) == 0 || path.find("/music/") != std::string::npos;
}

bool Parse_Mode(const std::string& word, PackMode& mode)
{
    if (word == "0" || word == "compressed")
        mode = PACK_COMPRESSED;
    else if (word == "1" || word == "stored")
        mode = PACK_IN_MEMORY;
    else if (word == "2" || word == "streamed")
        mode = PACK_STREAMED;
    else
        return false;
    return true;
}

} // namespace

PackRules PackRules::Parse(const std::string& text)
{
    PackRules rules;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Everything from '#' on is dropped; a blank or comment-only line then has no glob and is
        // skipped.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string glob, mode_word, extra;
        if (!(words >> glob))
            continue;
        PackMode mode;
        // A rule needs exactly two words. A missing mode, an extra word or an unknown mode throws
        // with the 1-based line number.
        if (!(words >> mode_word) || (words >> extra) || !Parse_Mode(mode_word, mode))
            throw Nimbo::Exception("pack-rules.txt:" + std::to_string(number) +
                                   ": expected GLOB and a mode (0/compressed, 1/stored, 2/streamed)");
        rules.mRules.push_back({glob, mode});
    }
    return rules;
}

PackMode PackRules::Mode_For(const std::string& path, uint64_t size) const
{
    for (auto rule = mRules.rbegin(); rule != mRules.rend(); ++rule) {
        bool whole_path = rule->glob.find('/') != std::string::npos;
        // A glob without '/' sees only the file name, so "tables/notes.xml" becomes "notes.xml".
        // For a path with no '/', rfind gives npos, and npos + 1 wraps to 0, so the whole path is
        // used.
        std::string subject = whole_path ? path : path.substr(path.rfind('/') + 1);
        if (Glob_Matches(rule->glob.c_str(), subject.c_str()))
            return rule->mode;
    }
    const std::string extension = Lower_Extension(path);
    // The size is consulted only for Ogg files that no rule matched.
    if (extension == ".ogg")
        return Is_In_Music_Folder(path) || size > kStreamedMusicSize ? PACK_STREAMED : PACK_IN_MEMORY;
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg")
        return PACK_IN_MEMORY;
    return PACK_COMPRESSED;
}

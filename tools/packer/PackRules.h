#pragma once

#include "engine/core/file/FilePack.h"

#include <cstdint>
#include <string>
#include <vector>

// How the packer stores each file of the game data.
//
// By default: Ogg Vorbis music is streamed in place (mode 2) when it lies in
// a folder named "music" or is larger than 256 KiB, so it is never copied
// into memory whole; other Ogg files and PNG/JPEG images are already
// compressed and are stored (mode 1); everything else is compressed (mode 0).
//
// The data folder's "pack-rules.txt" may override this, one rule a line:
//     GLOB MODE        # MODE: 0 or compressed, 1 or stored, 2 or streamed
// '#' starts a comment. In a glob '*' and '?' match within one folder name
// and '**' matches across folders; a glob without '/' is matched against the
// file name only, one with '/' against the whole path relative to the data
// folder. When several rules match a file, the last one wins.
class PackRules
{
public:
    // The rules of `text`; throws Nimbo::Exception "pack-rules.txt:LINE: ..."
    // for a line that is not a rule.
    static PackRules Parse(const std::string& text);

    PackMode Mode_For(const std::string& path, uint64_t size) const;

private:
    struct Rule
    {
        std::string glob;
        PackMode mode;
    };

    std::vector<Rule> mRules;
};

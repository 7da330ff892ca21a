#pragma once

#include "tools/preview/DataTree.h"

#include <map>
#include <string>
#include <vector>

// The resource list (resources.xml) read with the game's rules: groups,
// Load, namespaces with their name and directory prefixes, atlases, the
// resource kinds, and the TagMask / Language filters. Nothing is loaded;
// every declaration that passes the filters is kept in document order,
// with the problems a game start would die of (or silently suffer from)
// listed as readable messages.
struct ResourceList
{
    enum class Kind
    {
        FileName,
        Surface,
        Sample,
        FontTT,
        CachedFontTT,
        AnimationCollection,
    };

    struct AtlasInfo
    {
        int width = 0;
        int height = 0;
        bool alpha = true;
        int mipmap_levels = 0;
        bool compressed = false;
        int filter = 1;
        std::string group;
    };

    struct Declaration
    {
        Kind kind = Kind::FileName;
        std::string id;    // full id: namespace prefix + Name
        std::string path;  // group, namespace and atlas directories + File
        std::string group;
        int atlas = -1;    // index into atlases for surfaces and cached fonts
        bool additive = false;
        bool centered = false;
        bool no_clip = false;
        int x = 0, y = 0;
        bool streamed = false;
        std::string font_face; // CachedFontTT: the FontTT id
    };

    struct Group
    {
        std::string name;
        std::vector<std::string> loads;
    };

    std::vector<Declaration> declarations;
    std::vector<AtlasInfo> atlases;
    std::vector<Group> groups;
    // Ids declared more than once (after filtering), in order of the second declaration.
    std::vector<std::string> duplicates;
    // Schema errors: the game would stop with these.
    std::vector<std::string> errors;

    // The first declaration of an id (the one the game's index keeps), or null.
    const Declaration* Find(const std::string& id) const;
    const Group* Find_Group(const std::string& name) const;

    // `tags`: the build's tags; `language`: the active language, empty for none.
    static ResourceList Read(const DataTree::Element& root, const std::vector<std::string>& tags,
                             const std::string& language);

    // Appends a declaration; a second one of an id is kept but listed as duplicate.
    void Add(Declaration declaration);

private:
    std::map<std::string, size_t> mIndex;
};

const char* Kind_Name(ResourceList::Kind kind);

// The comma list of an attribute, items trimmed.
std::vector<std::string> Split_List(const std::string& text);

// build.cfg: the build's tags and the languages of its list; empty when absent.
struct BuildInfo
{
    bool found = false;
    std::vector<std::string> tags;
    std::vector<std::string> languages;
    int stage_count = 9;
};
BuildInfo Read_Build_Info(const std::string& data_dir);

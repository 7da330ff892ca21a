/*
 * Reads resources.xml, already parsed into an Element tree, into a ResourceList, and reads
 * build.cfg. ResourceList::Read walks the Group elements under Resources, and a local Reader
 * holding the tags and language recurses through group content, namespaces and atlases, growing an
 * id prefix ("ns.") and a directory prefix ("dir/") along the way. Every declaration passes
 * through Reader::Add, which flags a missing Name, and then ResourceList::Add, which indexes the
 * first declaration of each id and lists later ones as duplicates. Schema problems are collected
 * in `errors` and reading carries on.
 */
#include "tools/preview/ResourceList.h"

using DataTree::Element;
using DataTree::Same_Name;

// "?" is returned for a value outside the enumerators, such as a cast integer.
const char* Kind_Name(ResourceList::Kind kind)
{
    switch (kind) {
    case ResourceList::Kind::FileName: return "Filename";
    case ResourceList::Kind::Surface: return "Surface";
    case ResourceList::Kind::Sample: return "Sample";
    case ResourceList::Kind::FontTT: return "FontTT";
    case ResourceList::Kind::CachedFontTT: return "CachedFontTT";
    case ResourceList::Kind::AnimationCollection: return "AnimationCollection";
    }
    return "?";
}

// There is always at least one item: "" gives one empty item, and "a,,b " gives "a", "" and "b".
// Callers drop empty items where they matter.
std::vector<std::string> Split_List(const std::string& text)
{
    std::vector<std::string> items;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t first = item.find_first_not_of(" \t\r\n");
        size_t last = item.find_last_not_of(" \t\r\n");
        // An item made only of whitespace becomes an empty string.
        items.push_back(first == std::string::npos ? std::string() : item.substr(first, last - first + 1));
        if (comma == std::string::npos)
            return items;
        start = comma + 1;
    }
}

// The index holds only the first declaration of each id, so later duplicates are never returned.
// The pointer refers into `declarations` and may be invalidated by a later Add, since the vector
// can reallocate.
const ResourceList::Declaration* ResourceList::Find(const std::string& id) const
{
    auto found = mIndex.find(id);
    return found == mIndex.end() ? nullptr : &declarations[found->second];
}

// Searches from the back so that the last group of a name is returned.
const ResourceList::Group* ResourceList::Find_Group(const std::string& name) const
{
    // A later group of the same name replaces the earlier one.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group)
        if (group->name == name)
            return &*group;
    return nullptr;
}

// The index is checked before the push, so declarations.size() is the position the new entry will
// take.
void ResourceList::Add(Declaration declaration)
{
    if (mIndex.count(declaration.id))
        duplicates.push_back(declaration.id);
    else
        mIndex[declaration.id] = declarations.size();
    declarations.push_back(std::move(declaration));
}

namespace {

// Holds references to the list, tags and language passed to Read and is used only inside that
// call.
struct Reader
{
    ResourceList& list;
    const std::vector<std::string>& tags;
    const std::string& language;

    // Both filters must pass. A TagMask passes when any of its items matches any build tag,
    // ignoring case; a missing or empty TagMask passes. Language items are compared exactly:
    // Language="en,fr" passes with "fr", but any Language attribute, even an empty one, fails when
    // no language is active.
    bool Is_Enabled(const Element& element) const
    {
        if (const std::string* mask = element.Find("TagMask"); mask && !mask->empty()) {
            bool match = false;
            for (const std::string& item : Split_List(*mask))
                for (const std::string& tag : tags)
                    match = match || Same_Name(item, tag);
            if (!match)
                return false;
        }
        if (const std::string* languages = element.Find("Language")) {
            bool match = false;
            for (const std::string& item : Split_List(*languages))
                match = match || (!language.empty() && item == language);
            if (!match)
                return false;
        }
        return true;
    }

    // Adds the Directory attribute and a '/': prefix "gfx/" with Directory="ui" gives "gfx/ui/". A
    // missing or empty Directory keeps the prefix.
    static std::string With_Directory(const std::string& prefix, const Element& element)
    {
        const std::string* directory = element.Find("Directory");
        return directory && !directory->empty() ? prefix + *directory + "/" : prefix;
    }

    // Sorts each enabled child by element name, ignoring case. The id and path are filled before
    // the kind is known, and only the kinds that call Add use them. A Namespace passes on both its
    // name and its directory prefix. A Surface outside an Atlas is reported as an error and is not
    // declared.
    void Read_Group_Content(const Element& parent, const std::string& group, const std::string& names,
                            const std::string& directory)
    {
        for (const Element& element : parent.children) {
            if (!Is_Enabled(element))
                continue;
            ResourceList::Declaration d;
            d.id = names + element.Get("Name");
            d.path = directory + element.Get("File");
            d.group = group;
            if (Same_Name(element.name, "Load")) {
                // Relies on Read having pushed the current group before reading its content, so
                // groups.back() is this group.
                list.groups.back().loads.push_back(element.Get("Group"));
            } else if (Same_Name(element.name, "Namespace")) {
                Read_Group_Content(element, group, names + element.Get("Name") + ".", With_Directory(directory, element));
            } else if (Same_Name(element.name, "Filename")) {
                d.kind = ResourceList::Kind::FileName;
                Add(std::move(d));
            } else if (Same_Name(element.name, "AnimationCollection")) {
                d.kind = ResourceList::Kind::AnimationCollection;
                Add(std::move(d));
            } else if (Same_Name(element.name, "Sample")) {
                d.kind = ResourceList::Kind::Sample;
                d.streamed = element.Get_Bool("Streamed");
                Add(std::move(d));
            } else if (Same_Name(element.name, "FontTT")) {
                d.kind = ResourceList::Kind::FontTT;
                Add(std::move(d));
            } else if (Same_Name(element.name, "Atlas")) {
                Read_Atlas(element, group, names, directory);
            } else if (Same_Name(element.name, "Surface")) {
                Error("Surface Out of Atlas: " + d.id + " in group " + group);
            } else {
                Error("Unrecognized resource in resources file: <" + element.name + "> in group " + group);
            }
        }
    }

    // Alpha defaults to true only when absent. Filter maps POINT to 0 and TRILINEAR to 2; anything
    // else, including no Filter, maps to 1. The bool flags are checked separately because Get_Bool
    // quietly reads any value other than "true" as false. The atlas is pushed before its content
    // is read, so its index is size() - 1.
    void Read_Atlas(const Element& element, const std::string& group, const std::string& names,
                    const std::string& directory)
    {
        ResourceList::AtlasInfo atlas;
        atlas.width = element.Get_Int("Width");
        atlas.height = element.Get_Int("Height");
        atlas.alpha = element.Find("Alpha") ? element.Get_Bool("Alpha") : true;
        atlas.mipmap_levels = element.Get_Int("MipMapLevels");
        atlas.compressed = element.Get_Bool("Compressed");
        const std::string filter = element.Get("Filter");
        atlas.filter = Same_Name(filter, "POINT") ? 0 : Same_Name(filter, "TRILINEAR") ? 2 : 1;
        atlas.group = group;
        if (atlas.width <= 0 || atlas.height <= 0)
            Error("Atlas without a page size (Width, Height) in group " + group);
        for (const char* flag : {"Alpha", "Compressed"})
            if (const std::string* value = element.Find(flag); value && !Same_Name(*value, "true") && !Same_Name(*value, "false"))
                Error(std::string("Unrecognized bool value \"") + *value + "\" in Atlas@" + flag + " of group " + group);
        list.atlases.push_back(atlas);
        Read_Atlas_Content(element, static_cast<int>(list.atlases.size()) - 1, group, names,
                           With_Directory(directory, element));
    }

    // Inside an atlas only Namespace, Surface and CachedFontTT are accepted, and each declaration
    // records the atlas index. A CachedFontTT has no path of its own and names its FontTT by id in
    // font_face.
    void Read_Atlas_Content(const Element& parent, int atlas, const std::string& group, const std::string& names,
                            const std::string& directory)
    {
        for (const Element& element : parent.children) {
            if (!Is_Enabled(element))
                continue;
            ResourceList::Declaration d;
            d.id = names + element.Get("Name");
            d.path = directory + element.Get("File");
            d.group = group;
            d.atlas = atlas;
            if (Same_Name(element.name, "Namespace")) {
                Read_Atlas_Content(element, atlas, group, names + element.Get("Name") + ".",
                                   With_Directory(directory, element));
            } else if (Same_Name(element.name, "Surface")) {
                d.kind = ResourceList::Kind::Surface;
                d.additive = element.Get_Bool("Additive");
                d.no_clip = element.Get_Bool("NoClip");
                d.centered = element.Get_Bool("Centered");
                d.x = element.Get_Int("X");
                d.y = element.Get_Int("Y");
                Add(std::move(d));
            } else if (Same_Name(element.name, "CachedFontTT")) {
                d.kind = ResourceList::Kind::CachedFontTT;
                d.path.clear();
                d.font_face = element.Get("FontTT");
                Add(std::move(d));
            } else {
                Error("Unrecognized resource in resources file: <" + element.name + "> inside an Atlas of group " +
                      group);
            }
        }
    }

    // An id that is empty or ends with '.' (only a namespace prefix, e.g. "ui.") means the Name
    // was missing. The declaration is reported and still added.
    void Add(ResourceList::Declaration d)
    {
        if (d.id.empty() || d.id.back() == '.')
            Error("a " + std::string(Kind_Name(d.kind)) + " without a Name in group " + d.group);
        list.Add(std::move(d));
    }

    void Error(const std::string& message) { list.errors.push_back(message); }
};

} // namespace

// A root other than Resources gives one error and an empty list. Children other than Group are
// reported and skipped. A disabled group is left out entirely, including from `groups`. Each group
// is pushed before its content so that Load can add to it, and a group without a Name is reported
// but still read.
ResourceList ResourceList::Read(const Element& root, const std::vector<std::string>& tags, const std::string& language)
{
    ResourceList list;
    Reader reader{list, tags, language};
    if (!Same_Name(root.name, "Resources")) {
        reader.Error("Resource file corrupted: the root element is <" + root.name + ">, not <Resources>");
        return list;
    }
    for (const Element& group : root.children) {
        if (!Same_Name(group.name, "Group")) {
            reader.Error("Resource file corrupted: <" + group.name + "> directly under <Resources>");
            continue;
        }
        if (!reader.Is_Enabled(group))
            continue;
        list.groups.push_back({group.Get("Name"), {}});
        if (group.Get("Name").empty())
            reader.Error("a Group without a Name");
        reader.Read_Group_Content(group, group.Get("Name"), "", Reader::With_Directory("", group));
    }
    return list;
}

// A missing or unreadable build.cfg, or one whose root is not Build, gives the defaults with found
// false. StageCount defaults to 9 when absent, and empty items in Tags and List are dropped.
BuildInfo Read_Build_Info(const std::string& data_dir)
{
    BuildInfo info;
    std::optional<Element> root = DataTree::Load_XML(data_dir + "/build.cfg");
    if (!root || !Same_Name(root->name, "Build"))
        return info;
    info.found = true;
    info.stage_count = root->Get_Int("StageCount", 9);
    if (const Element* resources = root->Child("Resources"))
        for (const std::string& tag : Split_List(resources->Get("Tags")))
            if (!tag.empty())
                info.tags.push_back(tag);
    if (const Element* languages = root->Child("Languages"))
        for (const std::string& language : Split_List(languages->Get("List")))
            if (!language.empty())
                info.languages.push_back(language);
    return info;
}

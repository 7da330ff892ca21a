/*
 * Reads the XML resource list into groups, resources and named atlases, dropping every element
 * whose TagMask or Language fails the filter set by Load. Parsing descends from Load through
 * Read_Group_Content. There, Namespace elements recurse to extend the dotted name and directory
 * prefixes, and Atlas elements hand over to Read_Atlas and Read_Atlas_Content; every resource then
 * goes through Register, which gives it to its group and maps its name. Loading runs through
 * RealGroupLoadingHandle and unloading through the recursive Unload_Group, both driven by each
 * group's load count, while getters resolve names through Find_Of_Kind.
 */
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/xml/ListAttribute.h"
#include "engine/core/xml/XMLParser.h"
#include "engine/graphics/surface/SurfaceAtlas.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/resource/AnimationCollectionResource.h"
#include "engine/resource/CachedFontTTResource.h"
#include "engine/resource/FileNameResource.h"
#include "engine/resource/RealGroupLoadingHandle.h"
#include "engine/resource/ResourceGroup.h"
#include "engine/resource/ResourceManager.h"
#include "engine/resource/SampleResource.h"
#include "engine/resource/SurfaceResource.h"
#include "engine/resource/TT_FontResource.h"

#include <algorithm>

namespace {

using Parser = XMLParser<char>;

// The attribute's value when it is present, even empty.
std::optional<std::string> Attribute(const Parser& parser, std::string_view name)
{
    // Names are compared exactly, so an attribute spelled in another case counts as absent.
    for (int i = 0, count = parser.GetAttributeCount(); i < count; ++i)
        if (parser.GetAttributeName(i) == name)
            return parser.GetAttributeValue(name);
    return std::nullopt;
}

// A directory prefix grown by `Directory` when it is present and not empty.
std::string Directory_Prefix(const Parser& parser, const std::string& prefix)
{
    // Example: prefix "gfx/" with Directory="ui" gives "gfx/ui/"; with no Directory it stays
    // "gfx/".
    std::string directory = parser.GetAttributeValue("Directory");
    return directory.empty() ? prefix : prefix + directory + "/";
}

// Flags written "true" in any case count; anything else, or nothing, is false.
bool Is_True(const Parser& parser, std::string_view name)
{
    return Equals_Ignoring_Case(parser.GetAttributeValue(name), "true");
}

bool Optional_Bool(const Parser& parser, std::string_view name, bool fallback)
{
    // Seeded with the fallback, which is what comes back when the query leaves the value
    // untouched.
    bool value = fallback;
    parser.QueryBoolAttribute(name, value);
    return value;
}

int Filter_Of(const std::string& name)
{
    // Case-insensitive: "point" gives 0, "Trilinear" 2, and any other text, empty included, 1.
    if (Equals_Ignoring_Case(name, "TRILINEAR"))
        return 2;
    if (Equals_Ignoring_Case(name, "POINT"))
        return 0;
    return 1;
}

} // namespace

ResourceManager::ResourceManager() = default;

ResourceManager::~ResourceManager()
{
    // Destroying the manager destroys every group it owns, with their resources and atlases.
    Clear();
}

bool ResourceManager::Load(Screen* owner, const std::string& file, const std::string& tags,
                           const std::optional<std::string>& language)
{
    Log::Get().Printf("ResourceManager::Load -> File: %s, Tags: %s, Language: %s\n", file.c_str(), tags.c_str(),
                      language ? language->c_str() : "(null)");
    std::unique_ptr<Parser> parser = Open_XMLParserASCII(file, RESOURCES_DIRECTORY);
    if (!parser)
        throw Nimbo::Exception("Resource file not found: " + file);
    // The first element must be Resources; a list opening with anything else throws before any
    // state changes.
    if (!parser->FetchElement() || !Equals_Ignoring_Case(parser->GetNodeName(), "Resources"))
        throw Nimbo::Exception("Resource file corrupted: " + file);

    // Set only after the root checks; tags and language replace those of an earlier Load, while
    // groups read earlier stay.
    mOwner = owner;
    mTags = Split_List_Attribute(tags);
    mLanguages.clear();
    if (language)
        mLanguages.push_back(*language);

    if (!parser->isEmptyElement()) {
        while (parser->FetchElement()) {
            // Only Group elements may sit at the top level; groups read before a malformed element
            // stay registered.
            if (!Equals_Ignoring_Case(parser->GetNodeName(), "Group"))
                throw Nimbo::Exception("Resource file corrupted: " + file);
            // A filtered-out group is skipped with all its contents, so Get_Group later throws for
            // its name.
            if (!Is_Enabled(*parser)) {
                parser->SkipNode();
                continue;
            }
            auto group = std::make_unique<ResourceGroup>(parser->GetAttributeValue("Name"), owner);
            // A later group of the same name takes over the map entry; the earlier one remains
            // owned and keeps any resource names it registered first.
            mGroups[group->Get_Name()] = group.get();
            ResourceGroup& added = *group;
            mOwnedGroups.push_back(std::move(group));
            // Top-level names start without a prefix; the group's own Directory starts the path.
            Read_Group_Content(*parser, added, "", Directory_Prefix(*parser, ""));
        }
    }
    Log::Get().Print(" -> Finish\n");
    return true;
}

bool ResourceManager::Is_Enabled(const Parser& parser) const
{
    // An absent or empty TagMask restricts nothing; otherwise one of its items must equal a build
    // tag, ignoring case. Example: TagMask "demo,full" passes with tags "full" and is dropped with
    // tags "lite".
    if (std::optional<std::string> mask = Attribute(parser, "TagMask"); mask && !mask->empty()) {
        bool found = false;
        for (const std::string& item : Split_List_Attribute(*mask))
            for (const std::string& tag : mTags)
                found = found || Equals_Ignoring_Case(item, tag);
        if (!found)
            return false;
    }
    // A Language attribute, even an empty one, needs an exact, case-sensitive match with the
    // chosen language; with no language chosen, mLanguages is empty and the element is always
    // dropped.
    if (std::optional<std::string> languages = Attribute(parser, "Language")) {
        const std::vector<std::string> items = Split_List_Attribute(*languages);
        bool found = false;
        for (const std::string& language : mLanguages)
            found = found || std::find(items.begin(), items.end(), language) != items.end();
        if (!found)
            return false;
    }
    return true;
}

void ResourceManager::Read_Group_Content(Parser& parser, ResourceGroup& group, const std::string& name_prefix,
                                         const std::string& directory_prefix)
{
    // A self-closing element has no children to read.
    if (parser.isEmptyElement())
        return;
    while (parser.FetchElement()) {
        if (!Is_Enabled(parser)) {
            parser.SkipNode();
            continue;
        }
        const std::string element = parser.GetNodeName();
        // Example: inside namespace GUI, Name="BACK" becomes "GUI.BACK"; the path gets the
        // enclosing Directory prefixes the same way.
        const std::string name = name_prefix + parser.GetAttributeValue("Name");
        const std::string path = directory_prefix + parser.GetAttributeValue("File");
        if (Equals_Ignoring_Case(element, "Load")) {
            // Only the name is recorded; an unknown group surfaces at load time, when Get_Group
            // throws.
            group.Add_Used_Group(parser.GetAttributeValue("Group"));
        } else if (Equals_Ignoring_Case(element, "Namespace")) {
            // Nested namespaces extend both prefixes, so GUI then INGAMEGUI gives
            // "GUI.INGAMEGUI."; the recursive read has consumed the children, so SkipNode is
            // passed over.
            Read_Group_Content(parser, group, name + ".", Directory_Prefix(parser, directory_prefix));
            continue;
        } else if (Equals_Ignoring_Case(element, "Filename")) {
            Register(group, name, std::make_unique<FileNameResource>(path));
        } else if (Equals_Ignoring_Case(element, "AnimationCollection")) {
            Register(group, name, std::make_unique<AnimationCollectionResource>(path, *this));
        } else if (Equals_Ignoring_Case(element, "Sample")) {
            // Samples also keep their full name; Streamed defaults to false.
            Register(group, name,
                     std::make_unique<SampleResource>(name, path, Optional_Bool(parser, "Streamed", false)));
        } else if (Equals_Ignoring_Case(element, "FontTT")) {
            float ascent = 1.0f;
            // AscentFactor stays 1.0 when the query leaves it untouched.
            parser.QueryFloatAttribute("AscentFactor", ascent);
            Register(group, name, std::make_unique<TT_FontResource>(path, ascent));
        } else if (Equals_Ignoring_Case(element, "Atlas")) {
            // An atlas passes the enclosing name prefix on unchanged: its own Name never enters
            // resource ids.
            Read_Atlas(parser, group, name_prefix, directory_prefix);
            continue;
        } else if (Equals_Ignoring_Case(element, "Surface")) {
            // Surfaces need an atlas to be packed into, so one outside any Atlas element throws.
            throw Nimbo::Exception("Surface Out of Atlas");
        } else {
            throw Nimbo::Exception("Unrecognized resource in resources file");
        }
        // Leaf elements are left through SkipNode before the next fetch.
        parser.SkipNode();
    }
}

void ResourceManager::Read_Atlas(Parser& parser, ResourceGroup& group, const std::string& name_prefix,
                                 const std::string& directory_prefix)
{
    const int width = parser.GetAttributeAsInt("Width");
    const int height = parser.GetAttributeAsInt("Height");
    // Defaults when absent: MipMapLevels 0, Compressed false, Alpha true.
    int mipmap_levels = 0;
    parser.QueryIntAttribute("MipMapLevels", mipmap_levels);
    const bool compressed = Optional_Bool(parser, "Compressed", false);
    const bool alpha = Optional_Bool(parser, "Alpha", true);
    const int filter = Filter_Of(parser.GetAttributeValue("Filter"));
    SurfaceAtlas& atlas = group.Add_Atlas(
        std::make_unique<SurfaceAtlas>(mOwner, width, height, alpha, mipmap_levels, compressed, filter));
    // Only atlases with a non-empty Name can be found; a repeated name points at the last atlas
    // read.
    if (std::string atlas_name = parser.GetAttributeValue("Name"); !atlas_name.empty())
        mAtlases[atlas_name] = &atlas;
    // Children see the atlas's own Directory added to the path prefix.
    Read_Atlas_Content(parser, group, atlas, name_prefix, Directory_Prefix(parser, directory_prefix));
}

void ResourceManager::Read_Atlas_Content(Parser& parser, ResourceGroup& group, SurfaceAtlas& atlas,
                                         const std::string& name_prefix, const std::string& directory_prefix)
{
    if (parser.isEmptyElement())
        return;
    while (parser.FetchElement()) {
        if (!Is_Enabled(parser)) {
            parser.SkipNode();
            continue;
        }
        const std::string element = parser.GetNodeName();
        const std::string name = name_prefix + parser.GetAttributeValue("Name");
        if (Equals_Ignoring_Case(element, "Namespace")) {
            // Namespaces inside an atlas extend names and paths but keep filling the same atlas.
            Read_Atlas_Content(parser, group, atlas, name + ".", Directory_Prefix(parser, directory_prefix));
            continue;
        }
        if (Equals_Ignoring_Case(element, "Surface")) {
            SurfaceResource::Options options;
            // Flags count only when written "true" in some case; X and Y are read as integers.
            options.additive = Is_True(parser, "Additive");
            options.no_clip = Is_True(parser, "NoClip");
            options.centered = Is_True(parser, "Centered");
            options.x = parser.GetAttributeAsInt("X");
            options.y = parser.GetAttributeAsInt("Y");
            Register(group, name,
                     std::make_unique<SurfaceResource>(directory_prefix + parser.GetAttributeValue("File"), atlas,
                                                       options));
        } else if (Equals_Ignoring_Case(element, "CachedFontTT")) {
            CachedFontTTResource::Options options;
            // The face name gets no namespace prefix: it must be the face's full dotted id, looked
            // up only when this resource loads.
            options.face = parser.GetAttributeValue("FontTT");
            options.height = parser.GetAttributeAsInt("Height");
            options.extra_kerning = parser.GetAttributeAsInt("ExtraKerning");
            options.width_scale = parser.GetAttributeAsFloat("WidthScale");
            options.effect = parser.GetAttributeValue("Effect");
            Register(group, name, std::make_unique<CachedFontTTResource>(*this, atlas, std::move(options)));
        } else {
            // Only Surface, CachedFontTT and Namespace may appear inside an atlas.
            throw Nimbo::Exception("Unrecognized resource in resources file");
        }
        parser.SkipNode();
    }
}

void ResourceManager::Register(ResourceGroup& group, const std::string& name, std::unique_ptr<Resource> resource)
{
    // The group owns the resource either way; a later duplicate still loads and unloads with its
    // group, but no getter reaches it.
    Resource& added = group.Add_Resource(std::move(resource));
    // The first declaration of a name is the one the getters answer.
    mResources.emplace(name, &added);
}

void ResourceManager::Load_Group(const std::string& name)
{
    Log::Get().Printf("ResourceManager::Load_Group -> Group: %s\n", name.c_str());
    // Runs the handle to the end within this call, so the group and its used groups are loaded on
    // return.
    RealGroupLoadingHandle handle(*this, Get_Group(name));
    while (handle.Load_Next()) {
    }
}

std::unique_ptr<RealGroupLoadingHandle> ResourceManager::Create_Loading_Handle(const std::string& name)
{
    // Get_Group throws for an unknown name before any handle exists.
    return std::make_unique<RealGroupLoadingHandle>(*this, Get_Group(name));
}

void ResourceManager::Unload_Group(const std::string& name)
{
    Log::Get().Printf("ResourceManager::Unload_Group -> Group: %s\n", name.c_str());
    ResourceGroup& group = Get_Group(name);
    // Busy here means this group is already being unloaded further up the recursion through used
    // groups.
    if (group.Is_Busy()) {
        Log::Get().Print(" *** ResourceManager::Unload_Group -> WARNING! Circular \"load\" reference\n");
        return;
    }
    // An unload without its load would leave the count below 0 and make the
    // next load a no-op: it is refused.
    if (group.Get_Load_Count() <= 0) {
        Log::Get().Printf(" *** ResourceManager::Unload_Group -> WARNING! Group not loaded: %s\n", name.c_str());
        return;
    }
    const int count = group.Get_Load_Count();
    group.Set_Load_Count(count - 1);
    group.Set_Busy(true);
    try {
        // Example: loaded twice, the count goes from 2 to 1 and the resources stay; the next
        // unload goes from 1 to 0 and calls each resource's Unload. Used groups get one unload on
        // every call, whether or not this group's resources went.
        if (count == 1)
            for (const auto& resource : group.Get_Resources())
                resource->Unload(group);
        for (const std::string& used : group.Get_Used_Groups())
            Unload_Group(used);
    } catch (...) {
        // Clearing the flag before rethrowing keeps a later unload from being refused as circular.
        group.Set_Busy(false);
        throw;
    }
    group.Set_Busy(false);
}

Resource* ResourceManager::Find_Resource(const std::string& name) const
{
    auto found = mResources.find(name);
    // Unlike the getters, an unknown name gives null instead of throwing.
    return found == mResources.end() ? nullptr : found->second;
}

Surface* ResourceManager::Find_Surface(const std::string& name) const
{
    // Only an undeclared name gives null: a name declared with another kind still throws from
    // Get_Surface.
    return Find_Resource(name) ? Get_Surface(name) : nullptr;
}

CachedFontTT* ResourceManager::Find_CachedFontTT(const std::string& name) const
{
    return Find_Resource(name) ? Get_CachedFontTT(name) : nullptr;
}

Sample* ResourceManager::Find_Sample(const std::string& name) const
{
    return Find_Resource(name) ? Get_Sample(name) : nullptr;
}

SurfaceAtlas* ResourceManager::Find_Atlas(const std::string& name) const
{
    auto found = mAtlases.find(name);
    return found == mAtlases.end() ? nullptr : found->second;
}

Resource& ResourceManager::Find_Of_Kind(const std::string& name, int kind, const char* getter) const
{
    Resource* resource = Find_Resource(name);
    if (!resource)
        throw Nimbo::Exception(std::string("ResourceManager::") + getter + "() -> Resource not found: " + name);
    // Both failures carry the getter's name, e.g. "ResourceManager::Get_Sample() -> Resource not
    // found: SOUNDS.CASH".
    if (resource->Get_Kind() != kind)
        throw Nimbo::Exception(std::string("ResourceManager::") + getter + "() -> Resource type mismatch: " + name);
    return *resource;
}

Surface* ResourceManager::Get_Surface(const std::string& name) const
{
    // The static_cast relies on each kind being used by exactly one Resource class.
    return static_cast<SurfaceResource&>(Find_Of_Kind(name, SURFACE_RESOURCE, "Get_Surface")).Get_Surface();
}

Face* ResourceManager::Get_FontTT(const std::string& name) const
{
    return static_cast<TT_FontResource&>(Find_Of_Kind(name, TT_FONT_RESOURCE, "Get_FontTT")).Get_Face();
}

CachedFontTT* ResourceManager::Get_CachedFontTT(const std::string& name) const
{
    return static_cast<CachedFontTTResource&>(Find_Of_Kind(name, CACHED_FONT_TT_RESOURCE, "Get_CachedFontTT"))
        .Get_CachedFontTT();
}

Sample* ResourceManager::Get_Sample(const std::string& name) const
{
    return static_cast<SampleResource&>(Find_Of_Kind(name, SAMPLE_RESOURCE, "Get_Sample")).Get_Sample();
}

const std::string& ResourceManager::Get_FileName(const std::string& name) const
{
    // A FileNameResource's path is there whether or not its group is loaded; the reference lasts
    // until Clear destroys the resource.
    return Find_Of_Kind(name, FILENAME_RESOURCE, "Get_FileName").Get_Path();
}

ResourceGroup& ResourceManager::Get_Group(const std::string& name) const
{
    // Groups filtered out by tags or language are reported as not found.
    auto found = mGroups.find(name);
    if (found == mGroups.end())
        throw Nimbo::Exception("ResourceManager::Get_Group() -> Group not found: " + name);
    return *found->second;
}

void ResourceManager::Clear()
{
    Log::Get().Print("ResourceManager::Clear\n");
    // The name maps go before the groups they point into; destroying the groups destroys resources
    // and atlases without calling Unload first.
    mResources.clear();
    mAtlases.clear();
    mGroups.clear();
    // Any RealGroupLoadingHandle still holding these groups must be gone before this point.
    mOwnedGroups.clear();
    mOwner = nullptr;
    mTags.clear();
    mLanguages.clear();
    Log::Get().Print("ResourceManager::Clear - Finished\n");
}

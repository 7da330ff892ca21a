#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CachedFontTT;
class Face;
class RealGroupLoadingHandle;
class Resource;
class ResourceGroup;
class Sample;
class Screen;
class Surface;
class SurfaceAtlas;

template <typename Char>
class XMLParser;

// Turns the resource list ("resources.xml") into named resources that the
// game fetches by dotted id ("SOUNDS.CASH", "GUI.INGAMEGUI.BACK"), declared
// in groups that load and unload as units. Pictures are packed into the
// atlases declared around them. Build tags and the language choose which
// parts of the list exist at all.
//
// A getter answers the payload as it is at the moment of the call: null while
// the resource's group is not loaded (or its file did not load), so callers
// check. Asking for a name that is not declared, or for the wrong kind, is an
// error in the data and throws.
class ResourceManager
{
public:
    ResourceManager();
    ~ResourceManager();
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // Reads the list `file` from the resources folder. `tags` is a
    // comma-separated list of build tags; without a language every element
    // restricted to languages is left out. `owner` makes the atlas textures
    // (null: pictures load but draw nothing). Throws Nimbo::Exception for a
    // missing or malformed list.
    bool Load(Screen* owner, const std::string& file, const std::string& tags,
              const std::optional<std::string>& language);

    // Loads the group and the groups it uses, at once.
    void Load_Group(const std::string& name);
    // The same load, one resource per call of the handle's Load_Next.
    std::unique_ptr<RealGroupLoadingHandle> Create_Loading_Handle(const std::string& name);
    // Undoes one Load_Group of the group, and of the groups it uses; the
    // resources go when a group's count drops to 0.
    void Unload_Group(const std::string& name);

    Surface* Get_Surface(const std::string& name) const;
    Face* Get_FontTT(const std::string& name) const;
    CachedFontTT* Get_CachedFontTT(const std::string& name) const;
    Sample* Get_Sample(const std::string& name) const;
    const std::string& Get_FileName(const std::string& name) const;
    ResourceGroup& Get_Group(const std::string& name) const;

    // The resource declared first under `name`, or null.
    Resource* Find_Resource(const std::string& name) const;
    // The getters' answer, or null when nothing is declared under `name`:
    // for things that may draw without a picture or play without a sound
    // (unit tests and tools run without a resource list).
    Surface* Find_Surface(const std::string& name) const;
    CachedFontTT* Find_CachedFontTT(const std::string& name) const;
    Sample* Find_Sample(const std::string& name) const;
    // An atlas declared with a Name, or null.
    SurfaceAtlas* Find_Atlas(const std::string& name) const;
    bool Has_Group(const std::string& name) const { return mGroups.count(name) != 0; }

    // Forgets every resource, group and atlas, the owner, tags and language.
    void Clear();

private:
    using Parser = XMLParser<char>;

    // Whether the element under the parser passes the tag and language filter.
    bool Is_Enabled(const Parser& parser) const;
    void Read_Group_Content(Parser& parser, ResourceGroup& group, const std::string& name_prefix,
                            const std::string& directory_prefix);
    void Read_Atlas_Content(Parser& parser, ResourceGroup& group, SurfaceAtlas& atlas,
                            const std::string& name_prefix, const std::string& directory_prefix);
    void Read_Atlas(Parser& parser, ResourceGroup& group, const std::string& name_prefix,
                    const std::string& directory_prefix);
    void Register(ResourceGroup& group, const std::string& name, std::unique_ptr<Resource> resource);
    // The declared resource of `kind`, else throws "ResourceManager::<getter>() -> ...".
    Resource& Find_Of_Kind(const std::string& name, int kind, const char* getter) const;

    // Every group read, replaced ones included: they own their resources.
    std::vector<std::unique_ptr<ResourceGroup>> mOwnedGroups;
    std::map<std::string, ResourceGroup*> mGroups;
    std::map<std::string, SurfaceAtlas*> mAtlases;
    std::map<std::string, Resource*> mResources;
    Screen* mOwner = nullptr;
    std::vector<std::string> mTags;
    std::vector<std::string> mLanguages;
};

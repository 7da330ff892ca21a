// The resource list (data/resources.xml) read with the game's rules, and the
// rendered data tree it points into. Messages name the id, the file and what
// is wrong.

#include "DataChecks.h"

#include "engine/graphics/image/Image.h"
#include "engine/platform/os/DirectoryID.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>

using namespace DataChecks;
using Kind = ResourceList::Kind;

namespace {

// ---- The reader the checks rely on -------------------------------------------

const char* const kFixture = R"(<?xml version="1.0"?>
<Resources>
  <Group Name="MAIN" Directory="art">
    <Load Group="EXTRA"/>
    <namespace Name="GUI" Directory="gui">
      <Atlas Width="256" Height="128" Alpha="false" Directory="hud">
        <Namespace Name="HUD">
          <Surface Name="BACK" File="back.png" Centered="TRUE" X="3" Y="-4" Additive="yes"/>
        </Namespace>
        <CachedFontTT Name="FONT" FontTT="FACES.ROUND" Height="12"/>
      </Atlas>
    </namespace>
    <Sample Name="HIGH" File="high.ogg" TagMask=" low , HIGH " Streamed="true"/>
    <Sample Name="LOW" File="low.ogg" TagMask="low"/>
    <Filename Name="LANGUAGE" File="english.xml" Language="en,fr"/>
    <Filename Name="HIGH" File="again.xml"/>
  </Group>
  <Group Name="EXTRA" TagMask="demo"/>
</Resources>)";

// Reads with "high" as the only active tag. When the parse fails, the recorded failure is paired
// with an empty list, so later lookups return null instead of crashing.
ResourceList Read_Fixture(const std::string& text, const std::string& language)
{
    std::optional<DataTree::Element> root = DataTree::Parse_XML(text, "fixture");
    EXPECT_TRUE(root.has_value());
    return root ? ResourceList::Read(*root, {"high"}, language) : ResourceList{};
}

// Ids join namespace names, and paths join Directory attributes from the group, the namespace and
// the atlas. The Atlas adds a directory but no name, which is why the font is GUI.FONT rather than
// a longer id.
TEST(ResourceListReader, JoinsNamespacesAndDirectoriesAndReadsSurfaceFlags)
{
    ResourceList list = Read_Fixture(kFixture, "fr");
    const ResourceList::Declaration* back = list.Find("GUI.HUD.BACK");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->kind, Kind::Surface);
    EXPECT_EQ(back->path, "art/gui/hud/back.png");
    EXPECT_TRUE(back->centered);
    // "TRUE" makes Centered true but "yes" leaves Additive false, so the reader matches the word
    // true in any case and nothing else.
    EXPECT_FALSE(back->additive) << "only \"true\" counts as true";
    EXPECT_EQ(back->x, 3);
    EXPECT_EQ(back->y, -4);
    ASSERT_EQ(list.atlases.size(), 1u);
    EXPECT_FALSE(list.atlases[0].alpha);
    EXPECT_EQ(list.atlases[0].width, 256);
    const ResourceList::Declaration* font = list.Find("GUI.FONT");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->font_face, "FACES.ROUND");
    EXPECT_TRUE(list.errors.empty());
}

// The fixture is read again for each case because the language filter applies while reading.
TEST(ResourceListReader, FiltersByTagMaskAndLanguage)
{
    struct Case
    {
        const char* language;
        const char* id;
        bool present;
    } cases[] = {
        {"fr", "HIGH", true},      // tag items are trimmed and matched ignoring case
        {"fr", "LOW", false},      // no active tag matches
        {"fr", "LANGUAGE", true},  // language items must match exactly...
        {"FR", "LANGUAGE", false}, // ...case included
        {"de", "LANGUAGE", false},
        {"", "LANGUAGE", false},   // without a language every Language element is skipped
    };
    for (const Case& c : cases) {
        ResourceList list = Read_Fixture(kFixture, c.language);
        EXPECT_EQ(list.Find(c.id) != nullptr, c.present) << c.id << " with language \"" << c.language << "\"";
    }
    ResourceList list = Read_Fixture(kFixture, "fr");
    // MAIN still loads EXTRA; in the game's own list, such a Load of an undeclared group is
    // reported by GroupsAreDeclaredAndEveryLoadedResourceIsReachable.
    EXPECT_EQ(list.Find_Group("EXTRA"), nullptr) << "a group whose TagMask fails is not declared";
    ASSERT_NE(list.Find("HIGH"), nullptr);
    // The Filename named HIGH comes after the Sample and is dropped from lookups, but its id is
    // recorded once in duplicates.
    EXPECT_EQ(list.Find("HIGH")->kind, Kind::Sample) << "the first declaration of an id wins";
    EXPECT_EQ(list.duplicates, std::vector<std::string>{"HIGH"});
}

// Errors come in document order: the Surface outside any Atlas, the unknown Picture element, then
// the Stray element at the top level.
TEST(ResourceListReader, ReportsWhatTheGameWouldRefuse)
{
    ResourceList list = Read_Fixture(R"(<Resources>
        <Group Name="G"><Namespace Name="N"><Surface Name="LOOSE" File="a.png"/></Namespace>
          <Picture Name="P" File="p.png"/></Group>
        <Stray/></Resources>)", "");
    ASSERT_EQ(list.errors.size(), 3u);
    EXPECT_NE(list.errors[0].find("Surface Out of Atlas: N.LOOSE"), std::string::npos) << list.errors[0];
    EXPECT_NE(list.errors[1].find("Unrecognized resource"), std::string::npos) << list.errors[1];
    EXPECT_NE(list.errors[2].find("Resource file corrupted"), std::string::npos) << list.errors[2];
}

// ---- The game's resource list ----------------------------------------------------

// Groups the game loads by name; every other group only lives through Load.
// The main menu loads MAIN_MENU itself, so its pictures leave memory during a level.
const char* const kLoadedByCode[] = {"LOADING",         "PERMANENT_GROUPS", "FINAL_VICTORY",
                                     "LUMENFOLD_INTRO", "STUDIO_INTRO",     "MAIN_MENU"};

// Groups reachable from `start` through Load.
std::set<std::string> Reachable(const ResourceList& list, const std::string& start)
{
    // Depth-first walk over Load edges. Names of undeclared groups are never added, and the seen
    // check stops cycles between groups.
    std::set<std::string> seen;
    std::vector<std::string> stack{start};
    while (!stack.empty()) {
        std::string name = stack.back();
        stack.pop_back();
        const ResourceList::Group* group = list.Find_Group(name);
        if (!group || !seen.insert(name).second)
            continue;
        stack.insert(stack.end(), group->loads.begin(), group->loads.end());
    }
    return seen;
}

// Resources has already recorded a failure when the file cannot be read, so returning ends the
// whole test rather than one language.
TEST(GameResourceList, ReadsWithoutSchemaErrorsOrDuplicateIds)
{
    for (const std::string& language : Languages()) {
        std::optional<ResourceList> list = Resources(language);
        if (!list)
            return;
        Problems problems;
        for (const std::string& error : list->errors)
            problems.Add(error);
        for (const std::string& id : list->duplicates)
            problems.Add("id " + id + " is declared more than once (only the first declaration is found by id)");
        EXPECT_TRUE(problems.Result("data/resources.xml for " + language));
    }
}

TEST(GameResourceList, GroupsAreDeclaredAndEveryLoadedResourceIsReachable)
{
    std::optional<ResourceList> list = Resources(Languages().front());
    if (!list)
        return;
    Problems problems;
    // These two are loaded by name, so they must exist even though no Load points at them.
    for (const char* group : {"LOADING", "PERMANENT_GROUPS"})
        if (!list->Find_Group(group))
            problems.Add(std::string("group ") + group + " is not declared (the loading screen loads it by name)");
    for (const ResourceList::Group& group : list->groups)
        for (const std::string& load : group.loads)
            if (!list->Find_Group(load))
                problems.Add("group " + group.name + " loads group \"" + load + "\", which is not declared");

    // Every group the game can load is the union of what each code-loaded group reaches.
    std::set<std::string> loaded;
    for (const char* start : kLoadedByCode)
        for (const std::string& name : Reachable(*list, start))
            loaded.insert(name);
    // File names answer without their group being loaded; everything else
    // is null until its group loads.
    std::set<std::string> reported;
    // File names are skipped because they answer without their group loaded. Each unloaded group
    // is reported once, naming the first id found in it.
    for (const ResourceList::Declaration& d : list->declarations)
        if (d.kind != Kind::FileName && !loaded.count(d.group) && reported.insert(d.group).second)
            problems.Add("group " + d.group + " (holding " + d.id + ") is never loaded: no Load reaches it from " +
                         "PERMANENT_GROUPS or another group the game loads by name");

    // The loading screen draws its texts before PERMANENT_GROUPS is loaded.
    const std::set<std::string> loading = Reachable(*list, "LOADING");
    // Both fonts must sit in a group reachable from LOADING, since PERMANENT_GROUPS loads after
    // the screen draws text.
    for (const char* font : {"FONTS.MAIN", "FONTS.WHITE"}) {
        const ResourceList::Declaration* d = list->Find(font);
        if (!d)
            problems.Add(std::string(font) + " is not declared");
        else if (!loading.count(d->group))
            problems.Add(std::string(font) + " is in group " + d->group + ", which LOADING does not load");
    }
    EXPECT_TRUE(problems.Result("the groups of data/resources.xml"));
}

TEST(GameResourceList, CachedFontsNameDeclaredFaces)
{
    std::optional<ResourceList> list = Resources(Languages().front());
    if (!list)
        return;
    Problems problems;
    // Each cached font must point at a declared FontTT face, not at some other kind of resource.
    for (const ResourceList::Declaration& d : list->declarations) {
        if (d.kind != Kind::CachedFontTT)
            continue;
        const ResourceList::Declaration* face = list->Find(d.font_face);
        if (!face)
            problems.Add("font " + d.id + " uses FontTT \"" + d.font_face + "\", which is not declared");
        else if (face->kind != Kind::FontTT)
            problems.Add("font " + d.id + " uses \"" + d.font_face + "\", which is a " + Kind_Name(face->kind) +
                         ", not a FontTT");
    }
    EXPECT_TRUE(problems.Result("the fonts of data/resources.xml"));
}

// The extension after the last dot, as written.
std::string Extension(const std::string& path)
{
    // A dot before the last slash belongs to a directory, so "art.v/back" gives "". The case is
    // kept as written, so "back.PNG" gives "PNG" and fails the lower-case checks.
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? "" : path.substr(dot + 1);
}

TEST(GameResourceList, EveryDeclaredFileIsInTheRenderedTreeWithAnExtensionTheGameReads)
{
    for (const std::string& language : Languages()) {
        std::optional<ResourceList> list = Resources(language);
        if (!list)
            return;
        Problems problems;
        for (const ResourceList::Declaration& d : list->declarations) {
            // Cached fonts are skipped because they name a face rather than a file of their own.
            if (d.kind == Kind::CachedFontTT)
                continue;
            const std::string ext = Extension(d.path);
            if (d.kind == Kind::Surface && ext != "png" && ext != "jpg")
                problems.Add(d.id + ": picture \"" + d.path + "\" must end in .png or .jpg, in lower case");
            if (d.kind == Kind::Sample && ext != "ogg")
                problems.Add(d.id + ": sound \"" + d.path + "\" must be an Ogg Vorbis file ending in .ogg");
            // Files are checked in the rendered tree the pack is built from, not in the edited
            // sources.
            if (!DataTree::File_Exists(kRendered + "/" + d.path))
                problems.Add(d.id + " (" + Kind_Name(d.kind) + "): " + d.path + " is not in the rendered data tree " +
                             kRendered);
        }
        EXPECT_TRUE(problems.Result("the files of data/resources.xml for " + language));
    }
}

// A PNG's size from its header; false when the file is no PNG.
bool Png_Size(const std::string& path, int& width, int& height)
{
    // Reads the 8-byte PNG signature and the IHDR chunk that follows it. Only bytes 1 to 3 ("PNG")
    // are compared, and a file shorter than 24 bytes fails the read.
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P' || header[2] != 'N' ||
        header[3] != 'G')
        return false;
    // Big-endian 32-bit value: the bytes 00 00 01 00 give 256.
    auto be32 = [&](int at) {
        return static_cast<int>(uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 |
                                uint32_t(header[at + 2]) << 8 | uint32_t(header[at + 3]));
    };
    // The IHDR width sits at byte 16 and the height at byte 20, after the chunk's length and type.
    width = be32(16);
    height = be32(20);
    return true;
}

TEST(GameResourceList, PicturesFitTheirAtlasPagesAndOpaqueAtlasesHoldOpaquePictures)
{
    std::optional<ResourceList> list = Resources(Languages().front());
    if (!list)
        return;
    Problems problems;
    for (const ResourceList::Declaration& d : list->declarations) {
        // Only PNG surfaces placed in an atlas (index 0 or more) are measured; JPEG pictures and
        // loose surfaces are skipped.
        if (d.kind != Kind::Surface || Extension(d.path) != "png" || d.atlas < 0)
            continue;
        const std::string path = kRendered + "/" + d.path;
        int width = 0, height = 0;
        if (!DataTree::File_Exists(path))
            continue; // reported by the file check
        if (!Png_Size(path, width, height)) {
            problems.Add(d.id + ": " + d.path + " is not a PNG file");
            continue;
        }
        const ResourceList::AtlasInfo& atlas = list->atlases[static_cast<size_t>(d.atlas)];
        // Each picture keeps a one-pixel ring around it on the page.
        if (width + 2 > atlas.width || height + 2 > atlas.height)
            problems.Add(d.id + ": " + d.path + " is " + std::to_string(width) + " x " + std::to_string(height) +
                         ", too big for its atlas page of " + std::to_string(atlas.width) + " x " +
                         std::to_string(atlas.height) + " (group " + d.group + ")");
        if (!atlas.alpha) {
            Image image;
            // Only 32-bit images are inspected, and their pixels are read as four bytes each with
            // alpha in the fourth. Any other depth is not checked.
            if (image.Load(path, ABSOLUTE_DIRECTORY) && image.Get_Bpp() == 32) {
                int transparent = 0;
                for (unsigned y = 0; y < image.Get_Height(); ++y)
                    for (unsigned x = 0; x < image.Get_Width(); ++x)
                        transparent += image.Get_Row(static_cast<int>(y))[x * 4 + 3] < 255;
                if (transparent > 0)
                    problems.Add(d.id + ": " + d.path + " has " + std::to_string(transparent) +
                                 " see-through pixels but sits in an atlas without alpha (they would show black)");
            }
        }
    }
    EXPECT_TRUE(problems.Result("the pictures of data/resources.xml"));
}

} // namespace

namespace {

// A place's glow is drawn over the place in the airplane's colour: its picture
// must be a rim with a see-through middle, or the place disappears under a
// solid block while it glows.
TEST(GameResourceList, PlaceGlowsAreRimsThatLeaveThePlaceVisible)
{
    std::optional<ResourceList> list = Resources(Languages().front());
    if (!list)
        return;
    Problems problems;
    int glows = 0;
    for (const ResourceList::Declaration& d : list->declarations) {
        // A glow is a surface under places/ whose id ends in ".REMARK". The size test keeps
        // compare from starting before the first character of a short id.
        const bool place_glow = d.kind == Kind::Surface && d.path.rfind("places/", 0) == 0 &&
                                d.id.size() > 7 && d.id.compare(d.id.size() - 7, 7, ".REMARK") == 0;
        if (!place_glow)
            continue;
        ++glows;
        Image image;
        // A glow must load as a 32-bit image, since its alpha is what the checks below read.
        if (!image.Load(kRendered + "/" + d.path, ABSOLUTE_DIRECTORY) || image.Get_Bpp() != 32) {
            problems.Add(d.id + ": " + d.path + " is not a picture with transparency");
            continue;
        }
        auto alpha = [&](unsigned x, unsigned y) { return image.Get_Row(static_cast<int>(y))[x * 4 + 3]; };
        int opaque = 0;
        for (unsigned y = 0; y < image.Get_Height(); ++y)
            for (unsigned x = 0; x < image.Get_Width(); ++x)
                opaque += alpha(x, y) == 255;
        // Only the centre pixel is tested. Alpha above 25 out of 255 counts as covering the place.
        const int middle = alpha(image.Get_Width() / 2, image.Get_Height() / 2);
        if (middle > 25)
            problems.Add(d.id + ": the middle of " + d.path + " has alpha " + std::to_string(middle) +
                         ", it would hide the place under its glow");
        // A rim needs at least one fully opaque pixel, or the glow barely shows.
        if (opaque == 0)
            problems.Add(d.id + ": " + d.path + " has no opaque rim, its glow would hardly show");
    }
    // At least two glows must be found, so the check cannot pass by matching nothing.
    EXPECT_GE(glows, 2) << "the runway's and the gate's glows";
    EXPECT_TRUE(problems.Result("the places' glow pictures"));
}

} // namespace

/*
 * Exercises ResourceManager end to end. Each test writes a resources.xml into its own data folder
 * and loads it, optionally with tag and language filters. It then checks the names, paths and
 * groups declared, and how load counts change as groups load and unload, including groups that use
 * each other. It also covers step-by-step loading through a loading handle and the log lines and
 * error texts of failures. Error_Of returns the text a wrapped call throws, and New_Log returns
 * log text for checking.
 */
#include "engine/core/Exception.h"
#include "engine/graphics/font/Face.h"
#include "engine/graphics/image/Image.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/platform/Platform.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/resource/AnimationCollectionResource.h"
#include "engine/resource/RealGroupLoadingHandle.h"
#include "engine/resource/Resource.h"
#include "engine/resource/ResourceGroup.h"
#include "engine/resource/ResourceManager.h"
#include "engine/resource/SurfaceResource.h"
#include "support/DataFolderTest.h"
#include "support/TestHome.h"
#include "support/TextOrder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// A data folder of its own per test: the resource list, and small pictures
// wherever a test asks for them.
class ResourceManagerTest : public DataFolderTest
{
protected:
    ResourceManagerTest() : DataFolderTest("resources-") {}

    // Parent folders are created first so nested names like gfx/gui/atlas/ok.png work.
    // ABSOLUTE_DIRECTORY is passed because mData + name is already a full path. Every picture is 6
    // by 4, which the size checks below rely on.
    void Write_Picture(const std::string& name)
    {
        std::filesystem::create_directories(std::filesystem::path(mData + name).parent_path());
        Image image(6, 4, 32);
        Overlay all = image.Create_Overlay(Box2i(0, 0, 6, 4));
        all.Clear(Color(1.0f, 0.5f, 0.25f, 1.0f));
        ASSERT_TRUE(all.Save(mData + name, ABSOLUTE_DIRECTORY, 100));
    }

    // Loads `groups` wrapped in a Resources root.
    void Load(const std::string& groups, const std::string& tags = "",
              const std::optional<std::string>& language = std::nullopt)
    {
        // A failed ASSERT here ends only this helper, not the calling test, so the test carries on
        // with whatever the manager holds.
        Write("resources.xml", "<?xml version=\"1.0\"?>\n<Resources>\n" + groups + "\n</Resources>\n");
        ASSERT_TRUE(mManager.Load(nullptr, "resources.xml", tags, language));
    }

    static int Count(const std::string& text, const std::string& part)
    {
        int count = 0;
        // The search restarts one character past each hit, so overlapping hits count: "aaa" holds
        // "aa" twice.
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }

    // gtest builds a new fixture for each test, so every test starts with an empty manager.
    ResourceManager mManager;
};

TEST_F(ResourceManagerTest, NamesAndPathsGrowThroughNamespacesAtlasesAndDirectories)
{
    Write_Picture("gfx/gui/atlas/ok.png");
    Load(R"(
      <Group Name="G" Directory="gfx">
        <Filename Name="TOP" File="top.txt"/>
        <Namespace Name="GUI" Directory="gui">
          <Filename Name="TABLE" File="table.xml"/>
          <Namespace Name="PLAIN" Directory="">
            <Filename Name="FILE" File="f.xml"/>
          </Namespace>
          <atlas Name="GUI_ATLAS" Width="64" Height="64" Directory="atlas">
            <Namespace Name="BUTTONS">
              <Surface Name="OK" File="ok.png" X="3" Y="2"/>
            </Namespace>
          </atlas>
        </Namespace>
      </Group>
      <Group Name="PLAIN_GROUP"><FILENAME Name="ROOT" File="root.txt"/></Group>)");

    // A path joins the Directory of each enclosing Group, Namespace and Atlas. A name joins only
    // namespace names with dots: the group adds nothing, giving TOP rather than G.TOP. An empty
    // Directory adds no path part, so GUI.PLAIN.FILE is gfx/gui/f.xml.
    EXPECT_EQ(mManager.Get_FileName("TOP"), "gfx/top.txt");
    EXPECT_EQ(mManager.Get_FileName("GUI.TABLE"), "gfx/gui/table.xml");
    EXPECT_EQ(mManager.Get_FileName("GUI.PLAIN.FILE"), "gfx/gui/f.xml");
    EXPECT_EQ(mManager.Get_FileName("ROOT"), "root.txt");
    // The atlas adds its folder to the path but no part to the name. That is why OK is
    // GUI.BUTTONS.OK, and why the atlas itself is found only as GUI_ATLAS. Element names match in
    // any case, as the lowercase atlas and uppercase FILENAME show.
    ASSERT_NE(mManager.Find_Resource("GUI.BUTTONS.OK"), nullptr);
    EXPECT_EQ(mManager.Find_Resource("GUI.BUTTONS.OK")->Get_Path(), "gfx/gui/atlas/ok.png");
    EXPECT_NE(mManager.Find_Atlas("GUI_ATLAS"), nullptr);
    EXPECT_EQ(mManager.Find_Atlas("GUI.GUI_ATLAS"), nullptr);
    // Groups never take a namespace.
    EXPECT_EQ(mManager.Get_Group("G").Get_Resources().size(), 4u);

    // A file name is there without loading anything; a picture only while
    // its group is loaded.
    EXPECT_EQ(mManager.Get_Surface("GUI.BUTTONS.OK"), nullptr);
    // Namespaces and the atlas flatten into the group's own list of four resources. Load_Group
    // creates the surface, and Unload_Group drops it again, while a Filename entry answers with or
    // without loading.
    mManager.Load_Group("G");
    Surface* ok = mManager.Get_Surface("GUI.BUTTONS.OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->Get_Width(), 6);
    EXPECT_EQ(ok->Get_Height(), 4);
    mManager.Unload_Group("G");
    EXPECT_EQ(mManager.Get_Surface("GUI.BUTTONS.OK"), nullptr);
    EXPECT_EQ(mManager.Get_FileName("TOP"), "gfx/top.txt");
}

TEST_F(ResourceManagerTest, SurfaceFlagsCountOnlyWhenTrueWhileSampleFlagsFollowTheXmlBoolRule)
{
    Load(R"(
      <Group Name="G">
        <Atlas Width="64" Height="64">
          <Surface Name="A" File="a.png" Additive="TRUE" Centered="true" NoClip="True" X="-4" Y="7"/>
          <Surface Name="B" File="b.png" Additive="1" Centered="yes" NoClip=""/>
        </Atlas>
      </Group>)");
    // The cast is safe only because A and B are both declared as Surface entries.
    auto options = [&](const char* name) {
        return static_cast<SurfaceResource*>(mManager.Find_Resource(name))->Get_Options();
    };
    // A Surface flag is set only by "true" in any letter case; "1" and "yes" leave it false, and
    // an empty value does too. X and Y may be negative.
    EXPECT_TRUE(options("A").additive);
    EXPECT_TRUE(options("A").centered);
    EXPECT_TRUE(options("A").no_clip);
    EXPECT_EQ(options("A").x, -4);
    EXPECT_EQ(options("A").y, 7);
    EXPECT_FALSE(options("B").additive);
    EXPECT_FALSE(options("B").centered);
    EXPECT_FALSE(options("B").no_clip);

    // A separate manager is used, because a Sample's Streamed attribute rejects "yes" and throws
    // while the list loads.
    ResourceManager other;
    Write("samples.xml", R"(<Resources><Group Name="S"><Sample Name="X" File="x.ogg" Streamed="yes"/></Group></Resources>)");
    EXPECT_EQ(Error_Of([&] { other.Load(nullptr, "samples.xml", "", std::nullopt); }), "Unrecognized bool value");
}

TEST_F(ResourceManagerTest, TagMaskAndLanguageFiltersDecideWhatExists)
{
    const std::string list = R"(
      <Group Name="TAGGED" TagMask=" low , high ">
        <Filename Name="IN_TAGGED" File="t"/>
      </Group>
      <Group Name="ULTRA_ONLY" TagMask="ultra">
        <Filename Name="IN_ULTRA" File="u"/>
      </Group>
      <Group Name="ANY" TagMask="">
        <Filename Name="EN_FR" File="a" Language="en, fr"/>
        <Filename Name="EMPTY_LANGUAGE" File="b" Language=""/>
        <Namespace Name="NS" TagMask="high">
          <Filename Name="DEEP" File="c"/>
        </Namespace>
        <Atlas Width="64" Height="64" Language="de">
          <Surface Name="GERMAN_ONLY" File="d.png"/>
        </Atlas>
      </Group>)";
    struct Case
    {
        const char* tags;
        std::optional<std::string> language;
        std::set<std::string> present;
    };
    // A TagMask is a comma list, trimmed and matched without regard to case. An entry passes when
    // any of its tags appears in the requested tags, and an empty mask passes everything. Language
    // works the same way for entries that have it. With no language given, or with Language="",
    // the entry never appears, so EMPTY_LANGUAGE is absent in every case. A Namespace mask filters
    // its children too, so NS.DEEP needs "high".
    const std::vector<Case> cases = {
        {"HIGH", "de", {"IN_TAGGED", "NS.DEEP", "GERMAN_ONLY"}},
        {"medium", std::nullopt, {}},
        {"x, Low", "fr", {"IN_TAGGED", "EN_FR"}},
        {"ULTRA", "FR", {"IN_ULTRA"}},
        {"", "en", {"EN_FR"}},
    };
    const std::vector<std::string> every = {"IN_TAGGED", "IN_ULTRA",  "EN_FR",      "EMPTY_LANGUAGE",
                                            "NS.DEEP",   "GERMAN_ONLY"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("tags '") + c.tags + "', language " + c.language.value_or("(none)"));
        // Clear empties the manager so each case loads the same list from scratch.
        mManager.Clear();
        Load(list, c.tags, c.language);
        for (const std::string& name : every)
            EXPECT_EQ(mManager.Find_Resource(name) != nullptr, c.present.count(name) == 1) << name;
        // ANY always survives, because its mask is empty, even when every resource in it is
        // filtered out.
        EXPECT_TRUE(mManager.Has_Group("ANY"));
        EXPECT_EQ(mManager.Has_Group("TAGGED"), c.present.count("IN_TAGGED") == 1);
    }
    // The last case used "ULTRA", not "ultra" as declared; tags match without regard to case, so
    // ULTRA_ONLY should still exist. The error text below is the one Get_Group throws for a group
    // it does not hold.
    EXPECT_EQ(Error_Of([&] { mManager.Get_Group("ULTRA_ONLY"); }),
              "ResourceManager::Get_Group() -> Group not found: ULTRA_ONLY");
}

TEST_F(ResourceManagerTest, TheFirstDeclarationOfANameWinsButEveryDeclarationLoads)
{
    Write_Picture("first.png");
    Write_Picture("second.png");
    Load(R"(
      <Group Name="G">
        <Atlas Width="64" Height="64">
          <Surface Name="SAME" File="first.png"/>
          <Surface Name="SAME" File="second.png"/>
        </Atlas>
      </Group>
      <Group Name="FIRST"><Filename Name="FILE" File="first.txt"/></Group>
      <Group Name="SECOND"><Filename Name="FILE" File="second.txt"/></Group>)");
    // Lookup returns the first declaration of a name, inside a group and across groups alike.
    EXPECT_EQ(mManager.Find_Resource("SAME")->Get_Path(), "first.png");
    EXPECT_EQ(mManager.Get_FileName("FILE"), "first.txt");

    mManager.Load_Group("G");
    const auto& resources = mManager.Get_Group("G").Get_Resources();
    ASSERT_EQ(resources.size(), 2u);
    // The shadowed second Surface is still loaded with the group. Get_Surface, however, hands back
    // the first one's surface.
    EXPECT_TRUE(resources[0]->Is_Loaded());
    EXPECT_TRUE(resources[1]->Is_Loaded());
    EXPECT_EQ(mManager.Get_Surface("SAME"), static_cast<SurfaceResource&>(*resources[0]).Get_Surface());
}

TEST_F(ResourceManagerTest, LoadCountsPairLoadsWithUnloadsAcrossSharedGroups)
{
    Write_Picture("a.png");
    Write_Picture("shared.png");
    Load(R"(
      <Group Name="A"><Load Group="SHARED"/><Atlas Width="64" Height="64"><Surface Name="A" File="a.png"/></Atlas></Group>
      <Group Name="B"><Load Group="SHARED"/></Group>
      <Group Name="SHARED"><Atlas Width="64" Height="64"><Surface Name="SHARED" File="shared.png"/></Atlas></Group>)");
    ResourceGroup& a = mManager.Get_Group("A");
    ResourceGroup& shared = mManager.Get_Group("SHARED");

    // Loading A counts SHARED as well. Trace: A twice gives SHARED 2; unloading A once gives
    // SHARED 1; loading B gives 2; unloading A again gives A 0 and SHARED 1, with A's picture
    // gone; unloading B gives 0 and SHARED's picture is gone.
    mManager.Load_Group("A");
    Surface* first = mManager.Get_Surface("A");
    mManager.Load_Group("A");
    EXPECT_EQ(a.Get_Load_Count(), 2);
    EXPECT_EQ(shared.Get_Load_Count(), 2);
    // Loaded already: the second load packs nothing again.
    EXPECT_EQ(mManager.Get_Surface("A"), first);

    mManager.Unload_Group("A");
    EXPECT_NE(mManager.Get_Surface("A"), nullptr);
    mManager.Load_Group("B");
    mManager.Unload_Group("A");
    EXPECT_EQ(a.Get_Load_Count(), 0);
    EXPECT_EQ(mManager.Get_Surface("A"), nullptr);
    // B still uses it.
    EXPECT_NE(mManager.Get_Surface("SHARED"), nullptr);
    mManager.Unload_Group("B");
    EXPECT_EQ(shared.Get_Load_Count(), 0);
    EXPECT_EQ(mManager.Get_Surface("SHARED"), nullptr);

    // One unload too many changes nothing and says so.
    mManager.Unload_Group("B");
    EXPECT_EQ(mManager.Get_Group("B").Get_Load_Count(), 0);
    EXPECT_EQ(shared.Get_Load_Count(), 0);
    EXPECT_NE(New_Log().find("ResourceManager::Unload_Group -> WARNING! Group not loaded: B\n"), std::string::npos);
    mManager.Load_Group("B");
    EXPECT_NE(mManager.Get_Surface("SHARED"), nullptr);
}

TEST_F(ResourceManagerTest, GroupsUsingEachOtherLoadAndUnloadOnceWithOneWarningEach)
{
    Write_Picture("a.png");
    Write_Picture("b.png");
    Load(R"(
      <Group Name="A"><Load Group="B"/><Atlas Width="64" Height="64"><Surface Name="A" File="a.png"/></Atlas></Group>
      <Group Name="B"><Load Group="A"/><Atlas Width="64" Height="64"><Surface Name="B" File="b.png"/></Atlas></Group>)");

    // A uses B and B uses A, so loading A visits A, then B, then A again. The second visit is
    // reported once as a circular "use" reference and goes no further. Each group ends with a
    // count of 1, and A is fetched before B.
    mManager.Load_Group("A");
    EXPECT_NE(mManager.Get_Surface("A"), nullptr);
    EXPECT_NE(mManager.Get_Surface("B"), nullptr);
    EXPECT_EQ(mManager.Get_Group("A").Get_Load_Count(), 1);
    EXPECT_EQ(mManager.Get_Group("B").Get_Load_Count(), 1);
    std::string log = New_Log();
    EXPECT_EQ(Count(log, "WARNING! Circular \"use\" reference"), 1) << log;
    Expect_In_Order(log, {
        "ResourceManager::Load_Group -> Group: A\n",
        "RealGroupLoadingHandle::Add_Group -> Group: A\n",
        "RealGroupLoadingHandle::Add_Group -> Group: B\n",
        "RealGroupLoadingHandle::Add_Group -> Group: A\n",
        " *** RealGroupLoadingHandle::Add_Group() -> WARNING! Circular \"use\" reference\n",
        "RealGroupLoadingHandle::Fetch_Group -> Group: A\n",
        "Finished RealGroupLoadingHandle::Fetch_Group -> Group: A\n",
        "RealGroupLoadingHandle::Fetch_Group -> Group: B\n",
    });

    // Unloading follows the same cycle and warns once about a circular "load" reference. Neither
    // group is left busy afterwards, so the pair can be loaded again.
    mManager.Unload_Group("A");
    EXPECT_EQ(mManager.Get_Surface("A"), nullptr);
    EXPECT_EQ(mManager.Get_Surface("B"), nullptr);
    EXPECT_EQ(mManager.Get_Group("A").Get_Load_Count(), 0);
    EXPECT_EQ(mManager.Get_Group("B").Get_Load_Count(), 0);
    log = New_Log();
    EXPECT_EQ(Count(log, "WARNING! Circular \"load\" reference"), 1) << log;
    EXPECT_FALSE(mManager.Get_Group("A").Is_Busy());
    EXPECT_FALSE(mManager.Get_Group("B").Is_Busy());
}

TEST_F(ResourceManagerTest, LoadingHandleLoadsOneResourcePerStepAndCountsOnlyGroupsStillToLoad)
{
    for (const char* name : {"a1.png", "a2.png", "b1.png", "c1.png", "c2.png", "c3.png"})
        Write_Picture(name);
    Load(R"(
      <Group Name="A">
        <Load Group="B"/><Load Group="C"/>
        <Atlas Width="64" Height="64"><Surface Name="A1" File="a1.png"/><Surface Name="A2" File="a2.png"/></Atlas>
      </Group>
      <Group Name="B"><Load Group="EMPTY"/><Atlas Width="64" Height="64"><Surface Name="B1" File="b1.png"/></Atlas></Group>
      <Group Name="EMPTY"/>
      <Group Name="C"><Atlas Width="64" Height="64">
        <Surface Name="C1" File="c1.png"/><Surface Name="C2" File="c2.png"/><Surface Name="C3" File="c3.png"/>
      </Atlas></Group>)");
    // C is loaded beforehand, so the handle leaves C out of its work and the total comes to 3.
    mManager.Load_Group("C");

    std::unique_ptr<RealGroupLoadingHandle> handle = mManager.Create_Loading_Handle("A");
    EXPECT_EQ(handle->Get_Total_Count(), 3);
    EXPECT_EQ(handle->Get_Loaded_Count(), 0);
    std::vector<std::string> seen;
    // Each Load_Next that does work returns true and raises the loaded count by one, up to the
    // total. The ASSERT_LE stops an endless loop if Load_Next never returns false.
    while (handle->Load_Next()) {
        seen.push_back(std::to_string(handle->Get_Loaded_Count()));
        ASSERT_LE(seen.size(), 10u);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_FALSE(handle->Load_Next());
    for (const char* group : {"A", "B", "EMPTY"})
        EXPECT_EQ(mManager.Get_Group(group).Get_Load_Count(), 1) << group;
    // C counts 2: once from the earlier Load_Group and once through A.
    EXPECT_EQ(mManager.Get_Group("C").Get_Load_Count(), 2);
    for (const char* name : {"A1", "A2", "B1", "C3"})
        EXPECT_NE(mManager.Get_Surface(name), nullptr) << name;
    // The requested group first, then what it uses, depth first.
    Expect_In_Order(New_Log(), {
        "RealGroupLoadingHandle::Fetch_Group -> Group: A\n",
        "RealGroupLoadingHandle::Fetch_Group -> Group: B\n",
        "RealGroupLoadingHandle::Fetch_Group -> Group: EMPTY\n",
        "RealGroupLoadingHandle::Fetch_Group -> Group: C\n",
    });

    // Everything loaded already: nothing to do, only the counts rise.
    std::unique_ptr<RealGroupLoadingHandle> again = mManager.Create_Loading_Handle("B");
    // A handle on groups that are all loaded has a total of 0, and Load_Next is false at once.
    // Creating the handle still raised B and EMPTY to 2, so each such handle needs a matching
    // unload.
    EXPECT_EQ(again->Get_Total_Count(), 0);
    EXPECT_FALSE(again->Load_Next());
    EXPECT_EQ(mManager.Get_Group("B").Get_Load_Count(), 2);
    EXPECT_EQ(mManager.Get_Group("EMPTY").Get_Load_Count(), 2);
}

TEST_F(ResourceManagerTest, APictureThatDoesNotLoadIsLoggedAndTheRestLoads)
{
    Write_Picture("good.png");
    Write("broken.png", "not a picture");
    Load(R"(
      <Group Name="G"><Atlas Width="64" Height="64">
        <Surface Name="MISSING" File="missing.png"/>
        <Surface Name="BROKEN" File="broken.png"/>
        <Surface Name="GOOD" File="good.png"/>
      </Atlas></Group>)");
    // A missing file and an unreadable file each leave only their own surface null and log the
    // file name. Loading goes on to the next entry.
    mManager.Load_Group("G");
    EXPECT_EQ(mManager.Get_Surface("MISSING"), nullptr);
    EXPECT_EQ(mManager.Get_Surface("BROKEN"), nullptr);
    EXPECT_NE(mManager.Get_Surface("GOOD"), nullptr);
    Expect_In_Order(New_Log(), {
        "SurfaceResource::Load -> Cannot load: missing.png\n",
        "SurfaceResource::Load -> Cannot load: broken.png\n",
    });
}

TEST_F(ResourceManagerTest, FontsLoadFromTheirFacesWhileSamplesAndAnimationsHoldNothingYet)
{
    // A real font file from the build tree is copied in so that FACE can actually open.
    std::filesystem::copy_file(std::string(FARHOPS_BUILD_DIR) + "/data-src/fonts/quicksand_bold.ttf",
                               mData + "face.ttf");
    Load(R"(
      <Group Name="G">
        <FontTT Name="FACE" File="face.ttf" AscentFactor="0.9"/>
        <FontTT Name="LOST" File="lost.ttf"/>
        <Sample Name="CLICK" File="click.ogg"/>
        <Sample Name="TUNE" File="tune.ogg" Streamed="true"/>
        <AnimationCollection Name="ANIMS" File="anims.xml"/>
        <Atlas Width="64" Height="64">
          <CachedFontTT Name="MAIN" FontTT="FACE" Height="20" WidthScale="1.0" Effect="GoldOrangeEffect"/>
          <CachedFontTT Name="ORPHAN" FontTT="LOST" Height="20" WidthScale="1.0" Effect="NoneEffect"/>
        </Atlas>
      </Group>)");
    mManager.Load_Group("G");
    ASSERT_NE(mManager.Get_FontTT("FACE"), nullptr);
    EXPECT_FLOAT_EQ(mManager.Get_FontTT("FACE")->Get_Ascent_Factor(), 0.9f);
    EXPECT_NE(mManager.Get_CachedFontTT("MAIN"), nullptr);
    // A face that cannot be opened leaves it and its cached fonts empty, logged.
    EXPECT_EQ(mManager.Get_FontTT("LOST"), nullptr);
    EXPECT_EQ(mManager.Get_CachedFontTT("ORPHAN"), nullptr);
    Expect_In_Order(New_Log(), {
        "TT_FontResource::Load -> Cannot load: lost.ttf\n",
        "CachedFontTTResource:: TT_FontResource not found: LOST\n",
    });
    // Samples stay null after their group loads, while the group still counts as loaded once.
    EXPECT_EQ(mManager.Get_Sample("CLICK"), nullptr);
    EXPECT_EQ(mManager.Get_Sample("TUNE"), nullptr);
    EXPECT_EQ(mManager.Get_Group("G").Get_Load_Count(), 1);

    mManager.Unload_Group("G");
    EXPECT_EQ(mManager.Get_FontTT("FACE"), nullptr);
    EXPECT_EQ(mManager.Get_CachedFontTT("MAIN"), nullptr);

    // Entries add their file names in declaration order. The atlas with its cached fonts adds
    // nothing here.
    std::vector<std::string> files;
    for (const auto& resource : mManager.Get_Group("G").Get_Resources())
        if (resource->Get_Kind() != ANIMATION_COLLECTION_RESOURCE)
            resource->Add_Files_To_List(files);
    EXPECT_EQ(files, (std::vector<std::string>{"face.ttf", "lost.ttf", "click.ogg", "tune.ogg"}));
    // The animation collection adds anims.xml to the list and then throws this message. The check
    // on files.back() proves the name went in before the throw.
    EXPECT_EQ(Error_Of([&] { mManager.Find_Resource("ANIMS")->Add_Files_To_List(files); }),
              "Code not implemented: FontResource::Add_Files_To_List()");
    EXPECT_EQ(files.back(), "anims.xml");
}

TEST_F(ResourceManagerTest, GettersNameTheMissingOrMismatchedResource)
{
    Load(R"(
      <Group Name="G">
        <Filename Name="FILE" File="f"/>
        <Sample Name="SOUND" File="s.ogg"/>
        <FontTT Name="FACE" File="face.ttf"/>
        <Atlas Width="64" Height="64"><Surface Name="PICTURE" File="p.png"/></Atlas>
      </Group>)");
    struct Case
    {
        std::function<void(const std::string&)> get;
        const char* getter;
        const char* other_kind;
    };
    const std::vector<Case> cases = {
        {[&](const std::string& n) { mManager.Get_Surface(n); }, "Get_Surface", "SOUND"},
        {[&](const std::string& n) { mManager.Get_FontTT(n); }, "Get_FontTT", "PICTURE"},
        {[&](const std::string& n) { mManager.Get_CachedFontTT(n); }, "Get_CachedFontTT", "FACE"},
        {[&](const std::string& n) { mManager.Get_Sample(n); }, "Get_Sample", "FILE"},
        {[&](const std::string& n) { mManager.Get_FileName(n); }, "Get_FileName", "SOUND"},
    };
    // Each getter tells apart a name that does not exist from one of another kind, and names
    // itself in the message.
    for (const Case& c : cases) {
        EXPECT_EQ(Error_Of([&] { c.get("NOPE.NOTHING"); }),
                  std::string("ResourceManager::") + c.getter + "() -> Resource not found: NOPE.NOTHING");
        EXPECT_EQ(Error_Of([&] { c.get(c.other_kind); }),
                  std::string("ResourceManager::") + c.getter + "() -> Resource type mismatch: " + c.other_kind);
    }
    // Names are case-sensitive.
    EXPECT_EQ(Error_Of([&] { mManager.Get_FileName("file"); }),
              "ResourceManager::Get_FileName() -> Resource not found: file");
    // Load_Group reports an unknown group with the message from Get_Group.
    EXPECT_EQ(Error_Of([&] { mManager.Load_Group("g"); }), "ResourceManager::Get_Group() -> Group not found: g");
}

TEST_F(ResourceManagerTest, MalformedListsStopTheLoadWithTheirTexts)
{
    struct Case
    {
        const char* document;
        const char* error;
    };
    // A root other than Resources, an empty document, or a Namespace directly under Resources all
    // count as corruption. A Surface outside any Atlas is refused even inside a Namespace, in any
    // letter case. Unknown elements, and a Filename placed in an Atlas, are reported as
    // unrecognized.
    const std::vector<Case> cases = {
        {"<Other/>", "Resource file corrupted: list.xml"},
        {"", "Resource file corrupted: list.xml"},
        {"<Resources><Namespace Name=\"N\"/></Resources>", "Resource file corrupted: list.xml"},
        {"<Resources><Group Name=\"G\"><Surface Name=\"S\" File=\"s.png\"/></Group></Resources>",
         "Surface Out of Atlas"},
        {"<Resources><Group Name=\"G\"><Namespace Name=\"N\"><surface Name=\"S\" File=\"s.png\"/></Namespace>"
         "</Group></Resources>",
         "Surface Out of Atlas"},
        {"<Resources><Group Name=\"G\"><Picture Name=\"P\"/></Group></Resources>",
         "Unrecognized resource in resources file"},
        {"<Resources><Group Name=\"G\"><Atlas Width=\"64\" Height=\"64\"><Filename Name=\"F\" File=\"f\"/>"
         "</Atlas></Group></Resources>",
         "Unrecognized resource in resources file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        Write("list.xml", c.document);
        // A fresh manager for each case, so one failed load cannot affect the next.
        ResourceManager manager;
        EXPECT_EQ(Error_Of([&] { manager.Load(nullptr, "list.xml", "", std::nullopt); }), c.error);
    }
    EXPECT_EQ(Error_Of([&] { mManager.Load(nullptr, "absent.xml", "", std::nullopt); }),
              "Resource file not found: absent.xml");
    // A filtered-out subtree is never looked at.
    Load("<Group Name=\"G\" TagMask=\"none\"><Picture/><Surface/></Group>");
    EXPECT_FALSE(mManager.Has_Group("G"));
}

TEST_F(ResourceManagerTest, ClearForgetsEverythingAndLogsBeforeAndAfter)
{
    Write_Picture("p.png");
    Load(R"(<Group Name="G"><Atlas Name="AT" Width="64" Height="64"><Surface Name="P" File="p.png"/></Atlas></Group>)",
         "FULL", "ENGLISH");
    mManager.Load_Group("G");
    mManager.Clear();
    // Clear drops groups, resources and atlases, including a group that is still loaded.
    EXPECT_FALSE(mManager.Has_Group("G"));
    EXPECT_EQ(mManager.Find_Resource("P"), nullptr);
    EXPECT_EQ(mManager.Find_Atlas("AT"), nullptr);
    Expect_In_Order(New_Log(), {
        "ResourceManager::Load -> File: resources.xml, Tags: FULL, Language: ENGLISH\n",
        " -> Finish\n",
        "ResourceManager::Clear\n",
        "ResourceManager::Clear - Finished\n",
    });
}

} // namespace

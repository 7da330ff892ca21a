/*
 * Reads the level table from an XML file into memory once and serves it by stage and level number.
 * Load_File parses a LevelsDB root, its Area children and their Level children through Read_Area
 * and Read_Level. It builds the whole table in a local vector and commits it, with mLoaded, only
 * at the end. Accessors go through Ensure_Loaded, so the first use loads the file. The Checked_
 * helpers throw on numbers outside the table, while Is_Level answers false instead.
 */
#include "game/profiles/LevelsDB.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/xml/ListAttribute.h"
#include "engine/core/xml/XMLParser.h"
#include "engine/platform/Platform.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/resource/ResourceManager.h"
#include "game/profiles/User.h"
#include "game/services/GameServices.h"

#include <cstdio>

namespace {

const char* const Corrupted = "LevelsDB table corrupted";

// Far beyond any real table; a count above it can only come from a damaged
// file and must not make the loader allocate gigabytes (or overflow the
// level table's LevelsCount + 1).
constexpr int Max_Table_Count = 100000;

bool Is_Element(const XMLParserASCII& parser, const char* name)
{
    // Element names compare without regard to case.
    return Equals_Ignoring_Case(parser.GetNodeName(), name);
}

// Shows the box for bars that do not rise strictly and logs its text, since
// a run without a display may have nobody to read the box.
void Check_Rising_Bars(const LevelVariant& variant, int stage, int level, bool extra_plane)
{
    const std::array<int, LevelVariant::Bars_Count> bars = variant.Get_Bars();
    // Each bar must be strictly above the one before. For example, 100, 200, 200, 300, 400 fails
    // at the third bar, and only the first failure is reported for each variant.
    for (size_t i = 1; i < bars.size(); ++i) {
        if (bars[i - 1] < bars[i])
            continue;
        char text[256];
        std::snprintf(text, sizeof text, "Levels scores wrong, please check them: Stage %d, Level %d, Extra Plane %s",
                      stage, level, extra_plane ? "True" : "False");
        Log::Get().Printf("%s\n", text);
        Platform::Message_Box(text, "Error with level scores");
        return;
    }
}

} // namespace

void LevelsDB::Solve_Dependencies()
{
    // The table is found through the game's resource list.
    GameServices::Get().Solve_Dependencies();
    // The holder is prepared only after the services it depends on.
    Prepare_Holder();
}

void LevelsDB::Load()
{
    const std::string file = GameServices::Get().Get_Resources().Get_FileName("LEVELS_DB");
    // The resource list gives only a file name, which is read from the resources folder.
    Load_File(file, RESOURCES_DIRECTORY);
}

void LevelsDB::Load_File(const std::string& file, int directory_id)
{
    Log::Get().Print("Started -> LevelsDB::Load()\n");
    std::unique_ptr<XMLParserASCII> parser = Open_XMLParserASCII(file, directory_id);
    if (!parser)
        throw Nimbo::Exception("LevelsDB file not found: " + file);
    if (!parser->FetchElement() || !Is_Element(*parser, "LevelsDB"))
        throw Nimbo::Exception(Corrupted);

    const int areas_count = parser->GetAttributeAsInt("AreasCount");
    // Counts outside 0..Max_Table_Count throw before the vector is sized from them.
    if (areas_count < 0 || areas_count > Max_Table_Count)
        throw Nimbo::Exception(Corrupted);
    // Areas the file does not list keep a default AreaRecord. An Area whose Number repeats
    // replaces the earlier one.
    std::vector<AreaRecord> areas(static_cast<size_t>(areas_count));
    // A self-closing root has no children to fetch, so every area stays default.
    if (!parser->isEmptyElement()) {
        while (parser->FetchElement()) {
            int number = 0;
            AreaRecord area = Read_Area(*parser, number);
            if (number < 0 || number >= areas_count)
                throw Nimbo::Exception(Corrupted);
            areas[static_cast<size_t>(number)] = std::move(area);
        }
    }

    // The old table gives way only here, so any throw above leaves it as it was.
    mAreas = std::move(areas);
    mLoaded = true;
    Log::Get().Print("Finish -> LevelsDB::Load()\n");
}

AreaRecord LevelsDB::Read_Area(XMLParserASCII& parser, int& number)
{
    if (!Is_Element(parser, "Area"))
        throw Nimbo::Exception(Corrupted);
    AreaRecord area;
    // The Number attribute is checked by the caller against AreasCount, after the whole area has
    // been read.
    number = parser.GetAttributeAsInt("Number");
    area.mLevelsCount = parser.GetAttributeAsInt("LevelsCount");
    if (area.mLevelsCount < 0 || area.mLevelsCount > Max_Table_Count)
        throw Nimbo::Exception(Corrupted);
    area.mExtraPlaneNumber = parser.GetAttributeAsInt("ExtraPlaneNumber");
    area.mTitle = parser.GetAttributeValue("Title");
    area.mName = parser.GetAttributeValue("Name");
    area.mMusic = parser.GetAttributeValue("Music");
    area.mPerStarAmount = parser.GetAttributeAsInt("PerStarAmount");
    area.mStageClearAmount = parser.GetAttributeAsInt("StageClearAmount");
    area.mPlanesUsePantoons = parser.GetAttributeAsBool("PlanesUsePantoons");
    // There is one entry per level number 0..LevelsCount, so a number indexes directly:
    // LevelsCount 8 gives 9 entries.
    area.mLevels.resize(static_cast<size_t>(area.mLevelsCount) + 1);

    if (!parser.isEmptyElement()) {
        // The stage passed on is this area's Number, which has not yet been checked. Read_Level
        // uses it only in the bar report.
        while (parser.FetchElement())
            Read_Level(parser, number, area);
    }
    return area;
}

void LevelsDB::Read_Level(XMLParserASCII& parser, int stage, AreaRecord& area)
{
    if (!Is_Element(parser, "Level"))
        throw Nimbo::Exception(Corrupted);
    const int number = parser.GetAttributeAsInt("Number");
    if (number < 0 || number > area.mLevelsCount)
        throw Nimbo::Exception(Corrupted);
    const bool extra_plane = parser.GetAttributeAsBool("ExtraPlane");

    LevelVariant variant;
    variant.mGoal = parser.GetAttributeAsInt("Goal");
    variant.mExpert = parser.GetAttributeAsInt("Expert");
    variant.mMaster = parser.GetAttributeAsInt("Master");
    variant.mSupreme = parser.GetAttributeAsInt("Supreme");
    variant.mPerfect = parser.GetAttributeAsInt("Perfect");
    variant.mFogs = parser.GetAttributeAsInt("Fogs");
    variant.mIces = parser.GetAttributeAsInt("Ices");
    variant.mSands = parser.GetAttributeAsInt("Sands");
    // A bad order is reported, but the variant is still stored.
    Check_Rising_Bars(variant, stage, number, extra_plane);
    // The whole variant is replaced, so a later Level with the same Number and ExtraPlane
    // overwrites the earlier one.
    area.mLevels[static_cast<size_t>(number)].Get_Variant(extra_plane) = variant;

    // A level has nothing inside it; whatever is there is passed over.
    parser.SkipNode();
}

void LevelsDB::Clear()
{
    mAreas.clear();
    // With mLoaded false, the next accessor calls Load again.
    mLoaded = false;
}

void LevelsDB::Ensure_Loaded()
{
    if (!mLoaded)
        Load();
}

AreaRecord& LevelsDB::Checked_Area(int stage)
{
    Ensure_Loaded();
    // Example: stage 7 in a table of 5 areas throws with "(5 stages)" in the text.
    if (stage < 0 || static_cast<size_t>(stage) >= mAreas.size())
        throw Nimbo::Exception("LevelsDB -> Stage " + std::to_string(stage) + " out of range (" +
                               std::to_string(mAreas.size()) + " stages)");
    return mAreas[static_cast<size_t>(stage)];
}

LevelRecord& LevelsDB::Checked_Level(int stage, int level)
{
    AreaRecord& area = Checked_Area(stage);
    // Level numbers run from 0 to LevelsCount inclusive, matching the LevelsCount + 1 entries.
    if (level < 0 || level > area.mLevelsCount)
        throw Nimbo::Exception("LevelsDB -> Level " + std::to_string(level) + " of stage " + std::to_string(stage) +
                               " out of range (0.." + std::to_string(area.mLevelsCount) + ")");
    return area.mLevels[static_cast<size_t>(level)];
}

int LevelsDB::Get_Areas_Count()
{
    Ensure_Loaded();
    return static_cast<int>(mAreas.size());
}

bool LevelsDB::Is_Level(int stage, int level)
{
    Ensure_Loaded();
    if (stage < 0 || static_cast<size_t>(stage) >= mAreas.size())
        return false;
    // These are the same ranges as the Checked_ helpers, answered with false instead of a throw.
    // The first call can still throw while loading.
    return level >= 0 && level <= mAreas[static_cast<size_t>(stage)].mLevelsCount;
}

const AreaRecord& LevelsDB::Get_Area(int stage)
{
    return Checked_Area(stage);
}

LevelVariant& LevelsDB::Get_Variant(int stage, int level, bool extra_plane)
{
    return Checked_Level(stage, level).Get_Variant(extra_plane);
}

std::array<int, LevelVariant::Bars_Count> LevelsDB::Get_Bars(int stage, int level, bool extra_plane)
{
    return Get_Variant(stage, level, extra_plane).Get_Bars();
}

void LevelsDB::Set_Bar(int stage, int level, int bar, int value, bool extra_plane)
{
    LevelVariant& variant = Get_Variant(stage, level, extra_plane);
    // Get_Variant checks the stage and level first, then the bar index is checked.
    if (bar < 0 || bar >= LevelVariant::Bars_Count)
        throw Nimbo::Exception("LevelsDB -> Bar index " + std::to_string(bar) + " out of range (0..4)");
    variant.Bar(bar) = value;
}

void LevelsDB::Set_Hazards(int stage, int level, int fogs, int ices, int sands, bool extra_plane)
{
    LevelVariant& variant = Get_Variant(stage, level, extra_plane);
    variant.mFogs = fogs;
    variant.mIces = ices;
    variant.mSands = sands;
}

bool LevelsDB::Is_Extra_Plane(int stage, int level, User& user)
{
    // ExtraPlaneNumber 3 means improvement 202.
    const int improvement = Checked_Area(stage).Get_Extra_Plane_Improvement();
    // This call is made only for its range check, which throws before the user's record is asked
    // for a level outside the table.
    Checked_Level(stage, level);
    return user.Get_Level_Performance(stage, level).Has_Improvement(improvement);
}

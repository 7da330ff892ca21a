#pragma once

#include "engine/core/Service.h"
#include "game/profiles/AreaRecord.h"

#include <array>
#include <string>
#include <vector>

class User;
template <typename Char>
class XMLParser;

// The fixed description of every stage and level: titles, music, money
// rules, and each level's score bars and hazard counts in its normal and
// extra-plane variants. Read from the resource "LEVELS_DB" the first time
// anything asks; afterwards only a level script changes bars, in memory.
//
// Stage and level numbers come from this table or the player's progress; any
// other number is a bug in the caller and throws Nimbo::Exception.
class LevelsDB : public Service<LevelsDB>
{
public:
    static void Solve_Dependencies();

    // Reads the table named by the resource "LEVELS_DB".
    void Load();
    // Reads `file` from the folder `directory_id`, replacing the table held
    // before; a file that fails leaves the old table as it was. Throws
    // Nimbo::Exception "LevelsDB file not found: FILE" or "LevelsDB table
    // corrupted". Bars that do not rise strictly are reported in a message
    // box and kept.
    void Load_File(const std::string& file, int directory_id);
    bool Is_Loaded() const { return mLoaded; }
    // Forgets the table; the next use reads the resource again.
    void Clear();

    int Get_Areas_Count();
    // Whether the table holds (stage, level): stage 0..AreasCount-1, level
    // 0..LevelsCount of that stage.
    bool Is_Level(int stage, int level);

    const AreaRecord& Get_Area(int stage);
    LevelVariant& Get_Variant(int stage, int level, bool extra_plane);
    // Goal, Expert, Master, Supreme, Perfect.
    std::array<int, LevelVariant::Bars_Count> Get_Bars(int stage, int level, bool extra_plane);
    // `bar` 0 Goal to 4 Perfect.
    void Set_Bar(int stage, int level, int bar, int value, bool extra_plane);
    void Set_Hazards(int stage, int level, int fogs, int ices, int sands, bool extra_plane);

    // Whether `user` plays (stage, level) with the extra airplane: its record
    // of the level owns the improvement ExtraPlaneNumber + 199.
    bool Is_Extra_Plane(int stage, int level, User& user);

private:
    friend class Service<LevelsDB>;
    LevelsDB() = default;
    ~LevelsDB() = default;

    void Ensure_Loaded();
    AreaRecord& Checked_Area(int stage);
    LevelRecord& Checked_Level(int stage, int level);

    static AreaRecord Read_Area(XMLParser<char>& parser, int& number);
    static void Read_Level(XMLParser<char>& parser, int stage, AreaRecord& area);

    std::vector<AreaRecord> mAreas;
    bool mLoaded = false;
};

// What the stage scripts build the field with: places, waypoints, scenery,
// the palettes, the improvements, the level's time and bars. Every number
// here comes from a script, so each is checked before anything is created:
// a bad one throws Nimbo::Exception (which the script bindings turn into a
// script exception) and leaves the field as it was.

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "game/actors/Gate.h"
#include "game/actors/Runway.h"
#include "game/actors/S_GateDescriptorTable.h"
#include "game/actors/S_RunwayDescriptorTable.h"
#include "game/airport/Airport.h"
#include "game/airport/StaticImage.h"
#include "game/airport/StaticZImage.h"
#include "game/hud/ImprovementButton.h"
#include "game/profiles/LevelsDB.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"

#include <array>
#include <cmath>
#include <string>

namespace {

// Each place's thought icon ("INDICATORS.THOUGHT_ICONS.N") names it in the
// airplanes' bubbles and queue flags: runways 1 to 5 take icons 0 to 4, gates
// A to E icons 5 to 9, and the service places the icons from 10 on. The gate
// letter pictures are numbered the same way, 0 for A.
constexpr int Max_Runway_Number = 5;
constexpr char16_t Last_Gate_Letter = u'E';

// Types 1..Count are the table's entries; 0 is the empty default record.
void Check_Type(int type, int count, const char* what)
{
    if (type < 1 || type > count)
        throw Nimbo::Exception(std::string(what) + " type " + std::to_string(type) + " is not in the table (1.." +
                               std::to_string(count) + ")");
}

char16_t Upper_Case(char16_t letter)
{
    return letter >= u'a' && letter <= u'z' ? static_cast<char16_t>(letter - u'a' + u'A') : letter;
}

} // namespace

// The player's improvements that act during the level sit in the HUD as
// buttons.
void Airport::Add_Improvement_Button(int kind)
{
    std::unique_ptr<ImprovementButton> button =
        ImprovementButton::Create(static_cast<ImprovementButton::Kind>(kind));
    InterfaceItem& item = *button;
    Add_Interface_Item(0, std::move(button), item);
}

void Airport::Add_Improvement(Improvement improvement)
{
    mImprovements.push_back(std::move(improvement));
}

void Airport::Add_Runway(const Vector2f& position, int type, int number, bool direction)
{
    Check_Type(type, S_RunwayDescriptorTable::Get_Instance()->Get_Count(), "Runway");
    if (number < 1 || number > Max_Runway_Number)
        throw Nimbo::Exception("Runway number " + std::to_string(number) + " is not 1.." +
                               std::to_string(Max_Runway_Number));
    // A place makes its waypoints as it is built: without a level layer to
    // take it they would stay behind in the graph.
    if (!mLevelLayer)
        throw Nimbo::Exception("Add_Runway before Start_Level");
    Add_Place(std::make_unique<Runway>(position, type, number, direction));
}

void Airport::Add_Gate(const Vector2f& position, int type, char16_t letter)
{
    Check_Type(type, S_GateDescriptorTable::Get_Instance()->Get_Count(), "Gate");
    const char16_t upper = Upper_Case(letter);
    if (upper < u'A' || upper > Last_Gate_Letter)
        throw Nimbo::Exception("Gate letter " + std::to_string(static_cast<int>(letter)) + " is not A.." +
                               static_cast<char>(Last_Gate_Letter));
    if (!mLevelLayer)
        throw Nimbo::Exception("Add_Gate before Start_Level");
    Add_Place(std::make_unique<Gate>(position, type, upper));
}

void Airport::Add_Node(const Vector2f& position)
{
    mGraph.Add_Node(position, false);
}

void Airport::Add_Static_Image(const std::string& surface_id, const Vector2f& position)
{
    auto image = std::make_unique<StaticImage>(surface_id, position);
    if (!image->Get_Surface())
        Log::Get().Printf("Airport: static image %s has no surface\n", surface_id.c_str());
    Add_Object(std::move(image));
}

void Airport::Add_Static_Z_Image(const std::string& surface_id, const Vector2f& position, float z)
{
    if (!mLevelLayer)
        throw Nimbo::Exception("Add_StaticZImage before Start_Level");
    auto image = std::make_unique<StaticZImage>(surface_id, position, z);
    if (!image->Get_Surface())
        Log::Get().Printf("Airport: static image %s has no surface\n", surface_id.c_str());
    Add_To_Level_Layer(std::move(image));
}

void Airport::Set_Palette_Color(int palette, int colour, const Color& a, const Color& b)
{
    if (palette < 0 || palette >= Palette_Count)
        throw Nimbo::Exception("Palette " + std::to_string(palette) + " is not 0.." +
                               std::to_string(Palette_Count - 1));
    // The palette checks the colour index itself (0..8).
    mPalettes[static_cast<size_t>(palette)].Set_Color(colour, a, b);
}

void Airport::Set_TotalTime(float seconds)
{
    if (!std::isfinite(seconds) || seconds < 0.0f)
        throw Nimbo::Exception("Total time is not a number of seconds");
    mSchedule.Set_TotalTime(seconds);
}

// The bars live in the level database, per variant; the one the player will
// play (with or without the extra airplane) is the one the script means.
void Airport::Set_ScoresBars(int goal, int expert, int master, int supreme, int perfect)
{
    User& user = S_UsersManager::Get_Instance()->Get_Current_User();
    const int stage = user.Get_CurrentStage();
    const int level = user.Get_CurrentLevel();
    LevelsDB& levels = *LevelsDB::Get_Instance();
    const bool extra_plane = levels.Is_Extra_Plane(stage, level, user);
    const std::array<int, ScoreBars::Bar_Count> bars = {goal, expert, master, supreme, perfect};
    for (int bar = 0; bar < ScoreBars::Bar_Count; ++bar) {
        levels.Set_Bar(stage, level, bar, bars[static_cast<size_t>(bar)], extra_plane);
        mScoreBars.Set_Value(bar, bars[static_cast<size_t>(bar)]);
    }
}

#pragma once

// The hints a place asks the airport to show when it refuses an airplane:
// a picture id (formatted with the stage number where it holds "%d") and a
// text id, indexed by hint code.
struct NeedHint
{
    const char* title_id;
    const char* text_id;
};

inline constexpr int Need_Hint_Count = 15;

inline constexpr NeedHint Need_Hints[Need_Hint_Count] = {
    {"HINTS.PLANE", "HINTS.NEEDS_TO_SELECT"},
    {"HINTS.RUNWAY", "HINTS.NEED_TO_BE_LANDED"},
    {"HINTS.GATE_%d", "HINTS.NEED_TO_BE_UNLOADED"},
    {"HINTS.HANGAR_%d", "HINTS.NEED_TO_BE_REPAIRED"},
    {"HINTS.GAS_STATION_%d", "HINTS.NEED_TO_BE_FUELED"},
    {"HINTS.WASH_AND_GO", "HINTS.NEED_TO_BE_WASHED"},
    {"HINTS.LUGGAGE_%d", "HINTS.NEED_TO_BE_LOADED_WITH_LUGGAGE"},
    {"HINTS.GATE_%d", "HINTS.NEED_TO_BE_LOADED"},
    {"HINTS.RUNWAY", "HINTS.NEED_TO_BE_LAUNCHED"},
    {"HINTS.GAS_STATION_%d", "HINTS.THERE_ISNT_GAS_STATION"},
    {"HINTS.HANGAR_%d", "HINTS.THERE_ISNT_HANGAR"},
    {"HINTS.FOG", "HINTS.FOG"},
    {"HINTS.ICE", "HINTS.ICE"},
    {"HINTS.SAND", "HINTS.SAND"},
    {"HINTS.SPACE_GAS", "HINTS.SPACE_GAS"},
};

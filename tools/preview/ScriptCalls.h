#pragma once

#include <string>
#include <vector>

// A very small reader of calls in the game's scripts, enough to find what a
// stage or palette script declares without a script engine: every call of a
// named function with its arguments, each argument read as a string literal,
// a character literal, a number, a known constant or a constructor call of
// numbers ("Vector2f(120, 300)", "Color(1, 0.5, 0, 1)").
struct ScriptArg
{
    std::string text;            // as written, trimmed
    bool is_string = false;      // "..." (value in `string`)
    std::string string;
    std::vector<double> numbers;  // the number, or the numbers of a constructor
    bool Is_Number() const { return !is_string && numbers.size() == 1; }
};

struct ScriptCall
{
    std::string function;
    std::vector<ScriptArg> args;
    int line = 0;
};

// Calls of `function` (matched as a whole word, with or without an object
// before it: "sAirport.Add_Gate(" and "Add_Gate(" both count). Commented
// lines are skipped.
std::vector<ScriptCall> Find_Script_Calls(const std::string& text, const std::string& function);

// Whether the script defines `void NAME()`.
bool Defines_Function(const std::string& text, const std::string& name);

// The script's text with // and /* */ comments blanked out (line breaks kept).
std::string Strip_Comments(const std::string& text);

// A colour written in a script: "RGB8(0xRRGGBB)", "RGBA8(0xRRGGBBAA)" or
// "Color(r, g, b[, a])" (0..1 each). False when the text is none of them.
bool Read_Script_Color(const ScriptArg& arg, float rgba[4]);

// The Set_Palette_Color(palette, colour, A, B) settings of a script, also
// when they go through a helper function whose parameters are passed on
// ("void Pair(int p, PlaneColor c, int a, int b) { ...Set_Palette_Color(p, c,
// RGB8(a), RGB8(b)); }" called as "Pair(0, PLANE_COLOR_BLUE, 0x..., 0x...)").
struct PaletteSetting
{
    int palette = -1;
    int colour = -1;
    float a[4] = {};
    float b[4] = {};
    int line = 0;
    bool readable = false; // all four arguments were understood
};
std::vector<PaletteSetting> Read_Palette_Settings(const std::string& text);

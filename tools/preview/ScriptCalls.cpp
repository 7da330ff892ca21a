/*
 * Finds calls to named functions in script source and reads their arguments as strings, numbers or
 * constructors of numbers, without running the scripts. Strip_Comments blanks comments while
 * keeping every newline, so lines counted on the stripped text match the source. Find_Script_Calls
 * then matches the function name followed by '(', balances parentheses to find the arguments, and
 * decodes them with Split_Arguments and Read_Argument. Read_Palette_Settings builds on this for
 * Set_Palette_Color: a call with literal arguments is read directly; otherwise the enclosing
 * helper function is found and its parameters are filled in from each call of that helper.
 */
#include "tools/preview/ScriptCalls.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <regex>

namespace {

// Enumerations the scripts may name in place of numbers.
const std::map<std::string, double>& Constants()
{
    // A function-local static, built once on first use. Names are looked up by exact spelling.
    static const std::map<std::string, double> constants = {
        {"true", 1}, {"false", 0},
        {"PLANE_COLOR_NULL", 0}, {"PLANE_COLOR_BLUE", 1}, {"PLANE_COLOR_ORANGE", 2}, {"PLANE_COLOR_GREEN", 3},
        {"PLANE_COLOR_CYAN", 4}, {"PLANE_COLOR_PINK", 5}, {"PLANE_COLOR_YELLOW", 6}, {"PLANE_COLOR_VIOLET", 7},
        {"PLANE_COLOR_BLACK", 8}, {"PLANE_COLOR_COUNT", 9},
        {"PLANE_ENTER_LEFT", 0}, {"PLANE_ENTER_RIGHT", 1}, {"PLANE_MALE", 0}, {"PLANE_FEMALE", 1},
    };
    return constants;
}

std::string Trim(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Splits at the commas outside brackets and quotes.
std::vector<std::string> Split_Arguments(const std::string& text)
{
    // Only parentheses count as brackets. Quoted text is copied whole, and a backslash is copied
    // with the character after it, so an escaped quote does not end the quote. Empty text gives no
    // parts, but "a," gives "a" and "": the trailing empty part is kept once there was a comma.
    std::vector<std::string> parts;
    std::string current;
    int depth = 0;
    char quote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quote) {
            current += c;
            if (c == '\\' && i + 1 < text.size())
                current += text[++i];
            else if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '"' || c == '\'')
            quote = c;
        else if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        else if (c == ',' && depth == 0) {
            parts.push_back(Trim(current));
            current.clear();
            continue;
        }
        current += c;
    }
    if (!Trim(current).empty() || !parts.empty())
        parts.push_back(Trim(current));
    return parts;
}

// Tried in order: a quoted character gives the byte value of its first character ('A' gives 65);
// then a named constant; then, after dropping an f suffix as in "1.5f", hex for a 0x or 0X prefix,
// otherwise strtod. It succeeds only when the whole trimmed text is consumed, so "1.5 x" fails.
bool Read_Number(const std::string& text, double& value)
{
    std::string t = Trim(text);
    if (t.size() >= 3 && t.front() == '\'' && t.back() == '\'') {
        value = static_cast<unsigned char>(t[1]);
        return true;
    }
    auto constant = Constants().find(t);
    if (constant != Constants().end()) {
        value = constant->second;
        return true;
    }
    if (!t.empty() && (t.back() == 'f' || t.back() == 'F') && t.find("0x") == std::string::npos)
        t.pop_back();
    char* end = nullptr;
    if (t.starts_with("0x") || t.starts_with("0X"))
        value = static_cast<double>(std::strtoull(t.c_str(), &end, 16));
    else
        value = std::strtod(t.c_str(), &end);
    return !t.empty() && end && *end == 0;
}

// A double-quoted argument becomes a string with the quotes removed and any escapes left as
// written. A number gives one value. Text ending in ')' is read as a constructor: the text between
// the first '(' and the last ')' is split, and every part must be a number, so "Color(1,0.5,0)"
// gives 1, 0.5 and 0, while "Color(1,x,0)" gives none. Anything else, such as a bare parameter
// name, keeps only its text.
ScriptArg Read_Argument(const std::string& text)
{
    ScriptArg arg;
    arg.text = text;
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        arg.is_string = true;
        arg.string = text.substr(1, text.size() - 2);
        return arg;
    }
    double value = 0;
    if (Read_Number(text, value)) {
        arg.numbers.push_back(value);
        return arg;
    }
    // A constructor of numbers: Name(a, b, ...).
    size_t open = text.find('(');
    if (open != std::string::npos && text.back() == ')')
        for (const std::string& part : Split_Arguments(text.substr(open + 1, text.size() - open - 2))) {
            if (!Read_Number(part, value)) {
                arg.numbers.clear();
                break;
            }
            arg.numbers.push_back(value);
        }
    return arg;
}

} // namespace

// The output has the input's length: comments become spaces and newlines inside block comments
// stay, so offsets and line counts still match. Comment markers inside quotes are left alone, and
// an unterminated block comment is blanked to the end.
std::string Strip_Comments(const std::string& text)
{
    std::string out = text;
    char quote = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        char c = out[i];
        if (quote) {
            if (c == '\\')
                ++i;
            else if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '/') {
            while (i < out.size() && out[i] != '\n')
                out[i++] = ' ';
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '*') {
            for (; i < out.size() && !(out[i] == '*' && i + 1 < out.size() && out[i + 1] == '/'); ++i)
                if (out[i] != '\n')
                    out[i] = ' ';
            if (i + 1 < out.size())
                out[i] = out[i + 1] = ' ';
        }
    }
    return out;
}

// The leading \b stops "Add_Gate" from matching inside "My_Add_Gate". A match with "void" among
// the five characters before it is taken as a definition and skipped. Depth starts at 1 after the
// '(' and ignores quoted parentheses; the arguments are the text up to the matching ')', so f(a,
// (b), "x,y") has three arguments. The line is 1 plus the newlines before the match, which
// stripping preserves.
std::vector<ScriptCall> Find_Script_Calls(const std::string& text, const std::string& function)
{
    std::vector<ScriptCall> calls;
    const std::string code = Strip_Comments(text);
    const std::regex pattern("\\b" + function + "\\s*\\(");
    for (auto match = std::sregex_iterator(code.begin(), code.end(), pattern); match != std::sregex_iterator();
         ++match) {
        size_t start = static_cast<size_t>(match->position() + match->length());
        // A definition ("void Add_Gate(") is not a call.
        size_t before = static_cast<size_t>(match->position());
        std::string head = code.substr(before >= 5 ? before - 5 : 0, before >= 5 ? 5 : before);
        if (head.find("void") != std::string::npos)
            continue;
        int depth = 1;
        size_t i = start;
        char quote = 0;
        for (; i < code.size() && depth > 0; ++i) {
            char c = code[i];
            if (quote) {
                if (c == '\\')
                    ++i;
                else if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')') {
                --depth;
            }
        }
        ScriptCall call;
        call.function = function;
        call.line = 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<long>(before), '\n'));
        for (const std::string& part : Split_Arguments(code.substr(start, i - 1 - start)))
            call.args.push_back(Read_Argument(part));
        calls.push_back(std::move(call));
    }
    return calls;
}

// Matches only a parameterless definition followed by '{', such as "void main() {", after comments
// are removed.
bool Defines_Function(const std::string& text, const std::string& name)
{
    const std::string code = Strip_Comments(text);
    return std::regex_search(code, std::regex("\\bvoid\\s+" + name + "\\s*\\(\\s*\\)\\s*\\{"));
}

// RGB8 takes 0xRRGGBB and RGBA8 takes 0xRRGGBBAA, each channel divided by 255; RGBA8(0xFF800040)
// gives 1, about 0.502, 0 and about 0.251. Color values are taken as written, with alpha 1 when
// there are three. On false nothing is written to rgba.
bool Read_Script_Color(const ScriptArg& arg, float rgba[4])
{
    const std::string& t = arg.text;
    if ((t.starts_with("RGB8") || t.starts_with("RGBA8")) && arg.numbers.size() == 1) {
        const auto packed = static_cast<unsigned long>(arg.numbers[0]);
        const bool alpha = t.starts_with("RGBA8");
        const unsigned long rgb = alpha ? packed >> 8 : packed;
        rgba[0] = static_cast<float>((rgb >> 16) & 255) / 255.0f;
        rgba[1] = static_cast<float>((rgb >> 8) & 255) / 255.0f;
        rgba[2] = static_cast<float>(rgb & 255) / 255.0f;
        rgba[3] = alpha ? static_cast<float>(packed & 255) / 255.0f : 1.0f;
        return true;
    }
    if (t.starts_with("Color") && (arg.numbers.size() == 3 || arg.numbers.size() == 4)) {
        for (size_t i = 0; i < 4; ++i)
            rgba[i] = i < arg.numbers.size() ? static_cast<float>(arg.numbers[i]) : 1.0f;
        return true;
    }
    return false;
}

namespace {

// Readable means exactly four arguments: two that Is_Number accepts, then two colours. Because of
// short-circuiting, `a` may already be filled when `b` fails. palette and colour are set only when
// the whole setting is readable.
PaletteSetting Read_Setting(const std::vector<ScriptArg>& args, int line)
{
    PaletteSetting s;
    s.line = line;
    s.readable = args.size() == 4 && args[0].Is_Number() && args[1].Is_Number() && Read_Script_Color(args[2], s.a) &&
                 Read_Script_Color(args[3], s.b);
    if (s.readable) {
        s.palette = static_cast<int>(args[0].numbers[0]);
        s.colour = static_cast<int>(args[1].numbers[0]);
    }
    return s;
}

} // namespace

// Each readable Set_Palette_Color call gives one setting directly. An unreadable one is resolved
// through its helper: the last "void Name(params) {" definition that starts before the call's
// line.
std::vector<PaletteSetting> Read_Palette_Settings(const std::string& text)
{
    std::vector<PaletteSetting> settings;
    const std::string code = Strip_Comments(text);
    const std::regex definition("\\bvoid\\s+(\\w+)\\s*\\(([^)]*)\\)\\s*\\{");
    for (const ScriptCall& call : Find_Script_Calls(text, "Set_Palette_Color")) {
        PaletteSetting direct = Read_Setting(call.args, call.line);
        if (direct.readable) {
            settings.push_back(direct);
            continue;
        }
        // The helper function around the call: the last definition before it.
        std::string helper;
        std::vector<std::string> parameters;
        size_t line_start = 0;
        for (int line = 1; line < call.line && line_start != std::string::npos; ++line)
            line_start = code.find('\n', line_start) + 1;
        const std::string before = code.substr(0, line_start);
        // Each match overwrites the helper and its parameters, so the last definition wins.
        for (auto match = std::sregex_iterator(before.begin(), before.end(), definition);
             match != std::sregex_iterator(); ++match) {
            helper = (*match)[1];
            parameters.clear();
            for (const std::string& parameter : Split_Arguments((*match)[2])) {
                // A parameter's name is the word after its last space, tab or '&': "const int&
                // index" gives "index".
                size_t name = parameter.find_last_of(" \t&");
                parameters.push_back(Trim(name == std::string::npos ? parameter : parameter.substr(name + 1)));
            }
        }
        // With no helper, or inside Set_Base_Planes_Colors, the unreadable setting is kept once,
        // at the call's own line.
        if (helper.empty() || helper.starts_with("Set_Base_Planes_Colors")) {
            settings.push_back(direct);
            continue;
        }
        // Each call of the helper adds one setting at that call's line, readable or not; a helper
        // that is never called adds none.
        for (const ScriptCall& use : Find_Script_Calls(text, helper)) {
            std::vector<ScriptArg> args;
            for (const ScriptArg& arg : call.args) {
                std::string filled = arg.text;
                // Parameters and the use's arguments are paired by position, and extras on either
                // side are ignored. Whole-word replacement turns "Color(c, 0, 0)" with c = "0.5"
                // into "Color(0.5, 0, 0)".
                for (size_t i = 0; i < parameters.size() && i < use.args.size(); ++i)
                    filled = std::regex_replace(filled, std::regex("\\b" + parameters[i] + "\\b"), use.args[i].text);
                args.push_back(Read_Argument(filled));
            }
            settings.push_back(Read_Setting(args, use.line));
        }
    }
    return settings;
}

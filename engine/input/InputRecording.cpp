/*
 * Reads and writes the replay text format. Read takes the header lines in a fixed order (magic and
 * version, seed, level), then frame and event lines up to the end line. It throws on the first
 * fault, giving the file's name and the line number. Format_Event and Parse_Event turn one event
 * into its line and back, and Format_Step writes a frame's step. Split, Number, Hex and Unhex
 * check each field exactly, so a stray space, sign or trailing character rejects the line.
 */
#include "engine/input/InputRecording.h"

#include "engine/core/Exception.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string_view>
#include <utility>

namespace {

using Type = InputEvent::Type;

// Names in the file, one per event type, in the order of the enum.
constexpr std::array<std::pair<Type, const char*>, 12> Kind_Names = {{
    {Type::KEY_DOWN, "key_down"},
    {Type::KEY_UP, "key_up"},
    {Type::TEXT, "text"},
    {Type::MOUSE_MOVE, "move"},
    {Type::BUTTON_DOWN, "button_down"},
    {Type::BUTTON_UP, "button_up"},
    {Type::WHEEL, "wheel"},
    {Type::FOCUS_GAINED, "focus_gained"},
    {Type::FOCUS_LOST, "focus_lost"},
    {Type::POINTER_ENTERED, "pointer_entered"},
    {Type::POINTER_LEFT, "pointer_left"},
    {Type::MODE_SWITCHED, "mode_switched"},
}};

// A text typed in one frame is a few characters; anything this long is not
// something a keyboard produced.
constexpr size_t Max_Text_Bytes = 4096;

// Fields split by single spaces; an empty field (two spaces, a trailing
// space) is damage, not a separator.
std::optional<std::vector<std::string_view>> Split(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t space = line.find(' ', start);
        // Passing npos as the length takes the rest of the line, so "move 1 2" gives three fields.
        // "a  b", a trailing space or an empty line yields an empty field and so nullopt.
        const std::string_view field = line.substr(start, space == std::string_view::npos ? space : space - start);
        if (field.empty())
            return std::nullopt;
        fields.push_back(field);
        if (space == std::string_view::npos)
            return fields;
        start = space + 1;
    }
}

template <typename T> std::optional<T> Number(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars skips no spaces and takes no leading plus, and the end check rejects trailing
    // text: "12" parses but " 12", "+12" and "12x" do not. Unsigned types also refuse "-1".
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        // High nibble first, two lowercase digits a byte: the bytes 0xC3 0xA9 become "c3a9".
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

std::optional<std::string> Unhex(std::string_view hex)
{
    // An odd length cannot be whole bytes, and more than 8192 digits would exceed Max_Text_Bytes.
    if (hex.size() % 2 != 0 || hex.size() / 2 > Max_Text_Bytes)
        return std::nullopt;
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        // Each pair must parse as exactly two hex digits; "4g" stops after one digit and is
        // refused.
        if (error != std::errc() || end != hex.data() + i + 2)
            return std::nullopt;
        bytes += static_cast<char>(value);
    }
    return bytes;
}

std::string Float_Text(float value)
{
    char text[32];
    // Nine significant digits read back any float bit for bit; 0.1f is written as 0.100000001.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

// Fills the fields after "KIND TIME"; false when they are not exactly right.
bool Read_Fields(InputEvent& event, const std::vector<std::string_view>& fields)
{
    // Parse_Event only calls this with at least a kind and a time, so the subtraction cannot wrap.
    const size_t count = fields.size() - 2;
    auto field = [&](size_t i) { return fields[i + 2]; };
    switch (event.type) {
    case Type::KEY_DOWN: {
        if (count != 3)
            return false;
        const auto scan = Number<int>(field(0));
        const auto symbol = Number<uint32_t>(field(1));
        // The symbol may not pass U+10FFFF, the last Unicode code point. The repeat flag must be
        // the literal 0 or 1.
        if (!scan || !symbol || *symbol > 0x10FFFF || (field(2) != "0" && field(2) != "1"))
            return false;
        event.scan_code = *scan;
        event.symbol = static_cast<char32_t>(*symbol);
        event.repeat = field(2) == "1";
        return true;
    }
    case Type::KEY_UP: {
        const auto scan = count == 1 ? Number<int>(field(0)) : std::nullopt;
        // Fields get zero on failure too; the caller drops the event whenever this returns false.
        event.scan_code = scan.value_or(0);
        return scan.has_value();
    }
    case Type::TEXT: {
        // No field means the empty text, as Format_Event writes it; one field is hex.
        const auto text = count == 0 ? std::optional<std::string>("") : count == 1 ? Unhex(field(0)) : std::nullopt;
        event.text = text.value_or("");
        return text.has_value();
    }
    case Type::MOUSE_MOVE: {
        const auto x = count == 2 ? Number<int>(field(0)) : std::nullopt;
        const auto y = count == 2 ? Number<int>(field(1)) : std::nullopt;
        event.x = x.value_or(0);
        event.y = y.value_or(0);
        return x && y;
    }
    case Type::BUTTON_DOWN:
    case Type::BUTTON_UP: {
        const auto button = count == 1 ? Number<int>(field(0)) : std::nullopt;
        event.button = button.value_or(0);
        // Only buttons 0 to 2 are accepted; the wheel travels as WHEEL events, not as buttons 3
        // and 4.
        return button && *button >= 0 && *button <= 2;
    }
    case Type::WHEEL: {
        const auto notches = count == 1 ? Number<float>(field(0)) : std::nullopt;
        event.wheel = notches.value_or(0.0f);
        // from_chars accepts inf and nan, which the finiteness check turns away.
        return notches && std::isfinite(*notches);
    }
    default:
        return count == 0;
    }
}

[[noreturn]] void Fail_Damaged(const std::string& name, int line, const std::string& reason)
{
    throw Nimbo::Exception("The replay " + name + " is damaged (line " + std::to_string(line) + ": " + reason + ")");
}

std::optional<std::pair<int, int>> Parse_Level(std::string_view text)
{
    // Splits at the first dash. "1-1" gives (1, 1), and "-1-1" fails on an empty stage. "1--1"
    // reads level -1, which is refused as negative.
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const auto stage = Number<int>(text.substr(0, dash));
    const auto level = Number<int>(text.substr(dash + 1));
    if (!stage || !level || *stage < 0 || *level < 0)
        return std::nullopt;
    return std::pair{*stage, *level};
}

} // namespace

std::string InputRecording::Format_Step(double step)
{
    char text[40];
    // Seventeen significant digits read back any double bit for bit, and %g drops trailing zeros:
    // 0.1 becomes 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.17g", step);
    return text;
}

std::string InputRecording::Format_Event(const InputEvent& event)
{
    std::string line;
    for (const auto& [type, name] : Kind_Names)
        if (type == event.type)
            line = name;
    line += " " + std::to_string(event.time);
    switch (event.type) {
    case Type::KEY_DOWN:
        line += " " + std::to_string(event.scan_code) + " " + std::to_string(static_cast<uint32_t>(event.symbol)) +
                (event.repeat ? " 1" : " 0");
        break;
    case Type::KEY_UP: line += " " + std::to_string(event.scan_code); break;
    // An empty text has no hex digits, so no field at all.
    case Type::TEXT:
        if (!event.text.empty())
            line += " " + Hex(event.text);
        break;
    case Type::MOUSE_MOVE: line += " " + std::to_string(event.x) + " " + std::to_string(event.y); break;
    case Type::BUTTON_DOWN:
    case Type::BUTTON_UP: line += " " + std::to_string(event.button); break;
    case Type::WHEEL: line += " " + Float_Text(event.wheel); break;
    default: break;
    }
    return line;
}

std::optional<InputEvent> InputRecording::Parse_Event(const std::string& text)
{
    const auto fields = Split(text);
    // A line needs at least a kind and a time before Read_Fields may look at the rest.
    if (!fields || fields->size() < 2)
        return std::nullopt;
    const auto time = Number<uint32_t>((*fields)[1]);
    if (!time)
        return std::nullopt;
    for (const auto& [type, name] : Kind_Names) {
        if ((*fields)[0] != name)
            continue;
        InputEvent event = InputEvent::Of(type, *time);
        if (!Read_Fields(event, *fields))
            return std::nullopt;
        return event;
    }
    return std::nullopt;
}

InputRecording InputRecording::Read(std::istream& in, const std::string& name)
{
    InputRecording recording;
    std::string line;
    int number = 0;
    auto next = [&] {
        // Running out of lines anywhere before the end line is reported as truncation, naming the
        // last line read.
        if (!std::getline(in, line))
            throw Nimbo::Exception("The replay " + name + " is truncated (it ends at line " + std::to_string(number) +
                                   " without its end line)");
        ++number;
        // A file written on another system may end its lines with CR LF.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    };

    next();
    const auto header = Split(line);
    // The header must be exactly the magic word and one more field.
    if (!header || header->size() != 2 || (*header)[0] != Magic)
        throw Nimbo::Exception("The file " + name + " is not a replay (it does not begin with " + Magic + ")");
    const auto version = Number<int>((*header)[1]);
    // Only the exact version is read; no older or newer format is accepted.
    if (!version || *version != Version)
        throw Nimbo::Exception("The replay " + name + " has format version " + std::string((*header)[1]) +
                               "; this game reads version " + std::to_string(Version));

    next();
    // rfind at position 0 tests for the prefix. "seed 11" gives 11, while "seed -1" and "seed  11"
    // fail the unsigned parse.
    const auto seed = line.rfind("seed ", 0) == 0 ? Number<unsigned>(std::string_view(line).substr(5)) : std::nullopt;
    if (!seed)
        Fail_Damaged(name, number, "expected \"seed N\"");
    recording.seed = *seed;

    next();
    const auto level = line.rfind("level ", 0) == 0 ? Parse_Level(std::string_view(line).substr(6)) : std::nullopt;
    if (!level)
        Fail_Damaged(name, number, "expected \"level STAGE-LEVEL\"");
    recording.stage = level->first;
    recording.level = level->second;

    while (true) {
        next();
        if (line.rfind("f ", 0) == 0) {
            const auto step = Number<double>(std::string_view(line).substr(2));
            // The negated test also rejects nan, which from_chars accepts and every comparison
            // fails. 0.02 passes; 0 and 10.5 do not.
            if (!step || !(*step > 0.0 && *step <= Max_Step))
                Fail_Damaged(name, number, "a frame's step must be a number above 0 and at most 10");
            recording.frames.push_back({*step, {}});
        } else if (line.rfind("e ", 0) == 0) {
            // Events belong to the frame above them, so one must already exist.
            if (recording.frames.empty())
                Fail_Damaged(name, number, "an event before the first frame");
            const auto event = Parse_Event(line.substr(2));
            if (!event)
                Fail_Damaged(name, number, "not an input event");
            recording.frames.back().events.push_back(*event);
        } else if (line.rfind("end ", 0) == 0) {
            const auto count = Number<size_t>(std::string_view(line).substr(4));
            // A count that differs from the frames read, even by one, makes the file damaged.
            if (!count || *count != recording.frames.size())
                Fail_Damaged(name, number,
                             "the end line counts " + line.substr(4) + " frames, the file holds " +
                                 std::to_string(recording.frames.size()));
            break;
        } else {
            Fail_Damaged(name, number, "unknown line");
        }
    }
    return recording;
}

InputRecording InputRecording::Read_File(const std::string& path)
{
    // Binary mode keeps any CR, which next then strips, so files with either line ending read the
    // same.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Nimbo::Exception("Cannot open the replay " + path);
    return Read(in, path);
}

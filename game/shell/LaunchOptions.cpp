/*
 * Turns the program's arguments into LaunchOptions. Parse_Command_Line walks the arguments once,
 * appending each to command_line, skipping words that do not start with --, and matching flags by
 * name. Options that take a value accept it either after '=' or as the next argument.
 * Apply_Valued_Option checks and stores each value through Parse_Number, which accepts a text only
 * when from_chars reads all of it. The first error stops parsing with FAIL, and conflicting pairs
 * are checked once all the arguments are read.
 */
#include "game/shell/LaunchOptions.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

template <class T>
bool Parse_Number(const std::string& text, T& value)
{
    // from_chars fails on an empty text, on leading spaces or a leading '+', and on a value out of
    // T's range.
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The ptr test refuses trailing characters: '12x' reads 12 but is still rejected.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Beyond this a window no longer fits on any display.
constexpr int kMaxScale = 16;

// "N[,N...]": frame numbers from 1, kept sorted without repeats.
bool Parse_Frame_List(const std::string& value, std::vector<int64_t>& frames, std::string& error)
{
    size_t start = 0;
    while (true) {
        const size_t comma = value.find(',', start);
        // Takes the text up to the next comma, or the rest of it; an empty item, as in '3,,5' or a
        // trailing comma, fails the parse below.
        const std::string item = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int64_t frame = 0;
        if (!Parse_Number(item, frame) || frame < 1) {
            error = "--screenshot needs frame numbers from 1, separated by commas, not '" + value + "'";
            return false;
        }
        // Appends to the existing list, so a second --screenshot adds to the first and the sort
        // below merges both.
        frames.push_back(frame);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    std::sort(frames.begin(), frames.end());
    // Sorting brings repeats together so unique can drop them; for example, '5,2,5' becomes 2,5.
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    return true;
}

// A whole number written in digits only; one too large for an int reads as
// the largest int, which names no stage or level either.
std::optional<int> Parse_Level_Number(const std::string& text)
{
    // Only digits are accepted, so signs and spaces are refused before from_chars sees them.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int number = 0;
    if (!Parse_Number(text, number))
        number = std::numeric_limits<int>::max();
    return number;
}

// "S-L": two whole numbers. Whether they name a level of the game is known
// once the level database is read, and a pair that names none is refused
// there, like any level the game does not have.
bool Parse_Level(const std::string& value, LaunchOptions& options, std::string& error)
{
    // Only the first dash splits: '1-2-3' gives stage 1 and level text '2-3', which fails the
    // digit test.
    const size_t dash = value.find('-');
    // With no dash, substr(0, npos) is the whole text and level stays empty, so '3' alone is
    // refused.
    const std::optional<int> stage = Parse_Level_Number(value.substr(0, dash));
    const std::optional<int> level =
        dash == std::string::npos ? std::nullopt : Parse_Level_Number(value.substr(dash + 1));
    if (!stage || !level) {
        error = "--level needs a stage and a level such as 1-3, not '" + value + "'";
        return false;
    }
    options.level_stage = *stage;
    options.level_number = *level;
    return true;
}

// Applies one option that takes a value; false with `error` set when the
// value is unusable.
bool Apply_Valued_Option(const std::string& name, const std::string& value, LaunchOptions& options, std::string& error)
{
    // File options keep any non-empty value as given; whether the file exists is not checked here.
    if (name == "--record" || name == "--replay" || name == "--result" || name == "--frame-times") {
        if (value.empty()) {
            error = name + " needs a file";
            return false;
        }
        std::string& file = name == "--record"   ? options.record
                            : name == "--replay" ? options.replay
                            : name == "--result" ? options.result
                                                 : options.frame_times;
        file = value;
        return true;
    }
    if (name == "--home" || name == "--data") {
        if (value.empty()) {
            error = name + " needs a folder";
            return false;
        }
        (name == "--home" ? options.home : options.data) = value;
        return true;
    }
    if (name == "--frames") {
        // Zero frames is accepted, while -1, the default that means no limit, is refused.
        if (!Parse_Number(value, options.frames) || options.frames < 0) {
            error = "--frames needs a whole number of frames, not '" + value + "'";
            return false;
        }
        return true;
    }
    if (name == "--fixed-step") {
        // The negated test also refuses NaN, which fails every comparison; 0.5 and 1 pass, while 0
        // and 1.5 do not.
        if (!Parse_Number(value, options.fixed_step) || !(options.fixed_step > 0) || options.fixed_step > 1) {
            error = "--fixed-step needs a step in seconds above 0 and at most 1, not '" + value + "'";
            return false;
        }
        return true;
    }
    if (name == "--scale") {
        // Accepts 1 to 16 only; 0, the default that picks a size, cannot be given here.
        if (!Parse_Number(value, options.scale) || options.scale < 1 || options.scale > kMaxScale) {
            error = "--scale needs a whole number from 1 to " + std::to_string(kMaxScale) + ", not '" + value + "'";
            return false;
        }
        return true;
    }
    if (name == "--screenshot")
        return Parse_Frame_List(value, options.screenshot_frames, error);
    if (name == "--level")
        return Parse_Level(value, options, error);
    if (name == "--console") {
        // Each --console adds one line, so the lines keep their command-line order.
        options.console_lines.push_back(value);
        return true;
    }
    // Anything that reaches this point is treated as --seed, the only name in Takes_Value not
    // handled above; a name added there and not above would be parsed as a seed.
    unsigned seed = 0;
    // from_chars for unsigned refuses '-1' and any value too large for unsigned.
    if (!Parse_Number(value, seed)) {
        error = "--seed needs a whole number, not '" + value + "'";
        return false;
    }
    options.seed = seed;
    return true;
}

// Must list exactly the names that Apply_Valued_Option handles.
bool Takes_Value(const std::string& name)
{
    return name == "--home" || name == "--data" || name == "--frames" || name == "--fixed-step" || name == "--seed" ||
           name == "--scale" || name == "--screenshot" || name == "--level" || name == "--record" ||
           name == "--replay" || name == "--result" || name == "--frame-times" || name == "--console";
}

} // namespace

CommandLineResult Parse_Command_Line(const std::vector<std::string>& arguments)
{
    CommandLineResult result;
    LaunchOptions& options = result.options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Every argument, and each value taken from the next argument, is kept in order with
        // single spaces, including the plain words that are skipped.
        options.command_line += (i ? " " : "") + argument;
        // Plain words ("Console") are kept in the command line only.
        if (argument.rfind("--", 0) != 0)
            continue;
        // The name ends at the first '='; with no '=', it is the whole argument.
        std::string name = argument.substr(0, argument.find('='));
        if (name == "--help" || name == "--version") {
            // Help or version is noted but parsing goes on, so a later bad option still ends in
            // FAIL, and the later of the two wins.
            result.action = name == "--help" ? CommandLineResult::SHOW_HELP : CommandLineResult::SHOW_VERSION;
        } else if (name == "--windowed" || name == "--fullscreen") {
            (name == "--windowed" ? options.windowed : options.fullscreen) = true;
        } else if (argument == "--font-card") {
            options.font_card = true;
        } else if (argument == "--no-draw") {
            options.no_draw = true;
        } else if (argument == "--autoplay") {
            options.autoplay = true;
        } else if (argument == "--resume") {
            options.resume = true;
        } else if (Takes_Value(name)) {
            std::string value;
            // '--seed=' gives an empty value and does not take the next argument.
            if (name.size() < argument.size()) {
                value = argument.substr(name.size() + 1);
            } else if (i + 1 < arguments.size()) {
                // The next argument is consumed as the value, so it is never parsed as an option,
                // even when it starts with --.
                value = arguments[++i];
                options.command_line += " " + value;
            } else {
                // The options filled so far are returned along with the failure.
                return {CommandLineResult::FAIL, options, name + " needs a value"};
            }
            std::string error;
            if (!Apply_Valued_Option(name, value, options, error))
                return {CommandLineResult::FAIL, options, error};
        } else {
            return {CommandLineResult::FAIL, options, "unknown option '" + argument + "'"};
        }
    }
    // Conflicts are checked after the loop, so argument order does not matter, and help or version
    // given with a conflict still fails.
    if (options.windowed && options.fullscreen)
        return {CommandLineResult::FAIL, options, "--windowed and --fullscreen cannot be used together"};
    if (!options.record.empty() && !options.replay.empty())
        return {CommandLineResult::FAIL, options, "--record and --replay cannot be used together"};
    return result;
}

std::string Command_Line_Help()
{
    return "Usage: farhops [OPTION]...\n"
           "Tarmacade 2: Farhops, an airport time-management game.\n"
           "\n"
           "  --help               show this help and exit\n"
           "  --version            show the game's version and exit\n"
           "  --windowed           play in a window\n"
           "  --fullscreen         play full screen\n"
           "  --scale N            make the window N times the game's 800 x 600\n"
           "  --home DIR           keep saved games, settings, logs and screenshots under DIR\n"
           "  --data DIR           read the game's data from DIR\n"
           "  --frames N           quit after N frames\n"
           "  --fixed-step SECONDS advance every frame by exactly SECONDS, as fast as possible\n"
           "  --seed N             seed the random numbers with N\n"
           "  --screenshot N,...   save a screenshot right after each of these frames is drawn\n"
           "  --level S-L          go straight into level L of stage S\n"
           "  --resume             continue the level the current player left\n"
           "  --no-draw            update the frames without drawing them\n"
           "  --autoplay           let the built-in player play\n"
           "  --record FILE        write the player's input to FILE\n"
           "  --replay FILE        play the input recorded in FILE\n"
           "  --result FILE        write the level's result to FILE (JSON) and quit\n"
           "  --frame-times FILE   write each frame's time in milliseconds to FILE at exit\n"
           "  --font-card          show the font test card instead of the game\n"
           "  --console LINE       run LINE on the developer console after start-up\n";
}

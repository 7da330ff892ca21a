/*
 * Reads and writes the player's settings file as XML: a root Config element carries the gameplay
 * switches, with Screen and Audio children. Name tables map renderer and audio-device names to ids
 * in both directions. ValueReader parses each attribute, logging and keeping the previous value
 * for anything it cannot read. After a read, window scale and size are brought down to fit the
 * desktop. Writing builds the whole text in memory for the atomic file writer. Apply_Switches and
 * Take_Switches copy the four switches to and from console variables looked up by name.
 */
#include "engine/core/Log.h"
#include "engine/core/console/ConsoleFunctionsRegistry.h"
#include "engine/core/console/ConsoleVariable.h"
#include "engine/core/file/SafeFileWriter.h"
#include "engine/core/xml/ListAttribute.h"
#include "engine/core/xml/XMLParser.h"
#include "engine/core/xml/XMLWriter.h"
#include "engine/graphics/screen/FrameLayout.h"
#include "engine/platform/Platform.h"
#include "game/shell/GameConfig.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

namespace {

// One row of a name table: the name as written in the file and its id.
struct NamedValue
{
    const char* name;
    int value;
};

constexpr NamedValue kRenderers[] = {
    {"Default", RENDERER_DEFAULT},
    {"D3D", RENDERER_DIRECT3D},
    {"OpenGL", RENDERER_OPENGL},
};

constexpr NamedValue kAudioDevices[] = {
    {"Default", GameConfig::AUDIO_DEFAULT}, {"DSound", GameConfig::AUDIO_DSOUND}, {"WMM", GameConfig::AUDIO_WMM},
    {"OpenAL", GameConfig::AUDIO_OPENAL},   {"NULL", GameConfig::AUDIO_NULL},
};

// The console variables of the gameplay switches, in the order of the
// record's fields (Apply_Switches, Take_Switches).
constexpr const char16_t* kSwitches[] = {u"ShowTips", u"BubbleClicking", u"Cursor.Custom", u"Flashing"};

// Case-insensitive lookup of a name from the file; nullopt for an unknown name, which the caller
// logs.
template <size_t N>
std::optional<int> Value_Of(const NamedValue (&table)[N], const std::string& name)
{
    for (const NamedValue& entry : table)
        if (Equals_Ignoring_Case(name, entry.name))
            return entry.value;
    return std::nullopt;
}

// The first name with a matching id, so Write gives back a name that Read accepts; an id in no
// table yields an empty name.
template <size_t N>
const char* Name_Of(const NamedValue (&table)[N], int value)
{
    for (const NamedValue& entry : table)
        if (entry.value == value)
            return entry.name;
    return "";
}

// Null when there is no registry, the name is not registered or it is not a bool variable; the
// caller then skips that switch.
ConsoleVariable<bool>* Find_Switch(const char16_t* name)
{
    S_ConsoleFunctionsRegistry* registry = S_ConsoleFunctionsRegistry::Get_Instance();
    return registry ? dynamic_cast<ConsoleVariable<bool>*>(registry->Find(name)) : nullptr;
}

// Reads the attributes of one element of the player's file, logging every
// value that does not read and keeping the value before it.
class ValueReader
{
public:
    // Keeps a reference, so the parser must outlive the reader and still sit on the element being
    // read.
    explicit ValueReader(const XMLParserASCII& parser) : mParser(parser) {}

    // The text when the attribute is there.
    std::optional<std::string> Text(const char* name) const
    {
        // Scanning the names first tells a missing attribute apart from one that is present but
        // empty.
        for (int i = 0, count = mParser.GetAttributeCount(); i < count; ++i)
            if (mParser.GetAttributeName(i) == name)
                return mParser.GetAttributeValue(name);
        return std::nullopt;
    }

    void Bool(const char* name, bool& value) const
    {
        std::optional<std::string> text = Text(name);
        if (!text)
            return;
        // Only "true" or "false" in any case; "1" or "yes" is logged and the value kept.
        if (Equals_Ignoring_Case(*text, "true"))
            value = true;
        else if (Equals_Ignoring_Case(*text, "false"))
            value = false;
        else
            Malformed(name, *text);
    }

    void Int(const char* name, int& value, bool (*acceptable)(int)) const
    {
        std::optional<std::string> text = Text(name);
        if (!text)
            return;
        // Surrounding whitespace and a leading plus are removed, so " +5 " reads as 5.
        const std::string number = Trimmed(*text);
        int read = 0;
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), read);
        // The whole trimmed text must parse and pass `acceptable`. For example, "12px" stops early
        // and is rejected, as is an int too large for from_chars.
        if (number.empty() || error != std::errc() || end != number.data() + number.size() || !acceptable(read))
            Malformed(name, *text);
        else
            value = read;
    }

    // A volume: a number from 0 to 1.
    void Volume(const char* name, float& value) const
    {
        std::optional<std::string> text = Text(name);
        if (!text)
            return;
        const std::string number = Trimmed(*text);
        float read = 0;
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), read);
        // NaN, infinity, 1.5 or -0.1 are logged; 0 and 1 themselves are accepted.
        if (number.empty() || error != std::errc() || end != number.data() + number.size() || !std::isfinite(read) ||
            read < 0.0f || read > 1.0f)
            Malformed(name, *text);
        else
            value = read;
    }

private:
    static std::string Trimmed(const std::string& text)
    {
        const size_t start = text.find_first_not_of(" \t\r\n");
        if (start == std::string::npos)
            return "";
        std::string trimmed = text.substr(start, text.find_last_not_of(" \t\r\n") - start + 1);
        // from_chars takes no leading plus, so one is dropped. "+-3" keeps its plus and fails, as
        // does a lone "+".
        if (trimmed.size() > 1 && trimmed[0] == '+' && trimmed[1] != '-')
            trimmed.erase(0, 1);
        return trimmed;
    }

    // Logs the attribute name with the untrimmed text as it stood in the file.
    void Malformed(const char* name, const std::string& text) const
    {
        Log::Get().Printf("Value unknow in config file: %s=\"%s\"\n", name, text.c_str());
    }

    const XMLParserASCII& mParser;
};

// Only these depths are taken from the file; anything else is logged.
bool Is_Bpp(int bpp)
{
    return bpp == 16 || bpp == 24 || bpp == 32;
}

// 0 up to kMaxWindowScale inclusive.
bool Is_Window_Scale(int scale)
{
    return scale >= 0 && scale <= GameConfig::kMaxWindowScale;
}

// 0 stands for "no size".
bool Is_Window_Width(int width)
{
    return width == 0 ||
           (width >= FrameLayout::Minimum_Window_Size(kFrameWidth, kFrameHeight).x && width <= GameConfig::kMaxWindowWidth);
}

bool Is_Window_Height(int height)
{
    return height == 0 ||
           (height >= FrameLayout::Minimum_Window_Size(kFrameWidth, kFrameHeight).y && height <= GameConfig::kMaxWindowHeight);
}

// WindowWidth and WindowHeight go together: when either is missing, not a
// number or beyond the bounds, the file's size is damaged and the window
// opens at the default size instead.
void Read_Window_Size(const ValueReader& values, Vector2i& size)
{
    // When neither attribute is present, the stored size is left untouched.
    if (!values.Text("WindowWidth") && !values.Text("WindowHeight"))
        return;
    // -1 marks a dimension that did not read, since Int leaves its target unchanged on failure.
    Vector2i read{-1, -1};
    values.Int("WindowWidth", read.x, Is_Window_Width);
    values.Int("WindowHeight", read.y, Is_Window_Height);
    // Accepted when both dimensions read and are either both 0 or both nonzero. For example, 800 x
    // 0 or a missing height falls through to 0 x 0.
    if (read.x >= 0 && read.y >= 0 && (read.x == 0) == (read.y == 0)) {
        size = read;
        return;
    }
    Log::Get().Print("Window size damaged in config file: the default size is used\n");
    size = {0, 0};
}

} // namespace

// True even when the root is not config, with every value kept; false only when the file cannot be
// opened or holds no element. Root attributes are read before the children. A self-closed config
// returns before the desktop fit.
bool GameConfig::Read(const std::string& file_name, int directory)
{
    std::unique_ptr<XMLParserASCII> parser = Open_XMLParserASCII(file_name, directory);
    if (!parser)
        return false;
    if (!parser->FetchElement()) {
        Log::Get().Printf("No element in config file: %s\n", file_name.c_str());
        return false;
    }
    if (!Equals_Ignoring_Case(parser->GetNodeName(), "config")) {
        Log::Get().Printf("Element unknow in config file: %s\n", parser->GetNodeName().c_str());
        return true;
    }

    const ValueReader root(*parser);
    // A missing or empty Language leaves the current one.
    if (std::optional<std::string> language = root.Text("Language"); language && !language->empty())
        mLanguage = *language;
    root.Bool("ShowTips", mShowTips);
    root.Bool("BubbleClicking", mBubbleClicking);
    root.Bool("CustomCursor", mCustomCursor);
    root.Bool("Flashing", mFlashing);
    if (parser->isEmptyElement())
        return true;

    while (parser->FetchElement()) {
        const std::string element = parser->GetNodeName();
        const ValueReader values(*parser);
        if (Equals_Ignoring_Case(element, "Screen")) {
            values.Int("Bpp", mBpp, Is_Bpp);
            values.Bool("FullScreen", mFullScreen);
            values.Bool("VSync", mVSync);
            // An unknown renderer name is logged and the current id kept.
            if (std::optional<std::string> renderer = values.Text("Renderer")) {
                if (std::optional<int> id = Value_Of(kRenderers, *renderer))
                    mRenderer = *id;
                else
                    Log::Get().Printf("Renderer unknow in config file: %s\n", renderer->c_str());
            }
            values.Int("Scale", mWindowScale, Is_Window_Scale);
            // Runs after Scale so that both reach the desktop fit at the end of the read.
            Read_Window_Size(values, mWindowSize);
        } else if (Equals_Ignoring_Case(element, "Audio")) {
            if (std::optional<std::string> device = values.Text("Device")) {
                if (std::optional<int> id = Value_Of(kAudioDevices, *device))
                    mAudioDevice = *id;
                else
                    Log::Get().Printf("Audio device unknow in config file: %s\n", device->c_str());
            }
            values.Volume("SFX_Volume", mSFXVolume);
            values.Volume("Music_Volume", mMusicVolume);
            values.Bool("SFX_Muted", mSFXMuted);
            values.Bool("Music_Muted", mMusicMuted);
        } else {
            // Unknown children are logged and skipped; only an unreadable file makes Read answer
            // false.
            Log::Get().Printf("Element unknow in config file: %s\n", element.c_str());
        }
        // Moves past the element's content so the loop reads the next sibling.
        parser->SkipNode();
    }
    Fit_Window_To_Desktop();
    return true;
}

// A size asked for on a larger desktop (or by hand) would make a window
// bigger than this one, and every frame costs its pixels.
void GameConfig::Fit_Window_To_Desktop()
{
    // Nothing to fit when the scale is 0 or less and no size is stored.
    if (mWindowScale <= 0 && mWindowSize.x <= 0)
        return;
    int width = 0, height = 0;
    // Only the desktop width and height are needed here.
    Platform::Get_Desktop_Mode(&width, &height, nullptr, nullptr);
    if (mWindowScale > 0) {
        // The scale the frame can take on this desktop; a log line records any change.
        const int fitting = FrameLayout::Fitting_Window_Scale(mWindowScale, width, height, kFrameWidth, kFrameHeight);
        if (fitting != mWindowScale)
            Log::Get().Printf("Scale %d in config file does not fit the desktop (%d x %d): %d\n", mWindowScale, width,
                              height, fitting);
        mWindowScale = fitting;
    }
    if (mWindowSize.x > 0) {
        // The same check for a stored size, which is changed and logged when either dimension
        // differs.
        const Vector2i fitting = FrameLayout::Fitting_Window_Size(mWindowSize, width, height);
        if (fitting != mWindowSize)
            Log::Get().Printf("Window size %d x %d in config file does not fit the desktop (%d x %d): %d x %d\n",
                              mWindowSize.x, mWindowSize.y, width, height, fitting.x, fitting.y);
        mWindowSize = fitting;
    }
}

bool GameConfig::Write(const std::string& file_name, int directory) const
{
    // The document is built whole in memory so SafeFileWriter can write it in one go.
    XMLWriter writer;
    writer.Open_In_Memory();
    // Read matches this root name regardless of case.
    writer.Start_Element("Config");
    writer.Add_Attribute("Language", mLanguage);
    writer.Add_Attribute("ShowTips", mShowTips);
    writer.Add_Attribute("CustomCursor", mCustomCursor);
    writer.Add_Attribute("BubbleClicking", mBubbleClicking);
    writer.Add_Attribute("Flashing", mFlashing);
    writer.Start_Element("Screen");
    writer.Add_Attribute("Bpp", mBpp);
    writer.Add_Attribute("FullScreen", mFullScreen);
    writer.Add_Attribute("VSync", mVSync);
    // Name_Of gives back a name Value_Of accepts, so the renderer and audio device survive a write
    // and a later read.
    writer.Add_Attribute("Renderer", Name_Of(kRenderers, mRenderer));
    writer.Add_Attribute("Scale", mWindowScale);
    writer.Add_Attribute("WindowWidth", mWindowSize.x);
    writer.Add_Attribute("WindowHeight", mWindowSize.y);
    writer.End_Element();
    writer.Start_Element("Audio");
    writer.Add_Attribute("Device", Name_Of(kAudioDevices, mAudioDevice));
    writer.Add_Attribute("SFX_Volume", static_cast<double>(mSFXVolume));
    writer.Add_Attribute("SFX_Muted", mSFXMuted);
    writer.Add_Attribute("Music_Volume", static_cast<double>(mMusicVolume));
    writer.Add_Attribute("Music_Muted", mMusicMuted);
    writer.End_Element();
    writer.End_Element();

    const std::string& text = writer.Get_Text();
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (!SafeFileWriter::Write(file_name, directory, bytes)) {
        Log::Get().Print("Cannot save config\n");
        return false;
    }
    return true;
}

void GameConfig::Apply_Switches() const
{
    // Values in the order of kSwitches; a switch with no console variable is skipped.
    const bool values[] = {mShowTips, mBubbleClicking, mCustomCursor, mFlashing};
    for (size_t i = 0; i < std::size(kSwitches); ++i)
        if (ConsoleVariable<bool>* variable = Find_Switch(kSwitches[i]))
            variable->value = values[i];
}

void GameConfig::Take_Switches()
{
    // Pointers into the record in kSwitches order, so one loop copies each variable back. A field
    // whose variable is missing keeps its current value.
    bool* values[] = {&mShowTips, &mBubbleClicking, &mCustomCursor, &mFlashing};
    for (size_t i = 0; i < std::size(kSwitches); ++i)
        if (ConsoleVariable<bool>* variable = Find_Switch(kSwitches[i]))
            *values[i] = variable->value;
}

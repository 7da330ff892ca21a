/*
 * Holds the console's input line, output and history. Execute_Line splits the entered line into a
 * name and parameters and calls the registry's function for that name. The editing, history and
 * browsing methods only rewrite the input, through Replace_Input, which also puts the cursor at
 * the end.
 */
#include "engine/core/console/Console.h"
#include "engine/core/console/ConsoleFunction.h"
#include "engine/core/console/ConsoleFunctionsRegistry.h"

namespace {

bool Is_Blank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

std::u16string Without_Leading_Blanks(const std::u16string& text)
{
    size_t start = 0;
    while (start < text.size() && Is_Blank(text[start]))
        ++start;
    return text.substr(start);
}

} // namespace

void Console::Print(const std::u16string& text)
{
    mOutput.push_back(text);
}

void Console::Execute_Line()
{
    // Only leading blanks go, so "  fov   90" becomes "fov   90". A line of blanks alone is echoed
    // as empty, runs nothing and stays in the input.
    std::u16string line = Without_Leading_Blanks(mInput);
    Print(line);
    if (line.empty())
        return;
    mHistory.push_back(line);
    mInput.clear();
    mCursor = 0;
    // The position equal to the history's size means not browsing, so the next Up shows this line.
    mHistoryPosition = mHistory.size();

    size_t blank = line.find_first_of(u" \t");
    std::u16string name = line.substr(0, blank);
    // For "fov   90" the name is "fov" and the parameters are "90". For "fov " the trimmed
    // parameters are empty, so the no-argument Execute runs.
    std::u16string parameters = blank == std::u16string::npos ? u"" : Without_Leading_Blanks(line.substr(blank));

    ConsoleFunction* function = S_ConsoleFunctionsRegistry::Get_Instance()->Find(name);
    if (!function)
        Print(u"<ERROR>: Unknow command");
    else if (parameters.empty())
        function->Execute(*this);
    else
        function->Execute(*this, parameters);
}

void Console::Execute(const std::u16string& line)
{
    Replace_Input(line);
    Execute_Line();
}

void Console::Insert_Character(char16_t character)
{
    mInput.insert(mCursor, 1, character);
    ++mCursor;
    mHistoryPosition = mHistory.size();
}

void Console::Backspace()
{
    if (mCursor > 0) {
        mInput.erase(mCursor - 1, 1);
        --mCursor;
    }
    mHistoryPosition = mHistory.size();
}

void Console::Move_Cursor_Left()
{
    if (mCursor > 0)
        --mCursor;
}

void Console::Move_Cursor_Right()
{
    if (mCursor < mInput.size())
        ++mCursor;
}

void Console::History_Back()
{
    if (mHistory.empty())
        return;
    // At the oldest entry the position stays 0, so repeated Up keeps showing it.
    if (mHistoryPosition > 0)
        --mHistoryPosition;
    Replace_Input(mHistory[mHistoryPosition]);
}

void Console::History_Forward()
{
    if (mHistory.empty())
        return;
    if (mHistoryPosition < mHistory.size())
        ++mHistoryPosition;
    // Stepping past the newest entry returns to the not-browsing position and empties the input.
    Replace_Input(mHistoryPosition < mHistory.size() ? mHistory[mHistoryPosition] : u"");
}

void Console::Browse_Previous()
{
    // An empty mBrowseName starts from past the end, so the first PgUp shows the last name and the
    // first PgDn the first.
    mBrowseName = S_ConsoleFunctionsRegistry::Get_Instance()->Previous_Name(mBrowseName);
    Replace_Input(mBrowseName);
}

void Console::Browse_Next()
{
    mBrowseName = S_ConsoleFunctionsRegistry::Get_Instance()->Next_Name(mBrowseName);
    Replace_Input(mBrowseName);
}

void Console::Replace_Input(const std::u16string& text)
{
    mInput = text;
    mCursor = mInput.size();
}

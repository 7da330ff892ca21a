#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The developer console's text side: the output, the input line with its
// cursor, the command history and browsing through the registered names.
// Drawing and keys are layered on top by the screen's console overlay.
class Console
{
public:
    void Print(const std::u16string& text);
    const std::vector<std::u16string>& Get_Output() const { return mOutput; }

    const std::u16string& Get_Input() const { return mInput; }
    size_t Get_Cursor() const { return mCursor; }

    // Enter: runs the input line.
    void Execute_Line();
    // Runs `line` as if it had been typed and entered.
    void Execute(const std::u16string& line);

    // Typing at the cursor.
    void Insert_Character(char16_t character);
    void Backspace();
    void Move_Cursor_Left();
    void Move_Cursor_Right();

    // Up / Down: walk the history (nothing when it is empty).
    void History_Back();
    void History_Forward();
    // PgUp / PgDn: walk the registered names, wrapping around.
    void Browse_Previous();
    void Browse_Next();

private:
    void Replace_Input(const std::u16string& text);

    std::vector<std::u16string> mOutput;
    std::u16string mInput;
    size_t mCursor = 0;
    std::vector<std::u16string> mHistory;
    size_t mHistoryPosition = 0; // == mHistory.size() when not browsing
    std::u16string mBrowseName;  // empty: past the last name
};

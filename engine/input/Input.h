#pragma once

#include "engine/core/Service.h"
#include "engine/core/console/ConsoleVariable.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"

class InputSource;

// The game's keyboard and mouse, filled once per frame from one input
// source: the window's messages, unless a test or a replay put its own
// source in. Nothing reads the devices behind the source's back, so what a
// source delivers is all the game ever sees.
class S_Input : public Service<S_Input>
{
public:
    static void Solve_Dependencies();

    // Once per frame, after the screen pumped the window's messages and
    // before the game looks at the input: rolls the key and button states
    // over and applies every event the source has.
    void Update();

    Keyboard& Get_Keyboard() { return mKeyboard; }
    Mouse& Get_Mouse() { return mMouse; }

    // Reads from `source` from the next Update on (null: the window's
    // messages again); the caller keeps it alive until it is replaced.
    // While another source is in, the window's input is thrown away.
    // Answers the source that was in (null for the window's).
    InputSource* Set_Source(InputSource* source);
    // The window's messages as a source. The platform's window puts its
    // source in when it opens; until then (a tool, a test without a window)
    // there is none.
    void Set_Window_Source(InputSource* source) { mWindowSource = source; }

    // "Cursor.Custom": whether the game draws its own pointer. Read by the
    // drawn cursor; the configuration sets it at start-up ("CustomCursor"),
    // so it lives here, before any scene exists.
    const bool& Get_Custom_Cursor() const { return mCustomCursor.value; }
    void Set_Custom_Cursor(bool value) { mCustomCursor.value = value; }

private:
    friend class Service<S_Input>;
    S_Input();
    ~S_Input();

    Keyboard mKeyboard;
    Mouse mMouse;
    InputSource* mSource = nullptr;
    InputSource* mWindowSource = nullptr;
    ConsoleVariable<bool> mCustomCursor{u"Cursor.Custom", true};
};

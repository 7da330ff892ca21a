#pragma once

// The platform's side that needs the engine: system information for the
// log, the window's input source and the clipboard. Together with Os.h (the
// operating system below the engine, included here) it is the game's only
// door to the operating system and to SDL. Nothing outside engine/platform
// includes a system or SDL header.

#include "engine/platform/os/Os.h"

#include <string>

class InputSource;

namespace Platform {

// ---- System information -----------------------------------------------------

std::u16string Get_User_Name();
std::string Get_OS_Version();
// Linux desktops are always "modern" for the game's purposes.
constexpr bool Is_Vista_Or_Later() { return true; }
// ISO 639 code of the user's language from the POSIX locale variables ("en").
std::string Get_OS_Language_Code();
void Get_Desktop_Mode(int* width, int* height, int* bpp, int* refresh);
// Total video memory in MiB; -1 when it cannot be found out.
int Get_Video_Memory();

// ---- Input -------------------------------------------------------------------

// The input of the game's window: its keyboard, mouse and focus messages,
// gathered as the screen pumps them, until the input service reads them.
InputSource& Get_System_Input_Source();

// ---- Clipboard -------------------------------------------------------------------

// The clipboard as Unicode text (characters beyond U+FFFF as surrogate pairs).
// False when the clipboard cannot be reached.
bool Copy_To_Clipboard(const std::u16string& text);
// Empty when the clipboard holds no text or cannot be reached.
std::u16string Get_Clipboard_Text();

} // namespace Platform

#pragma once

#include "engine/script/ScriptSupport.h"

#include <functional>

class Keyboard;
class Log;
class Mouse;
class ResourceManager;
class S_LanguageManager;
class Screen;

// The engine's script interface, registered by the script host in this
// order. Each function registers one group of types and functions with the
// exact declarations the data scripts are compiled against.
namespace ScriptBindings {

void Register_Math_Functions(AngelScript::asIScriptEngine& engine);
// `string`, `wstring` and `wchar_t`; then their methods, factories and the
// literals (the methods name both types, so both exist first).
void Register_String_Types(AngelScript::asIScriptEngine& engine);
void Register_String_Methods(AngelScript::asIScriptEngine& engine);
void Register_File_Prompt(AngelScript::asIScriptEngine& engine);
// DirectoryID, the XML parsers and the writer.
void Register_XML(AngelScript::asIScriptEngine& engine);
// IntRateDistributor, vectors, boxes, matrices, Color and Transform.
void Register_Math_Types(AngelScript::asIScriptEngine& engine);
// Overlay, Image, Surface, HAlign, VAlign, CachedFontTT and Face.
void Register_Graphics(AngelScript::asIScriptEngine& engine);
// ResourceManager, LanguageManager, CursorId and Screen.
void Register_Services(AngelScript::asIScriptEngine& engine);
// MouseButton, Mouse, the key enumerations and Keyboard.
void Register_Input(AngelScript::asIScriptEngine& engine);
void Register_Log(AngelScript::asIScriptEngine& engine);
void Register_Archive(AngelScript::asIScriptEngine& engine);
void Register_Text_File(AngelScript::asIScriptEngine& engine);
// Sample, DynamicHandle and Line.
void Register_Audio(AngelScript::asIScriptEngine& engine);

// Where scripts may write files. Without the developer console only the
// saved-data, logs, user-reachable and user-images folders, with a relative
// name that never climbs out of them ("..").
bool Is_Script_Write_Allowed(const std::string& name, int directory_id, bool unrestricted);
// Whether the engine's scripts may write anywhere right now (the developer
// console is enabled); asked at every write. Kept as the engine's user data.
void Set_Unrestricted_Writes(AngelScript::asIScriptEngine& engine, std::function<bool()>* unrestricted);
// The check a write binding makes: logs and refuses a write outside the
// allowed folders.
bool Allow_Script_Write(const std::string& name, int directory_id, const char* what);

} // namespace ScriptBindings

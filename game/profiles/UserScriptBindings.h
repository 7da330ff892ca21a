#pragma once

#include "engine/script/ScriptSupport.h"

// The player's progress records as the scripts see them: `AwardInfo`,
// `LevelStats`, `LevelPerformance`, `User` and the global function
// "User& Get_Current_User()". The users manager owns every record, so the
// reference types are neither counted nor created by scripts. The airport's
// and the map's script interfaces both use them.
class UserScriptBindings
{
public:
    // Registers the types once per engine; a second call does nothing, so
    // each interface that needs them may ask. Throws Nimbo::Exception when a
    // declaration is refused.
    static void Register(AngelScript::asIScriptEngine& engine);
};

#pragma once

#include "engine/core/console/ConsoleCommand.h"
#include "engine/script/ScriptHost.h"

#include <string>

class Airport;

// The stage scripts: the airport's script interface, the module "Airport"
// built from the improvement ids, the base plane colours and the eleven
// stage scripts, and the calls into it. Each stage script builds its field
// in "void Create_Stage_NN()".
class AirportScripts
{
public:
    static constexpr const char* Module_Name = "Airport";

    // Registers the interface the stage scripts are written against (the
    // enumerations, the palettes, the player's records, `Airport` and the
    // global "Airport sAirport" bound to `airport`). Once per host. Throws
    // Nimbo::Exception when a declaration is refused.
    static void Register(ScriptHost& host, Airport& airport);

    // Makes the airport's own script context. Throws Nimbo::Exception
    // "Cannot create execution context" when the engine gives none.
    explicit AirportScripts(ScriptHost& host);
    ~AirportScripts();
    AirportScripts(const AirportScripts&) = delete;
    AirportScripts& operator=(const AirportScripts&) = delete;

    // Builds the module from the thirteen script resources and fills the
    // palettes (Set_Base_Planes_Colors). Throws Nimbo::Exception: "Script
    // file not found", a build failure naming the module (the compiler's
    // messages are in the log), "Cannot find Set_Base_Planes_Colores()
    // function", "Cannot prepare the function", or a script exception's
    // text. A build that fails keeps the module built before.
    void Compile();
    // Runs "void Create_Stage_NN()" for `stage`. Throws Nimbo::Exception
    // "Cannot find the function", "Cannot prepare the function", or one
    // naming the function and carrying the script exception's text.
    void Create_Stage(int stage);

    // Null until a build succeeded.
    AngelScript::asIScriptModule* Get_Module() const { return mModule; }

private:
    // Runs `declaration` of the module in the airport's context; a missing
    // function throws `missing`.
    void Call(const std::string& declaration, const char* missing);
    void Recompile_From_Console(Console& console);

    ScriptHost& mHost;
    ScriptContext mContext;
    AngelScript::asIScriptModule* mModule = nullptr;
    ConsoleCommand mRecompileCommand;
};

#pragma once

#include "engine/script/ScriptSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Keyboard;
class Log;
class Mouse;
class ResourceManager;
class S_LanguageManager;
class Screen;

// The engine objects the scripts reach through their global instances
// (sResourceManager, sLanguageManager, sScreen, sMouse, sKeyboard, sLog).
// One left null is still declared; a script that uses it stops with
// "NAME is not available".
struct ScriptServices
{
    ResourceManager* resources = nullptr;
    S_LanguageManager* language = nullptr;
    Screen* screen = nullptr;
    Mouse* mouse = nullptr;
    Keyboard* keyboard = nullptr;
    Log* log = nullptr;
    // True while scripts may write files anywhere (the developer console is
    // enabled); empty: never.
    std::function<bool()> unrestricted_writes;
};

// Releases a context when it goes.
struct ScriptContextRelease
{
    void operator()(AngelScript::asIScriptContext* context) const { context->Release(); }
};
using ScriptContext = std::unique_ptr<AngelScript::asIScriptContext, ScriptContextRelease>;

// The script engine with the engine's script interface registered. Game
// parts register their own interface on top (Get_Engine), build their
// modules from resource scripts and call script functions through it.
// One per process, used on the main thread only.
class ScriptHost
{
public:
    // Creates the engine and registers the interface. Throws Nimbo::Exception
    // when the engine cannot be made or a declaration is refused.
    explicit ScriptHost(ScriptServices services);
    ~ScriptHost();
    ScriptHost(const ScriptHost&) = delete;
    ScriptHost& operator=(const ScriptHost&) = delete;

    AngelScript::asIScriptEngine& Get_Engine() { return *mEngine; }

    // The whole file (opened "rb"); false when it cannot be opened.
    [[nodiscard]] static bool Load_Text(const std::string& file_name, int directory_id, std::string& text);

    // The module `name`, made afresh (one of that name is discarded), from
    // the scripts of the resource ids, each a section named by its file.
    // Throws Nimbo::Exception "Script file not found" for a file that is
    // missing; null when the build fails (the compiler's messages are in the
    // log).
    AngelScript::asIScriptModule* Build_Module(const std::string& name, const std::vector<std::string>& script_ids);
    // The same from texts already read: (section name, script) pairs.
    AngelScript::asIScriptModule* Build_Module_From_Texts(
        const std::string& name, const std::vector<std::pair<std::string, std::string>>& sections);

    // A context prepared to run the function `declaration` of `module`; set
    // its arguments, then Execute. Throws Nimbo::Exception "Cannot create
    // execution context" or "Cannot prepare the function" (also when the
    // module has no such function).
    ScriptContext Prepare(AngelScript::asIScriptModule& module, const std::string& declaration);
    // Runs a prepared context; false (and a log line) when the script
    // stopped on an exception or did not finish.
    bool Execute(AngelScript::asIScriptContext& context);
    // Prepare and Execute of a function without arguments.
    bool Call(AngelScript::asIScriptModule& module, const std::string& declaration);

    // The console's ExecuteScript: runs "void main()" of the file, compiled
    // as the module "EXECUTE_SCRIPT", and returns the console's answer: "File
    // not found", "Error compiling main", "Error preparing function", "Error
    // executing script" or "Script Executed".
    std::string Execute_Script(const std::string& file_name);

private:
    void Register_Interface();
    void Register_Globals();
    void Message(const AngelScript::asSMessageInfo& message);

    ScriptServices mServices;
    AngelScript::asIScriptEngine* mEngine = nullptr;
};

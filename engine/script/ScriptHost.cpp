/*
 * Creates and owns one AngelScript engine with the engine's script interface registered, and
 * builds and runs script modules on it. The constructor sets the message callback and two engine
 * properties, then registers the bindings and then the global service instances, releasing the
 * engine if any of these steps throws. Scripts are compiled into modules either from resource ids
 * resolved through the resource manager or from texts already read. Prepare then turns a
 * declaration into a ready context, and Execute runs it and logs any exception. Execute_Script
 * chains these steps for one file given by absolute path and reports each failure as a string
 * instead of throwing.
 */
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/file/File.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/resource/ResourceManager.h"
#include "engine/script/ScriptBindings.h"
#include "engine/script/ScriptHost.h"

using namespace AngelScript;

namespace {

// A global instance the host was not given: declared all the same, so the
// scripts compile, but a script that uses it stops.
template <int Which>
void* Missing_Service()
{
    // The order of this table must match the Missing_Service<N> arguments in Register_Globals:
    // Missing_Service<2> reports "sScreen is not available".
    static const char* const names[] = {"sResourceManager", "sLanguageManager", "sScreen",
                                        "sMouse",           "sKeyboard",        "sLog"};
    // The getter is declared to return a reference, so it still needs a return value after the
    // raise; the raised script exception is what stops the script.
    Script::Raise(std::string(names[Which]) + " is not available");
    return nullptr;
}

} // namespace

// The services are moved into the member before anything takes their address, so the pointer to
// mServices.unrestricted_writes handed out below stays valid for the host's whole life; copying is
// deleted, and no move is declared, so the object never changes address.
ScriptHost::ScriptHost(ScriptServices services) : mServices(std::move(services))
{
    // Passing the header's version lets the library refuse a mismatched build, and the null check
    // turns that refusal into an exception.
    mEngine = asCreateScriptEngine(ANGELSCRIPT_VERSION);
    if (!mEngine)
        throw Nimbo::Exception("Cannot create the script engine");
    // A constructor that throws never runs the destructor, so the engine made above has to be
    // released here before the exception goes on.
    try {
        // Set first so that errors raised by the registrations below already reach the log through
        // Message.
        Script::Check(mEngine->SetMessageCallback(asMETHOD(ScriptHost, Message), this, asCALL_THISCALL),
                      "message callback");
        // Single-quoted literals are numbers; plain references are accepted.
        Script::Check(mEngine->SetEngineProperty(asEP_USE_CHARACTER_LITERALS, true), "character literals");
        Script::Check(mEngine->SetEngineProperty(asEP_ALLOW_UNSAFE_REFERENCES, true), "unsafe references");
        ScriptBindings::Set_Unrestricted_Writes(*mEngine, &mServices.unrestricted_writes);
        // A declaration may only name types that are already registered, so the interface's types
        // go in before the globals that use them.
        Register_Interface();
        Register_Globals();
    } catch (...) {
        mEngine->ShutDownAndRelease();
        throw;
    }
}

ScriptHost::~ScriptHost()
{
    mEngine->ShutDownAndRelease();
}

void ScriptHost::Register_Interface()
{
    asIScriptEngine& engine = *mEngine;
    ScriptBindings::Register_Math_Functions(engine);
    ScriptBindings::Register_String_Types(engine);
    ScriptBindings::Register_String_Methods(engine);
    ScriptBindings::Register_File_Prompt(engine);
    ScriptBindings::Register_XML(engine);
    ScriptBindings::Register_Math_Types(engine);
    ScriptBindings::Register_Graphics(engine);
    ScriptBindings::Register_Services(engine);
    ScriptBindings::Register_Input(engine);
    ScriptBindings::Register_Log(engine);
    ScriptBindings::Register_Archive(engine);
    ScriptBindings::Register_Text_File(engine);
    ScriptBindings::Register_Audio(engine);
}

void ScriptHost::Register_Globals()
{
    // When the service exists, its address becomes a plain global property; when it is null, a
    // property accessor of the same name is declared instead, e.g. "Screen& get_sScreen()
    // property" backed by Missing_Service<2>, so scripts that mention it still compile.
    auto global = [this](const char* type, const char* name, void* object, const asSFuncPtr& missing) {
        int result;
        if (object)
            result = mEngine->RegisterGlobalProperty((std::string(type) + " " + name).c_str(), object);
        else
            result = mEngine->RegisterGlobalFunction((std::string(type) + "& get_" + name + "() property").c_str(),
                                                     missing, asCALL_CDECL);
        // The global's name labels a refused declaration.
        Script::Check(result, name);
    };
    global("ResourceManager", "sResourceManager", mServices.resources, asFUNCTION(Missing_Service<0>));
    global("LanguageManager", "sLanguageManager", mServices.language, asFUNCTION(Missing_Service<1>));
    global("Screen", "sScreen", mServices.screen, asFUNCTION(Missing_Service<2>));
    global("Mouse", "sMouse", mServices.mouse, asFUNCTION(Missing_Service<3>));
    global("Keyboard", "sKeyboard", mServices.keyboard, asFUNCTION(Missing_Service<4>));
    global("Log", "sLog", mServices.log, asFUNCTION(Missing_Service<5>));
}

void ScriptHost::Message(const asSMessageInfo& message)
{
    // Every message type other than warning and information is shown as "ERR ", padded to four
    // characters like the other two.
    const char* kind = message.type == asMSGTYPE_WARNING ? "WARN" : message.type == asMSGTYPE_INFORMATION ? "INFO" : "ERR ";
    // Null section or message pointers are printed as empty strings rather than handed to %s; a
    // line reads like "main.as (12, 5) : ERR  : ...".
    Log::Get().Printf("%s (%d, %d) : %s : %s\n", message.section ? message.section : "", message.row, message.col,
                      kind, message.message ? message.message : "");
}

bool ScriptHost::Load_Text(const std::string& file_name, int directory_id, std::string& text)
{
    // Binary mode keeps the bytes unchanged, so the size reported by the file matches what Read
    // can deliver.
    std::unique_ptr<File> file = Open_File(file_name, "rb", directory_id);
    if (!file)
        return false;
    // A negative size is clamped to zero, so the buffer is never sized from it.
    const int64_t size = file->Get_Size();
    text.assign(static_cast<size_t>(size > 0 ? size : 0), '\0');
    // The string is cut to the count actually read: a size of 100 with 90 bytes read leaves 90
    // characters. A short or empty read still returns true.
    text.resize(file->Read(text.data(), 1, text.size()));
    return true;
}

asIScriptModule* ScriptHost::Build_Module(const std::string& name, const std::vector<std::string>& script_ids)
{
    // Without a resource manager no id can be resolved, so this case is reported with the same
    // message as a missing file.
    if (!mServices.resources)
        throw Nimbo::Exception("Script file not found");
    std::vector<std::pair<std::string, std::string>> sections;
    for (const std::string& id : script_ids) {
        // The file name also names the section, so compiler messages point at the file.
        const std::string& file_name = mServices.resources->Get_FileName(id);
        std::string text;
        // Resource file names are resolved in the resources directory, unlike Execute_Script,
        // which uses absolute paths.
        if (!Load_Text(file_name, RESOURCES_DIRECTORY, text))
            throw Nimbo::Exception("Script file not found");
        sections.emplace_back(file_name, std::move(text));
    }
    return Build_Module_From_Texts(name, sections);
}

asIScriptModule* ScriptHost::Build_Module_From_Texts(const std::string& name,
                                                     const std::vector<std::pair<std::string, std::string>>& sections)
{
    // asGM_ALWAYS_CREATE discards any module already registered under this name, so pointers to
    // the earlier module must not be used after a rebuild.
    asIScriptModule* module = mEngine->GetModule(name.c_str(), asGM_ALWAYS_CREATE);
    if (!module)
        return nullptr;
    for (const auto& [section, text] : sections)
        if (module->AddScriptSection(section.c_str(), text.data(), text.size()) < 0)
            return nullptr;
    // The reasons for a failed build go to the log through the message callback; the caller only
    // sees null.
    if (module->Build() < 0)
        return nullptr;
    return module;
}

ScriptContext ScriptHost::Prepare(asIScriptModule& module, const std::string& declaration)
{
    // The owning pointer releases the context on every exit, including the two throws below.
    ScriptContext context(mEngine->CreateContext());
    if (!context)
        throw Nimbo::Exception("Cannot create execution context");
    asIScriptFunction* function = module.GetFunctionByDecl(declaration.c_str());
    // GetFunctionByDecl gives null when no function matches the declaration, which is reported
    // with the same message as a failed Prepare.
    if (!function || context->Prepare(function) < 0)
        throw Nimbo::Exception("Cannot prepare the function");
    return context;
}

bool ScriptHost::Execute(asIScriptContext& context)
{
    const int result = context.Execute();
    if (result == asEXECUTION_FINISHED)
        return true;
    if (result == asEXECUTION_EXCEPTION) {
        const asIScriptFunction* function = context.GetExceptionFunction();
        const char* section = nullptr;
        // The column is not wanted, so null is passed for it; the section comes back through the
        // out pointer.
        const int line = context.GetExceptionLineNumber(nullptr, &section);
        Log::Get().Printf("Script exception: %s (%s, %s line %d)\n", context.GetExceptionString(),
                          function ? function->GetDeclaration() : "?", section ? section : "?", line);
    } else {
        // Any other result, such as a suspended or aborted run, is logged with its numeric code.
        Log::Get().Printf("Script execution did not finish (%d)\n", result);
    }
    return false;
}

bool ScriptHost::Call(asIScriptModule& module, const std::string& declaration)
{
    // The context lives only for this call and is released once Execute returns.
    ScriptContext context = Prepare(module, declaration);
    return Execute(*context);
}

std::string ScriptHost::Execute_Script(const std::string& file_name)
{
    std::string text;
    if (!Load_Text(file_name, ABSOLUTE_DIRECTORY, text))
        return "File not found";
    // Every call reuses the module name "EXECUTE_SCRIPT", so each run replaces the module built by
    // the previous one.
    asIScriptModule* module = Build_Module_From_Texts("EXECUTE_SCRIPT", {{"EXECUTE_SCRIPT", text}});
    if (!module)
        return "Error compiling main";
    ScriptContext context(mEngine->CreateContext());
    asIScriptFunction* function = module->GetFunctionByDecl("void main()");
    // Unlike Prepare, these failures come back as the console's answer string rather than as
    // exceptions.
    if (!context || !function || context->Prepare(function) < 0)
        return "Error preparing function";
    return Execute(*context) ? "Script Executed" : "Error executing script";
}

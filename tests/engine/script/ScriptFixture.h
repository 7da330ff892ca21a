#pragma once

// A script host over small engine objects of the test's own, and a way to
// run a script's main() and see what it printed or where it stopped.

#include "engine/core/Log.h"
#include "engine/core/TextConversion.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/script/ScriptHost.h"
#include "engine/script/ScriptText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class ScriptFixture : public testing::Test
{
protected:
    void SetUp() override { Make_Host(Services()); }

    // Mouse, keyboard and log; no screen, resources or texts.
    ScriptServices Services()
    {
        ScriptServices services;
        services.mouse = &mMouse;
        services.keyboard = &mKeyboard;
        services.log = &Log::Get();
        return services;
    }

    // A new host; `say(...)` prints into Printed().
    void Make_Host(ScriptServices services)
    {
        mHost.reset();
        mHost = std::make_unique<ScriptHost>(std::move(services));
        sPrinted = &mPrinted;
        using namespace AngelScript;
        asIScriptEngine& engine = mHost->Get_Engine();
        ASSERT_GE(engine.RegisterGlobalFunction("void say(const string &in)",
                                                asFunctionPtr(+[](const ScriptString& s) { sPrinted->push_back(s.text); }),
                                                asCALL_CDECL),
                  0);
        ASSERT_GE(engine.RegisterGlobalFunction(
                      "void say(const wstring &in)",
                      asFunctionPtr(+[](const ScriptWString& s) { sPrinted->push_back(Utf16_To_Utf8(s.text)); }),
                      asCALL_CDECL),
                  0);
    }

    // Strings have no bool operations: B(flag) is its text.
    static constexpr const char* kHelpers = R"(string@ B(bool flag) { return flag ? "true" : "false"; })";

    // Builds `script` (section "test", with the helpers) and runs its "void main()": "" when it
    // finished, "build failed", or the script exception's text.
    std::string Run(const std::string& script)
    {
        mPrinted.clear();
        AngelScript::asIScriptModule* module =
            mHost->Build_Module_From_Texts("TEST", {{"test", script}, {"helpers", kHelpers}});
        if (!module)
            return "build failed";
        ScriptContext context = mHost->Prepare(*module, "void main()");
        const int result = context->Execute();
        if (result == AngelScript::asEXECUTION_FINISHED)
            return "";
        if (result == AngelScript::asEXECUTION_EXCEPTION)
            return context->GetExceptionString();
        return "did not finish";
    }

    // Runs a script that must finish and returns what it printed.
    std::vector<std::string> Printed_By(const std::string& script)
    {
        const std::string stop = Run(script);
        EXPECT_EQ(stop, "") << script;
        return mPrinted;
    }

    const std::vector<std::string>& Printed() const { return mPrinted; }

    Mouse mMouse;
    Keyboard mKeyboard;
    std::unique_ptr<ScriptHost> mHost;

private:
    static inline std::vector<std::string>* sPrinted = nullptr;
    std::vector<std::string> mPrinted;
};

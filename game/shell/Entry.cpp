#include "game/shell/Entry.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SingleInstanceLock.h"
#include "game/shell/GameMain.h"
#include "game/shell/HeadlessRun.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr const char* kTitle = "Tarmacade 2: Farhops";

// The game's exit status: 0, or 1 when a level could not be prepared.
int Play(const LaunchOptions& options)
{
    int status = 0;
    S_System* system = S_System::Get_Instance();
    system->Set_Command_Line(options.command_line);
    system->Disable_Screen_Saver();
    {
        SingleInstanceLock lock(kTitle);
        if (!lock.Is_First_Instance()) {
            Platform::Message_Box(std::string("There is already one instance of ") + kTitle +
                                      ". If you want to open a new instance, please close the other one first",
                                  "Cannot run :(");
        } else {
            S_GameMain::Get_Instance()->Run(options);
            status = S_GameMain::Get_Instance()->Get_Exit_Status();
        }
    }
    system->Restore_Screen_Saver();
    return status;
}

} // namespace

int Run_Game(const LaunchOptions& options)
{
    int status = 0;
    try {
        status = Play(options);
    } catch (const Nimbo::Exception& error) {
        Platform::Message_Box(error.Get_Message(), "Error");
    }
    Platform::Shutdown_Video();
    return status;
}

int Game_Entry(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    CommandLineResult parsed = Parse_Command_Line(arguments);
    switch (parsed.action) {
    case CommandLineResult::SHOW_HELP:
        std::fputs(Command_Line_Help().c_str(), stdout);
        return 0;
    case CommandLineResult::SHOW_VERSION:
        std::printf("%s %d\nNimbo engine, built %s %s\n", kTitle, S_GameMain::kVersion, __DATE__, __TIME__);
        return 0;
    case CommandLineResult::FAIL:
        std::fprintf(stderr, "farhops: %s\nTry 'farhops --help' for the options.\n", parsed.error.c_str());
        return 2;
    case CommandLineResult::RUN:
        break;
    }
    LaunchOptions& options = parsed.options;
    // Before the first log line: the log lives in these folders.
    Platform::Set_Home_Override(options.home);
    Platform::Set_Data_Directory(options.data);
    // A replay brings its own seed and level; without either, the clock seeds.
    if (const std::optional<std::string> error = HeadlessRun::Prepare_Options(options)) {
        Log::Get().Printf("S_GameMain: the replay cannot be played: %s\n", error->c_str());
        Platform::Message_Box(*error, "Error");
        return 1;
    }
    std::srand(*options.seed);
    return Run_Game(options);
}

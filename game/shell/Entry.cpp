#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SingleInstanceLock.h"
#include "game/shell/Entry.h"
#include "game/shell/GameMain.h"
#include "game/shell/GameMainServices.h"
#include "game/shell/HeadlessRun.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>

namespace {

constexpr const char* kTitle = "Tarmacade 2: Farhops";

// The game's exit status: 0, or 1 when a level could not be prepared.
int Play(const LaunchOptions& options)
{
    S_System* system = S_System::Get_Instance();
    system->Set_Command_Line(options.command_line);
    system->Disable_Screen_Saver();
    S_GameMain::Get_Instance()->Run(options);
    const int status = S_GameMain::Get_Instance()->Get_Exit_Status();
    system->Restore_Screen_Saver();
    return status;
}

// An error the game cannot go on after: in the log (when it could be
// opened), on the terminal and in a box for the player.
void Report_Fatal(const std::string& message)
{
    Log::Get().Printf("Fatal error: %s\n", message.c_str());
    std::fprintf(stderr, "farhops: %s\n", message.c_str());
    Platform::Message_Box(message, "Error");
}

} // namespace

int Run_Game(const LaunchOptions& options)
{
    GameMainServices::Install();
    int status = 1;
    try {
        status = Play(options);
    } catch (const Nimbo::Exception& error) {
        Report_Fatal(error.Get_Message());
    } catch (const std::exception& error) {
        Report_Fatal(error.what());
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
    // Before anything is logged: the log is the running copy's.
    SingleInstanceLock lock(kTitle);
    if (!lock.Is_First_Instance()) {
        const std::string message = std::string("There is already one instance of ") + kTitle +
                                    ". If you want to open a new instance, please close the other one first";
        std::fprintf(stderr, "farhops: %s\n", message.c_str());
        Platform::Message_Box(message, "Cannot run :(");
        Platform::Shutdown_Video();
        return 1;
    }
    // A replay brings its own seed and level; without either, the clock seeds.
    if (const std::optional<std::string> error = HeadlessRun::Prepare_Options(options)) {
        Log::Get().Printf("S_GameMain: the replay cannot be played: %s\n", error->c_str());
        Platform::Message_Box(*error, "Error");
        return 1;
    }
    std::srand(*options.seed);
    return Run_Game(options);
}

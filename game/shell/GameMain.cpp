#include "game/shell/GameMain.h"
#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/platform/Platform.h"
#include "game/shell/FramePacer.h"

void S_GameMain::Solve_Dependencies()
{
    Log::Get().Print("S_GameMain::Solve_Dependencies()\n");
    S_System::Solve_Dependencies();
    S_System::Prepare_Holder();
    Prepare_Holder();
}

S_GameMain::S_GameMain() : mClock(S_System::Get_Instance()->Prefers_Performance_Counter())
{
    Log::Get().Print("Instantiated -> S_GameMain\n");
}

S_GameMain::~S_GameMain()
{
    Log::Get().Print("Destroyed -> S_GameMain\n");
}

void S_GameMain::Run(const LaunchOptions& options)
{
    Start_Up();
    try {
        Main_Loop(options);
    } catch (...) {
        Shut_Down();
        throw;
    }
    Shut_Down();
}

void S_GameMain::Start_Up()
{
    Log& log = Log::Get();
    log.Printf("Tarmacade 2: Farhops Version %d \n", kVersion);
#ifdef NDEBUG
    log.Print("RELEASE Build\n");
#else
    log.Print("DEBUG Build\n");
#endif
    log.Separator();

    log.Print("Retrieving system info\n");
    log.Printf(" > Os Version: %s\n", Platform::Get_OS_Version().c_str());
    log.Printf(" > OS Language: %s\n", Platform::Get_OS_Language_Code().c_str());
    log.Printf(" > DDraw memory available: %d\n", Platform::Get_Video_Memory());
    int width = 0, height = 0, bpp = 0, refresh = 0;
    Platform::Get_Desktop_Mode(&width, &height, &bpp, &refresh);
    log.Printf(" > Desktop set: %d x %d x %d bpp (%d hrz)\n", width, height, bpp, refresh);
    log.Separator();

    log.Separator();
    log.Print("Initialiting S_GameMain\n");
    log.Print("Finished initialiting S_GameMain\n");
}

void S_GameMain::Main_Loop(const LaunchOptions& options)
{
    Log::Get().Print("Entering S_GameMain Main Loop\n");
    FramePacer pacer(mClock);
    pacer.Start();
    mRunningTime = 0;
    mFrameCount = 0;
    bool running = options.frames != 0;
    while (running) {
        if (options.fixed_step > 0) {
            // Deterministic runs: no wall clock, no waiting.
            mRunningTime += options.fixed_step;
            running = Run_Frame(options.fixed_step, options);
            continue;
        }
        if (!pacer.Tick(mMaxFrameRate.value)) {
            if (mFreeUnusedTime.value)
                Platform::Sleep_Milliseconds(FramePacer::Wait_Milliseconds(mMicroSleep.value));
            continue;
        }
        mRunningTime = pacer.Get_Running_Time();
        running = Run_Frame(pacer.Take_Step(mGameSpeed.value, mMinFrameRate.value), options);
    }
    Log::Get().Print("Auto saving !!!\n");
    Log::Get().Print("Exiting S_GameMain Main Loop\n");
}

bool S_GameMain::Run_Frame(double step, const LaunchOptions& options)
{
    if (Platform::Pump_Events_Quit_Requested())
        mQuitRequested = true;
    if (mQuitRequested)
        return false;
    mRoot.Update(static_cast<float>(step));
    mRoot.Draw();
    ++mFrameCount;
    return options.frames < 0 || mFrameCount < options.frames;
}

void S_GameMain::Shut_Down()
{
    Log::Get().Print("Destroying S_GameMain\n");
    mRoot.Clear();
    Log::Get().Print("Finished destroying S_GameMain\n");
}

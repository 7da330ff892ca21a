#include "game/shell/GameMain.h"

#include "engine/audio/Line.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MusicChannel.h"
#include "engine/audio/Sample.h"
#include "engine/core/DLLManager.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/core/TextConversion.h"
#include "engine/core/console/Console.h"
#include "engine/core/file/File.h"
#include "engine/core/language/LanguageNames.h"
#include "engine/core/language/S_LanguageManager.h"
#include "engine/graphics/font/FontTestCard.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/input/DrawnCursor.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/Platform.h"
#include "engine/renderer/ScreenFactory.h"
#include "engine/script/ScriptHost.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/actors/S_AirplaneTuning.h"
#include "game/actors/S_GasStationDescriptorTable.h"
#include "game/actors/S_GateDescriptorTable.h"
#include "game/actors/S_HangarDescriptorTable.h"
#include "game/actors/S_LuggageDescriptorTable.h"
#include "game/actors/S_RunwayDescriptorTable.h"
#include "game/airport/Airport.h"
#include "game/airport/AirportScripts.h"
#include "game/dialogs/QuitDialog.h"
#include "game/dialogs/S_DialogsManager.h"
#include "game/dialogs/SplashScreen.h"
#include "game/map/StageMap.h"
#include "game/profiles/LevelsDB.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"
#include "game/shell/AutoPlayer.h"
#include "game/shell/DeveloperConsole.h"
#include "game/shell/FramePacer.h"
#include "game/shell/FrameTimes.h"
#include "game/shell/HeadlessRun.h"

#include <algorithm>
#include <utility>

namespace {

// The players' profiles, in the saved-data folder behind the build's sign.
constexpr const char* kUsersFile = "users.dat";

// Behind every scene until the scenes draw their own backgrounds.
const Color kBackground(0.16f, 0.18f, 0.2f, 1.0f);

// Music louder than this drowns the sound effects.
constexpr float kMaxMusicVolume = 0.75f;

// A frame longer than this (a stall, a breakpoint) moves the console no further.
constexpr double kMaxConsoleStep = 0.2;

} // namespace

void S_GameMain::Solve_Dependencies()
{
    Log::Get().Print("S_GameMain::Solve_Dependencies()\n");
    S_System::Solve_Dependencies();
    S_System::Prepare_Holder();
    // The screen's renderer fallback asks it for the Direct3D libraries.
    S_DLLManager::Solve_Dependencies();
    S_DLLManager::Prepare_Holder();
    S_LanguageManager::Solve_Dependencies();
    S_LanguageManager::Prepare_Holder();
    // The drawn cursor holds S_Input's mouse, so input outlives the game.
    S_Input::Solve_Dependencies();
    S_Input::Prepare_Holder();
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
    mStarted = options.started;
    if (!options.frame_times.empty())
        mFrameTimes = std::make_unique<FrameTimes>(options.frame_times);
    Start_Up(options);
    try {
        Run_Console_Lines(options);
        if (Hand_Over(options)) {
            Start_Autoplay(options);
            mHeadless = std::make_unique<HeadlessRun>(options, *mAirport);
            if (mHeadless->Start())
                Main_Loop(options);
            else
                mExitStatus = 1;
        }
    } catch (...) {
        Save_After_Failure();
        Shut_Down();
        throw;
    }
    Shut_Down();
}

// An error the game cannot go on after still leaves the player's progress
// saved, as far as it can be.
void S_GameMain::Save_After_Failure()
{
    Log::Get().Print("S_GameMain: an error ends the game; saving the player's progress\n");
    try {
        if (mAirport)
            mAirport->Auto_Save();
        else
            Save_Users();
    } catch (const std::exception& error) {
        Log::Get().Printf("S_GameMain: the progress could not be saved after the error: %s\n", error.what());
    }
}

void S_GameMain::Start_Up(const LaunchOptions& options)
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

    // A missing pack is logged and the game goes on with loose files; a
    // damaged one stops the start with the pack's error.
    log.Print("Adding packs\n");
    if (!S_System::Get_Instance()->Add_Pack("pack.bin"))
        log.Print("Going on with the loose files of the data folder\n");

    // Input owns the "Cursor.Custom" switch and the airplane tuning the
    // airplanes' speeds and timings, all of which the configuration may set.
    S_Input::Get_Instance();
    S_AirplaneTuning::Get_Instance();
    Read_Configuration();
    Choose_Language();
    Open_Screen(options);
    mConfig.Set_Music_Volume(std::min(mConfig.Get_Music_Volume(), kMaxMusicVolume));
    Open_Audio_Lines();
    Load_Resources();
    Create_Script_Host();
    Create_Cursor();
    Create_Console();
    // The scenes and dialogs, then the airport, made once for the whole run.
    mScenes = Scenes::Create_Into(mRoot);
    Create_Airport();
    if (options.font_card)
        mTestCard = std::make_unique<FontTestCard>(*mScreen);
    log.Print("Finished initialiting S_GameMain\n");
    mScreen->Show_Window();
    // The loading screen will unlock the console from the command line once
    // it exists; until then start-up does, as its last step.
    mConsole->Set_Enabled(DeveloperConsole::Is_Unlocked_By(options.command_line));
}

// The airport is made once and lives in the root container until shut-down;
// its script interface is registered and its stage scripts compiled now, so
// a broken script stops the start with its message. A bare resource list
// (engine tests, tools) has no game to play and no scripts to compile.
void S_GameMain::Create_Airport()
{
    Log& log = Log::Get();
    log.Print("Scripting bindings\n");
    auto airport = std::make_unique<Airport>();
    mAirport = airport.get();
    mRoot.Push_Back(std::move(airport));
    // A dialog over a level in progress freezes it.
    S_DialogsManager::Get_Instance()->Set_Airport(mAirport);
    if (!Has_Game_Data()) {
        log.Print("Loading Airport scripts\n");
        log.Print("S_GameMain: the resource list has no game (no PERMANENT_GROUPS): no airport scripts\n");
        return;
    }
    mAirport->Attach_Scripts(*mScripts);
    log.Print("Loading Airport scripts\n");
    mAirport->Get_Scripts()->Compile();
}

bool S_GameMain::Has_Game_Data() const
{
    return mResources.Has_Group("PERMANENT_GROUPS");
}

// The developers' test mode: the running level is saved and read back, and
// the built-in player follows its airplanes and places into the new objects.
void S_GameMain::Burn_Session()
{
    if (mAutoPlayer)
        mAutoPlayer->Before_Reload();
    mAirport->Burn_Session();
    if (mAutoPlayer)
        mAutoPlayer->After_Reload();
}

// --console: developers' switches for this run, as if typed on the console.
void S_GameMain::Run_Console_Lines(const LaunchOptions& options)
{
    Console& console = mConsole->Get_Overlay().Get_Console();
    for (const std::string& line : options.console_lines) {
        Log::Get().Printf("S_GameMain: console line from the command line: %s\n", line.c_str());
        console.Execute(Utf8_To_Utf16(line));
    }
}

// Until the continue-game dialog exists, a saved level is continued
// whenever the player starts without naming a level (--resume asks for it
// outright): a saved level is only replaced once the player has finished it
// or started another one. Without one (or when it cannot be read) the game
// goes on as if nobody had asked.
bool S_GameMain::Resume_Saved_Session(const LaunchOptions& options)
{
    const bool saved = S_UsersManager::Get_Instance()->Get_Current_User().Get_HasSavedGame();
    if (!options.resume && (options.level_stage || !saved))
        return false;
    if (!saved) {
        Log::Get().Print("S_GameMain: the player has no saved level to resume\n");
        return false;
    }
    return mAirport->Resume_Session();
}

bool S_GameMain::Hand_Over(const LaunchOptions& options)
{
    if (options.font_card || !Has_Game_Data())
        return true;
    // Until the loading is over the window's close box quits at once.
    mScreen->Set_Loading_In_Progress(true);
    if (!options.Skips_Menus()) {
        mScenes.splash->Start();
        return true;
    }
    const bool prepared = Go_Straight_To_Level(options);
    // From now on the window's close box asks the quit dialog first.
    mScreen->Set_Loading_In_Progress(false);
    mScreen->Set_Allow_Close(false);
    return prepared;
}

// A level named on the command line, a saved level to resume, or a run
// that records, replays or is played by the built-in player: no menus.
bool S_GameMain::Go_Straight_To_Level(const LaunchOptions& options)
{
    mResources.Load_Group("PERMANENT_GROUPS");
    User& user = S_UsersManager::Get_Instance()->Get_Or_Make_Current_User();
    if (Resume_Saved_Session(options))
        return true;
    try {
        if (options.level_stage) {
            // Levels are numbered from 1: a stage's entry 0 in the database is no level to play.
            if (*options.level_number < 1 ||
                !LevelsDB::Get_Instance()->Is_Level(*options.level_stage, *options.level_number))
                throw Nimbo::Exception("There is no level " + std::to_string(*options.level_stage) + "-" +
                                       std::to_string(*options.level_number) + " in this game");
            user.Set_CurrentStage(*options.level_stage);
            user.Set_CurrentLevel(*options.level_number);
        } else {
            StageMap::Keep_To_Built_Levels(user);
        }
        mAirport->Prepare_Level();
    } catch (const Nimbo::Exception& error) {
        // The airport has cleared the half-built level. The player is told,
        // and the game ends as failed.
        Log::Get().Printf("S_GameMain: the level could not be prepared: %s\n", error.Get_Message().c_str());
        Platform::Message_Box(error.Get_Message(), "Error");
        mExitStatus = 1;
        return false;
    }
    return true;
}

// --autoplay: a built-in player plays through the mouse instead of the
// devices (a replay brings its own input). The level is ready by now, so the
// player starts with it.
void S_GameMain::Start_Autoplay(const LaunchOptions& options)
{
    if (!options.autoplay || !options.replay.empty() || !mAirport)
        return;
    mAutoInput = std::make_unique<ScriptedInputSource>();
    S_Input::Get_Instance()->Set_Source(mAutoInput.get());
    mAutoPlayer = std::make_unique<AutoPlayer>(*mAirport, *mAutoInput, options.seed.value_or(1));
}

// The devices come back, unless someone else's source is in by now.
void S_GameMain::Stop_Autoplay()
{
    if (!mAutoInput)
        return;
    S_Input& input = *S_Input::Get_Instance();
    InputSource* current = input.Set_Source(nullptr);
    if (current != mAutoInput.get())
        input.Set_Source(current);
    mAutoPlayer.reset();
    mAutoInput.reset();
}

void S_GameMain::Read_Configuration()
{
    Log& log = Log::Get();
    mBuildInfo.Read(mConfig);
    log.Print("Available languages:\n");
    for (const std::string& language : mBuildInfo.Get_Available_Languages())
        log.Printf(" * %s\n", language.c_str());
    if (mBuildInfo.Get_Available_Languages().empty())
        throw Nimbo::Exception("No available languages in this build");

    log.Separator();
    log.Print("Initialiting S_GameMain\n");
    if (!mConfig.Read("system.cfg", SAVED_DATA_DIRECTORY) && !mConfig.Read("default.cfg", RESOURCES_DIRECTORY))
        log.Print("No settings could be read: the game starts with its built-in ones\n");
    mConfig.Apply_Switches();
}

void S_GameMain::Choose_Language()
{
    Log& log = Log::Get();
    if (mConfig.Get_Language() == "DETECT") {
        mConfig.Set_Language(Language_Name(S_LanguageManager::Get_OS_Language()));
        log.Printf("Detected os language: %s\n", mConfig.Get_Language().c_str());
    }
    if (!mBuildInfo.Is_Language_Available(mConfig.Get_Language())) {
        log.Printf("Language not available in this build (%s)\n", mConfig.Get_Language().c_str());
        mConfig.Set_Language(mBuildInfo.Get_Available_Languages().front());
        log.Printf("Setting default language: %s\n", mConfig.Get_Language().c_str());
    }
}

void S_GameMain::Open_Screen(const LaunchOptions& options)
{
    ScreenSettings settings;
    settings.title = u"Tarmacade 2: Farhops";
    settings.bpp = mConfig.Get_Bpp();
    // The command line wins over the configuration for this run only.
    settings.fullscreen = options.windowed ? false : options.fullscreen ? true : mConfig.Get_FullScreen();
    // A fixed-step run goes as fast as it can, never waiting for the display.
    settings.vsync = options.fixed_step == 0 && mConfig.Get_VSync();
    settings.triple_buffer = mConfig.Get_Triple_Buffer();
    settings.renderer = mConfig.Get_Renderer();
    // A scale on the command line is asked for this run; otherwise the size
    // the player last left the window at, else the configured scale.
    settings.window_scale = options.scale ? options.scale : mConfig.Get_Window_Scale();
    if (!options.scale) {
        settings.window_width = mConfig.Get_Window_Size().x;
        settings.window_height = mConfig.Get_Window_Size().y;
    }
    settings.audio_device = mConfig.Get_Audio_Device();
    std::string failure;
    mScreen = Create_Screen(settings, &failure);
    if (!mScreen)
        throw Nimbo::Exception("Cannot open the game's window: no renderer could start (" + failure + ")");
    mFullScreenAtStart = mScreen->Get_FullScreen();
    mVSyncAtStart = mScreen->Get_Vertical_Sync();
    mWindowedSizeAtStart = mScreen->Get_Windowed_Size();
}

void S_GameMain::Open_Audio_Lines()
{
    Line& master = mScreen->Get_Mixer()->Get_Master_Line();
    mMusicLine = &master.Create_Line();
    mSFXLine = &master.Create_Line();
    // Under the effects line, so the effects volume reaches it too.
    mThirdLine = &mSFXLine->Create_Line();
    mMusicLine->Set_Volume(mConfig.Get_Music_Volume());
    mMusicLine->Set_Muted(mConfig.Get_Music_Muted());
    mSFXLine->Set_Volume(mConfig.Get_SFX_Volume());
    mSFXLine->Set_Muted(mConfig.Get_SFX_Muted());
    mMusicPlayer = std::make_unique<MusicChannel>(*mMusicLine);
}

void S_GameMain::Load_Resources()
{
    mResources.Load(mScreen.get(), "resources.xml", mBuildInfo.Get_Resource_Tags(), mConfig.Get_Language());
    S_LanguageManager::Get_Instance()->Load(mResources.Get_FileName("LANGUAGE"));
    // The console's font. The loading screen will load the fonts with the
    // other permanent groups once it exists; until then they load here. A
    // resource list without fonts leaves the console without text.
    if (mResources.Has_Group("FONTS"))
        mResources.Load_Group("FONTS");
    Load_Descriptor_Tables();
    Load_Users();
}

// The players' profiles, read once; a damaged file has been replaced by its
// backup or by none, and the player is told once.
void S_GameMain::Load_Users()
{
    S_UsersManager& users = *S_UsersManager::Get_Instance();
    users.Load(kUsersFile, mBuildInfo.Get_Sign());
    mUsersLoaded = true;
    const std::string problem = users.Take_Load_Problem();
    if (!problem.empty())
        Platform::Message_Box(problem, "Profiles");
}

bool S_GameMain::Save_Users()
{
    if (!mUsersLoaded)
        return true;
    S_UsersManager& users = *S_UsersManager::Get_Instance();
    if (users.Save(kUsersFile, mBuildInfo.Get_Sign()))
        return true;
    // A players' file kept read-only was reported when it was read.
    if (!users.Is_Read_Only())
        Report_Unsaved(users.Get_Save_Error());
    return false;
}

void S_GameMain::Report_Unsaved(const std::string& reason)
{
    Log::Get().Printf("S_GameMain: progress not saved: %s\n", reason.c_str());
    if (std::exchange(mToldUnsaved, true))
        return;
    Platform::Message_Box("Your progress could not be saved: " + reason +
                              ".\nThe game goes on and tries again at the next save.",
                          "Saving");
}

// The tables read their files from the resource list as they come into
// being, so they are made right after it: a missing or broken table stops
// the start-up with its message instead of the first level that needs it.
void S_GameMain::Play_Effect(const std::string& id, float x)
{
    const float width = mScreen && mScreen->Get_Width() > 0 ? static_cast<float>(mScreen->Get_Width())
                                                                 : static_cast<float>(kFrameWidth);
    Sample* sample = mSFXLine ? mResources.Find_Sample(id) : nullptr;
    if (sample)
        mSFXLine->Play(*sample, 1.0f, 1.0f, x / width - 0.5f);
}

void S_GameMain::Play_Effect(const std::string& id)
{
    Sample* sample = mSFXLine ? mResources.Find_Sample(id) : nullptr;
    if (sample)
        mSFXLine->Play(*sample, 1.0f, 1.0f, 0.0f);
}

void S_GameMain::Load_Descriptor_Tables()
{
    S_AirplaneDescriptorTable::Get_Instance();
    S_RunwayDescriptorTable::Get_Instance();
    S_GateDescriptorTable::Get_Instance();
    S_GasStationDescriptorTable::Get_Instance();
    S_HangarDescriptorTable::Get_Instance();
    S_LuggageDescriptorTable::Get_Instance();
}

void S_GameMain::Create_Script_Host()
{
    S_Input& input = *S_Input::Get_Instance();
    ScriptServices services;
    services.resources = &mResources;
    services.language = S_LanguageManager::Get_Instance();
    services.screen = mScreen.get();
    services.mouse = &input.Get_Mouse();
    services.keyboard = &input.Get_Keyboard();
    services.log = &Log::Get();
    // With the developer console on, scripts may write anywhere.
    services.unrestricted_writes = [this] { return mConsole && mConsole->Is_Enabled(); };
    mScripts = std::make_unique<ScriptHost>(std::move(services));
}

void S_GameMain::Execute_Script(Console& console, const std::u16string& file_name)
{
    if (!mScripts) {
        console.Print(u"File not found");
        return;
    }
    console.Print(Utf8_To_Utf16(mScripts->Execute_Script(Utf16_To_Utf8(file_name))));
}

void S_GameMain::Create_Cursor()
{
    S_Input& input = *S_Input::Get_Instance();
    ResourceManager& resources = mResources;
    Line* effects = mSFXLine;
    mCursor = std::make_unique<DrawnCursor>(
        input.Get_Mouse(), input.Get_Custom_Cursor(),
        [&resources](const std::string& id) { return resources.Get_Surface(id); },
        [&resources, effects](const std::string& id) {
            // Silent while the sounds' group is not loaded.
            if (!resources.Find_Resource(id))
                return;
            if (Sample* sample = resources.Get_Sample(id))
                effects->Play(*sample, 1.0f, 1.0f, 0.0f);
        },
        mScreen.get());
}

void S_GameMain::Create_Console()
{
    S_Input& input = *S_Input::Get_Instance();
    ResourceManager& resources = mResources;
    // The font is looked up at every draw: it comes and goes with its group.
    mConsole = std::make_unique<DeveloperConsole>(mScreen.get(), input.Get_Keyboard(), &input.Get_Mouse(),
                                                  [&resources]() -> CachedFontTT* {
                                                      if (!resources.Find_Resource("FONTS.WHITE"))
                                                          return nullptr;
                                                      return resources.Get_CachedFontTT("FONTS.WHITE");
                                                  });
}

bool S_GameMain::Save_Config()
{
    if (mScreen) {
        mConfig.Set_Bpp(mScreen->Get_Bpp());
        // A switch the player made during the run survives; the command
        // line's choice for this run does not.
        if (mScreen->Get_FullScreen() != mFullScreenAtStart)
            mConfig.Set_FullScreen(mScreen->Get_FullScreen());
        if (mScreen->Get_Vertical_Sync() != mVSyncAtStart)
            mConfig.Set_VSync(mScreen->Get_Vertical_Sync());
        if (mScreen->Get_Windowed_Size() != mWindowedSizeAtStart)
            mConfig.Set_Window_Size(mScreen->Get_Windowed_Size());
        mConfig.Set_Renderer(mScreen->Get_Renderer());
    }
    if (mMusicLine) {
        mConfig.Set_Music_Volume(mMusicLine->Get_Volume());
        mConfig.Set_Music_Muted(mMusicLine->Get_Muted());
        mConfig.Set_SFX_Volume(mSFXLine->Get_Volume());
        mConfig.Set_SFX_Muted(mSFXLine->Get_Muted());
    }
    mConfig.Take_Switches();
    if (mConfig.Write("system.cfg", SAVED_DATA_DIRECTORY))
        return true;
    Report_Unsaved("the settings could not be written to " + Get_Path("system.cfg", SAVED_DATA_DIRECTORY));
    return false;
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
        // A replay decides every frame's step, and ends with its last frame.
        if (mHeadless && mHeadless->Is_Replaying()) {
            double step = 0;
            if (!mHeadless->Next_Replay_Step(step))
                break;
            mRunningTime += step;
            running = Run_Frame(step, options);
            continue;
        }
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
    if (mAirport)
        mAirport->Auto_Save();
    else
        Save_Users();
    Log::Get().Print("Exiting S_GameMain Main Loop\n");
}

bool S_GameMain::Run_Frame(double step, const LaunchOptions& options)
{
    if (mFrameTimes)
        mFrameTimes->Begin_Frame();
    // The frame boundary: scenes asked for during the last frame start now.
    mSceneSwitches.Run();
    if (!mScreen->Update())
        mQuitRequested = true;
    // Keys and buttons of this frame, before anything reads them.
    if (mAutoPlayer)
        mAutoPlayer->Update(static_cast<float>(step));
    if (mHeadless)
        mHeadless->Before_Input(step);
    S_Input::Get_Instance()->Update();
    // The window's close box asks the quit dialog (while loading, or
    // without one, it quits at once).
    if (mScreen->Get_Close_Attempt()) {
        mScreen->Set_Close_Attempt(false);
        if (mScenes.quit && !mScreen->Is_Loading_In_Progress() && !mScreen->Is_Iconic())
            mScenes.quit->Show();
        else
            mQuitRequested = true;
    }
    if (mQuitRequested)
        return false;
    if (mBurningSerializationMode.value && mAirport && mAirport->Get_State() == Airport::Playing)
        Burn_Session();
    const bool screenshot_key = mScreen->Take_Screenshot_Request();
    // Before the scenes: an open console takes the typed text first.
    mConsole->Update(static_cast<float>(std::clamp(mRunningTime - mConsoleTime, 0.0, kMaxConsoleStep)));
    mConsoleTime = mRunningTime;
    mCursor->Update(static_cast<float>(step));
    // The dialogs read what the console left, before any scene.
    S_DialogsManager::Get_Instance()->Update(static_cast<float>(step));
    mRoot.Update(static_cast<float>(step));
    ++mFrameCount;
    if (!options.no_draw && !mScreen->Is_Iconic() && mScreen->Begin_Frame())
        Draw_Frame(screenshot_key ||
                   std::binary_search(options.screenshot_frames.begin(), options.screenshot_frames.end(), mFrameCount));
    if (mFrameTimes) {
        mScreen->Finish();
        mFrameTimes->End_Frame();
    }
    return options.frames < 0 || mFrameCount < options.frames;
}

void S_GameMain::Draw_Frame(bool take_screenshot)
{
    if (mTestCard) {
        mTestCard->Draw();
    } else {
        mScreen->Clear(kBackground);
        mRoot.Draw();
        S_DialogsManager::Get_Instance()->Draw();
    }
    // Over every scene and dialog, under the pointer.
    mConsole->Draw();
    mCursor->Draw();
    mScreen->End_Frame();
    if (take_screenshot && !mScreen->Take_Screen_Shot(true, 90))
        Log::Get().Print("S_GameMain: the screenshot could not be saved\n");
    mScreen->Present();
    if (!mFirstFrameDrawn) {
        mFirstFrameDrawn = true;
        const std::chrono::duration<double> since = std::chrono::steady_clock::now() - mStarted;
        Log::Get().Printf("S_GameMain: first frame drawn %.3f s after start\n", since.count());
    }
}

void S_GameMain::Shut_Down()
{
    if (mFrameTimes)
        mFrameTimes->Write();
    Log::Get().Print("Destroying S_GameMain\n");
    // Unhooks the airport and gives the input its source back.
    mHeadless.reset();
    Stop_Autoplay();
    // A scene asked for in the last frame never starts: it is going.
    mSceneSwitches = SceneSwitches();
    if (S_DialogsManager* dialogs = S_DialogsManager::Find_Instance())
        dialogs->Clear();
    mRoot.Clear();
    mAirport = nullptr;
    mScenes = Scenes();
    // Its modules may hold the resources' and the screen's objects.
    mScripts.reset();
    // Both draw with the resources' fonts and the screen's textures.
    mTestCard.reset();
    mConsole.reset();
    mCursor.reset();
    S_LanguageManager::Get_Instance()->Clear();
    mResources.Clear();
    mMusicPlayer.reset();
    if (mSaveConfigAtExit.value)
        Save_Config();
    // The lines go with the screen's mixer.
    mMusicLine = mSFXLine = mThirdLine = nullptr;
    mScreen.reset();
    Log::Get().Print("Finished destroying S_GameMain\n");
}

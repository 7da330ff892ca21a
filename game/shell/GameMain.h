#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Service.h"
#include "engine/core/console/ConsoleCommand.h"
#include "engine/core/console/ConsoleVariable.h"
#include "engine/core/object/ObjectContainer.h"
#include "engine/resource/ResourceManager.h"
#include "game/services/SceneSwitches.h"
#include "game/shell/BuildInfo.h"
#include "game/shell/GameConfig.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/Scenes.h"

#include <chrono>
#include <cstdint>
#include <memory>

class Airport;
class FrameTimes;
class AutoPlayer;
class DeveloperConsole;
class DrawnCursor;
class Line;
class MusicChannel;
class FontTestCard;
class HeadlessRun;
class Screen;
class ScriptHost;
class ScriptedInputSource;

// The game itself: brings the engine up, runs the frame loop over the root
// scene container until the player quits, and tears everything down.
class S_GameMain : public Service<S_GameMain>
{
public:
    static void Solve_Dependencies();

    // Start-up, the frame loop, shut-down.
    void Run(const LaunchOptions& options);

    // Asks the loop to end after the current frame.
    void Request_Quit() { mQuitRequested = true; }
    bool Is_Quit_Requested() const { return mQuitRequested; }

    ObjectContainer& Get_Root() { return mRoot; }
    // The scene where levels are played; null before start-up and after
    // shut-down.
    Airport* Get_Airport() { return mAirport; }
    // The other scenes and the dialogs; each null before start-up and after
    // shut-down.
    const Scenes& Get_Scenes() const { return mScenes; }
    // Where a scene asks to start: it does at the next frame boundary.
    SceneSwitches& Get_Scene_Switches() { return mSceneSwitches; }
    // The game's window and renderer; null before start-up and after shut-down.
    Screen* Get_Screen() { return mScreen.get(); }
    ResourceManager& Get_Resources() { return mResources; }
    // The game's drawn pointer; null before start-up and after shut-down.
    DrawnCursor* Get_Cursor() { return mCursor.get(); }
    // Where scenes play music and sound effects; null outside start-up and
    // shut-down. The third line sits under the effects line.
    MusicChannel* Get_Music_Player() { return mMusicPlayer.get(); }
    Line* Get_SFX_Line() { return mSFXLine; }
    // Plays a sound effect on the effects line, panned by an x on the screen
    // (the middle is centred). Silent without an effects line or when the
    // resource list does not declare the sound (tools, unit tests).
    void Play_Effect(const std::string& id, float x);
    void Play_Effect(const std::string& id);
    Line* Get_Third_Line() { return mThirdLine; }
    // The drop-down console; null before start-up and after shut-down.
    DeveloperConsole* Get_Console() { return mConsole.get(); }
    // The script engine with the engine's script interface; null before
    // start-up and after shut-down.
    ScriptHost* Get_Script_Host() { return mScripts.get(); }
    const BuildInfo& Get_Build_Info() const { return mBuildInfo; }
    // The player's settings as read at start-up; written back at exit.
    GameConfig& Get_Config() { return mConfig; }
    // Writes the configuration with the live values of the screen and the
    // console variables to "system.cfg" in the saved-data folder.
    bool Save_Config();
    // Writes the players' profiles once they have been read at start-up
    // (before, as in tools and tests, there is nothing of the player's to
    // write); false when they could not be written (the player has been
    // told).
    bool Save_Users();
    // Something of the player's could not be saved: logged every time, and
    // the player is told once per run (the game goes on and tries again at
    // the next save point). `reason` says what and where.
    void Report_Unsaved(const std::string& reason);
    // Seconds of real (or fixed-step) time since the loop began.
    double Get_Running_Time() const { return mRunningTime; }
    int64_t Get_Frame_Count() const { return mFrameCount; }
    // Whether game tips are shown before levels ("ShowTips").
    bool Shows_Tips() const { return mShowTips.value; }
    bool Selects_Any_Level() const { return mSelectAnyLevel.value; }

    // The process's exit status once Run has returned: 1 when the game
    // ended because a level could not be prepared, or a recording or a
    // result could not be written.
    int Get_Exit_Status() const { return mExitStatus; }
    // With --autoplay, the source the built-in player feeds (installed with
    // S_Input::Set_Source from the hand-over to shut-down); null otherwise.
    ScriptedInputSource* Get_Autoplay_Input() { return mAutoInput.get(); }
    void Set_Exit_Status(int status) { mExitStatus = status; }

    static constexpr int kVersion = 593;

private:
    friend class Service<S_GameMain>;
    S_GameMain();
    ~S_GameMain();

    void Start_Up(const LaunchOptions& options);
    // The build's languages, the player's configuration and the language
    // to play in.
    void Read_Configuration();
    void Choose_Language();
    void Open_Screen(const LaunchOptions& options);
    // The music and sound-effects lines with the player's volumes, and the
    // music player on the music line.
    void Open_Audio_Lines();
    void Load_Resources();
    void Load_Descriptor_Tables();
    void Load_Users();
    // The script host with the services the scripts reach.
    void Create_Script_Host();
    // The console's ExecuteScript: runs "void main()" of a script file.
    void Execute_Script(Console& console, const std::u16string& file_name);
    // The game's drawn pointer: updated before and drawn after every scene,
    // so it is always on top. It shows once a scene holds it (Load).
    void Create_Cursor();
    void Create_Console();
    void Create_Airport();
    bool Has_Game_Data() const;
    // The scenes take over from start-up: the splash screen and on, or,
    // when the command line names what to play, straight into that level.
    // False when the level could not be prepared (the player has been told).
    bool Hand_Over(const LaunchOptions& options);
    bool Go_Straight_To_Level(const LaunchOptions& options);
    void Run_Console_Lines(const LaunchOptions& options);
    void Burn_Session();
    bool Resume_Saved_Session(const LaunchOptions& options);
    void Start_Autoplay(const LaunchOptions& options);
    void Stop_Autoplay();
    void Main_Loop(const LaunchOptions& options);
    void Save_After_Failure();
    void Shut_Down();
    // One frame: the window's messages, the update of the root container
    // and, when the screen allows, its drawing. False when the loop should end.
    bool Run_Frame(double step, const LaunchOptions& options);
    void Draw_Frame(bool take_screenshot);

    Clock mClock;
    BuildInfo mBuildInfo;
    GameConfig mConfig;
    std::unique_ptr<Screen> mScreen;
    // The display switches and the window's size as the screen opened, so
    // that only the player's own changes during the run (not the command
    // line's) are saved.
    bool mFullScreenAtStart = false;
    bool mVSyncAtStart = false;
    Vector2i mWindowedSizeAtStart;
    // Lines of the screen's mixer, gone with it.
    Line* mMusicLine = nullptr;
    Line* mSFXLine = nullptr;
    Line* mThirdLine = nullptr;
    std::unique_ptr<MusicChannel> mMusicPlayer;
    // After the screen: its atlases go before the screen does.
    ResourceManager mResources;
    // After the resources and the screen: its scripts hold them.
    std::unique_ptr<ScriptHost> mScripts;
    ConsoleVariable<float> mGameSpeed{u"GameSpeed", 1.0f};
    ConsoleVariable<float> mMaxFrameRate{u"MaxFrameRate", 100.0f};
    ConsoleVariable<float> mMinFrameRate{u"MinFrameRate", 5.0f};
    ConsoleVariable<float> mMinUpdateFrameRate{u"MinUpdateFrameRate", 60.0f};
    ConsoleVariable<bool> mFreeUnusedTime{u"FreeUnusedTime", true};
    ConsoleVariable<float> mMicroSleep{u"MicroSleep", 0.001f};
    ConsoleVariable<bool> mSaveConfigAtExit{u"SaveConfigAtExit", true};
    ConsoleVariable<bool> mBurningSerializationMode{u"BurningSerializationMode", false};
    ConsoleVariable<bool> mSelectAnyLevel{u"SelectAnyLevel", false};
    ConsoleVariable<bool> mShowTips{u"ShowTips", true};
    ObjectContainer mRoot;
    Airport* mAirport = nullptr; // in mRoot
    Scenes mScenes;              // in mRoot
    SceneSwitches mSceneSwitches;
    std::unique_ptr<DrawnCursor> mCursor;
    std::unique_ptr<DeveloperConsole> mConsole;
    // The console slides in real time: the running time it last saw.
    double mConsoleTime = 0;
    // --font-card: the font test card, drawn instead of the scenes.
    std::unique_ptr<FontTestCard> mTestCard;
    // --record, --replay, --result: from the hand-over to shut-down.
    std::unique_ptr<HeadlessRun> mHeadless;
    // --autoplay: the built-in player and the input it feeds.
    std::unique_ptr<ScriptedInputSource> mAutoInput;
    std::unique_ptr<AutoPlayer> mAutoPlayer;
    double mRunningTime = 0;
    int64_t mFrameCount = 0;
    bool mQuitRequested = false;
    int mExitStatus = 0;
    bool mUsersLoaded = false;
    // Whether the player has been told this run that a save failed.
    bool mToldUnsaved = false;
    // --frame-times: each frame's time, written at exit.
    std::unique_ptr<FrameTimes> mFrameTimes;
    // When the process started, and whether the first frame has been drawn.
    std::chrono::steady_clock::time_point mStarted;
    bool mFirstFrameDrawn = false;
    ConsoleCommand mQuit{u"Quit", [this](Console&) { Request_Quit(); }};
    ConsoleCommand mExecuteScript{u"ExecuteScript",
                                  [this](Console& console, const std::u16string& file) { Execute_Script(console, file); }};
};

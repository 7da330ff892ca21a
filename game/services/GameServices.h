#pragma once

#include <string>

class DrawnCursor;
class Line;
class MusicChannel;
class ResourceManager;
class Screen;
class SceneSwitches;
struct FinishedLevel;

// What the parts of the game ask of the running game: its resources, screen
// and sound lines, a few of the player's settings, saving, and handing over
// to the next scene. The game (game/shell) owns all of it; the libraries
// below it see only this interface, so they need not know the game itself.
//
// The game installs its services once, before anything asks for them: the
// executable at start, test and benchmark programs in their main.
class GameServices
{
public:
    // The installed services; throws when none are.
    static GameServices& Get();
    static void Install(GameServices& services);

    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // A service that holds the game's resources calls this from its own
    // Solve_Dependencies, so that it is destroyed before the game is.
    virtual void Solve_Dependencies() = 0;

    // ---- The engine's pieces, as the game opened them ----------------------
    virtual ResourceManager& Get_Resources() = 0;
    // Null before start-up and after shut-down, as are the cursor and lines.
    virtual Screen* Get_Screen() = 0;
    virtual DrawnCursor* Get_Cursor() = 0;
    virtual MusicChannel* Get_Music_Player() = 0;
    virtual Line* Get_SFX_Line() = 0;
    // The line under the effects line.
    virtual Line* Get_Third_Line() = 0;
    // A sound effect on the effects line, panned by an x on the screen.
    // Silent without an effects line or when the resource list does not
    // declare the sound.
    virtual void Play_Effect(const std::string& id, float x) = 0;
    virtual void Play_Effect(const std::string& id) = 0;

    // ---- The build and the player's settings -------------------------------
    virtual int Get_Stage_Count() const = 0;
    // Whether the build shows a splash picture at start-up.
    virtual bool Shows_Splash_Screen() const = 0;
    // The build's signature, written into saved sessions.
    virtual std::string Get_Build_Sign() const = 0;
    virtual bool Shows_Tips() const = 0;
    virtual bool Uses_Bubble_Clicking() const = 0;

    // ---- Saving and quitting -----------------------------------------------
    // Writes the players' profiles; false when they could not be written
    // (the player has been told).
    virtual bool Save_Users() = 0;
    // Something of the player's could not be saved; `reason` says what.
    virtual void Report_Unsaved(const std::string& reason) = 0;
    // The game ends after the current frame.
    virtual void Request_Quit() = 0;

    // ---- Handing over to the next scene ------------------------------------
    // Where a scene asks to start: it does at the next frame boundary.
    virtual SceneSwitches& Get_Scene_Switches() = 0;
    // Each does nothing when the game has no such scene (unit tests).
    // The shop before a level; false when there is none to open.
    virtual bool Open_Improvements(int stage, int level) = 0;
    virtual void Open_Level_Intro(const std::string& stage_name, int level) = 0;
    virtual void Show_Pause() = 0;
    virtual void Show_Hint(const std::string& picture, const std::string& text_id) = 0;
    virtual void Open_Final_Report(const FinishedLevel& finished) = 0;
    virtual void Open_Stage_Summary(const FinishedLevel& finished) = 0;
    virtual void Start_Stage_Map() = 0;
    // The airport prepares the player's current level.
    virtual void Prepare_Level() = 0;
    // The airport continues the player's saved level; false when there is
    // none or it cannot be read (the player goes on as if there were none).
    virtual bool Resume_Session() = 0;

protected:
    GameServices() = default;
    ~GameServices() = default;
};

#pragma once

#include "engine/core/console/ConsoleCommand.h"
#include "engine/core/console/ConsoleVariable.h"
#include "engine/core/object/Object.h"
#include "engine/core/object/ObjectContainer.h"
#include "game/actors/AirportInterface.h"
#include "game/actors/Graph.h"
#include "game/actors/PlanesColorPalette.h"
#include "game/actors/QueueFlags.h"
#include "game/airport/FinishedLevel.h"
#include "game/airport/HazardSchedule.h"
#include "game/airport/Improvement.h"
#include "game/hud/InterfaceItem.h"
#include "game/hud/LevelClock.h"
#include "game/airport/NeedHints.h"
#include "game/airport/PlaneSchedule.h"
#include "game/hud/ScoreBars.h"
#include "game/profiles/AreaRecord.h"
#include "game/profiles/LevelStats.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AirportClicks;
class AirportScripts;
class Archive;
class DepthLayer;
class File;
class InGameGUI;
class Place;
class ScriptHost;
class Screen;
class ShowAreaLevel;
class User;
struct PlaneToPlace;

// The scene in which a level is played. It owns everything on the field:
// the places, the airplanes, the routing graph, and the objects the level
// spawns; it keeps the score and the level's statistics, the selected
// airplane and the airplanes' colours.
class Airport : public Object, public AirportInterface
{
public:
    static constexpr int Palette_Count = 4;

    Airport();
    ~Airport() override;

    const char* Get_Class_Name() const override;
    bool Update(float seconds) override;
    void Draw() override;
    using Object::Draw;

    // ---- States -------------------------------------------------------------
    enum State
    {
        No_Level = 0,
        Shop = 1,
        Tutorial_Start = 2,
        Level_Intro = 3,
        Playing = 4,
        After_Results = 5,
        Finalising = 6,
        Level_Over = 7,
    };
    int Get_State() const { return mState; }
    // Called at the end of every level's finalisation, with its results
    // (headless runs write them out); null: nobody listens.
    void Set_On_Level_Finished(std::function<void(const FinishedLevel&)> listener)
    {
        mOnLevelFinished = std::move(listener);
    }

    // Prepares the current user's current level: the stage script builds the
    // field, the level file gives the arrivals, the level database the bars
    // and hazards. Throws Nimbo::Exception on a script or level-file error
    // (the level is cleared first).
    void Prepare_Level();
    // The second half of the preparation (after the shop): music, the graph's
    // free waypoints, the hazards, then the level intro.
    void Launch_Level();
    // Out of a running level, back to no level.
    void Leave_Level();
    // Levels from the second of the first stage on open the improvements
    // shop before they start; the tutorial and the very first level do not.
    static bool Opens_Shop(int stage, int level) { return stage >= 2 || (stage == 1 && level >= 2); }

    // Dialogs over the level freeze it; nested freezes need as many unfreezes.
    void Freeze();
    void Unfreeze();
    bool Is_Frozen() const { return mFrozen; }
    float Get_Freeze_Amount() const { return mFreezeAmount; }
    // The pause overlay; logged until it exists (it must not freeze the level
    // while nothing can close it).
    void Open_Pause_Overlay();

    // ---- Saved sessions -------------------------------------------------------
    // The session file of a profile's slot ("save%d.dat"); on disk it takes
    // the build's sign before it, in lower case.
    static std::string Session_File_Name(int slot);
    // Writes the level in progress through a temporary file (the session
    // before is kept as a backup); false, and logged, when that failed.
    bool Save_Session(const std::string& name);
    // Reads a level in progress back. False when there is no such file; when
    // it is of another build (the airport is untouched, the file is moved
    // aside and the player told); when it holds another level than the
    // profile's current one (the level is cleared and the profile's saved
    // game forgotten); or when it is damaged: the level is then cleared, the
    // file moved aside, the profile's saved game forgotten and the player
    // told.
    [[nodiscard]] bool Load_Session(const std::string& name);
    // Loads the current profile's session; a resumed level starts paused.
    bool Resume_Session();
    // The game's save point: a level in play is saved with the profiles, no
    // level at all forgets the profile's saved game; in the dialogs' states
    // nothing is saved.
    void Auto_Save();
    // The developer's test mode: saves the level and reads it straight back.
    bool Burn_Session();

    // ---- The stage scripts ---------------------------------------------------
    // Registers the script interface on the host and makes the airport's
    // script context; the stage scripts are then compiled through
    // Get_Scripts(). Without it (tools, unit tests) Prepare_Level cannot run.
    void Attach_Scripts(ScriptHost& host);
    AirportScripts* Get_Scripts() { return mScripts.get(); }
    AirportClicks& Get_Clicks() { return *mClicks; }

    // What the stage scripts call (see AirportLayout.cpp). Each throws
    // Nimbo::Exception on values out of range; the script bindings turn that
    // into a script exception.
    void Start_Level();
    void Finalize_Level(bool space_gas, bool radar, bool long_range_radar, bool de_icer, bool anti_fog,
                        bool anti_sand);
    void Add_Improvement(Improvement improvement);
    // An ImprovementButton::Kind (coffee and cake, in-flight movies).
    void Add_Improvement_Button(int kind);
    const std::vector<Improvement>& Get_Improvements() const { return mImprovements; }
    void Add_Runway(const Vector2f& position, int type, int number, bool direction);
    // The letter is case-insensitive; the gate's index is its upper case minus 'A'.
    void Add_Gate(const Vector2f& position, int type, char16_t letter);
    void Add_Node(const Vector2f& position);
    void Add_Static_Image(const std::string& surface_id, const Vector2f& position);
    void Add_Static_Z_Image(const std::string& surface_id, const Vector2f& position, float z);
    void Set_Palette_Color(int palette, int colour, const Color& a, const Color& b);
    void Set_TotalTime(float seconds);
    // Overwrites the current user's current level's bars in the level
    // database, in the variant that applies.
    void Set_ScoresBars(int goal, int expert, int master, int supreme, int perfect);
    PlaneSchedule& Get_Schedule() { return mSchedule; }

    // ---- Interface items -------------------------------------------------------
    // 0: improvement and bonus buttons, the items they spawn, colour buttons;
    // 1: gifts; 2: clickable scenery and mini-games.
    static constexpr int Interface_List_Count = 3;
    // The object joins the objects container (items of list 0 added before
    // Finalize_Level join it then) and `item` (usually the object itself)
    // joins the list.
    void Add_Interface_Item(int list, std::unique_ptr<Object> object, InterfaceItem& item);
    const std::vector<InterfaceItem*>& Get_Interface_List(int list) const;

    // ---- The level's field --------------------------------------------------
    // A fresh level layer for the stage being built; it joins the objects
    // (behind nothing added later) when the stage is finalised.
    void Begin_Level_Layer();
    void Finalize_Level_Layer();
    // Takes a place into the level layer and the places list; runways and
    // gates also join their own lists, whose indices the hazards and the
    // scripts use.
    Place& Add_Place(std::unique_ptr<Place> place);
    // Creates the airplane of a schedule entry and sends it in.
    Airplane& Create_Airplane(const PlaneToPlace& entry);
    // Removes everything of the level: objects, places, airplanes, the graph,
    // the flags and the selection.
    void Clear_Level();

    const std::vector<Place*>& Get_Places() const { return mPlaces; }
    const std::vector<Place*>& Get_Runways() const { return mRunways; }
    const std::vector<Place*>& Get_Gates() const { return mGates; }
    int Get_Airplanes_Created() const { return mAirplanesCreated; }
    ObjectContainer& Get_Objects() { return mObjects; }
    DepthLayer* Get_Level_Layer() { return mLevelLayer; }

    // ---- Score and selection ------------------------------------------------
    int Get_Score() const override { return mScore; }
    void Set_Score(int score) { mScore = score; }
    ScoreBars& Get_Score_Bars() { return mScoreBars; }
    const ScoreBars& Get_Score_Bars() const override { return mScoreBars; }
    LevelClock& Get_Clock() { return mClock; }
    HazardSchedule& Get_Hazards() { return mHazards; }
    const LevelClock& Get_Clock() const override { return mClock; }
    void Select_Airplane(Airplane* airplane) { mSelected = airplane; }
    // Need hints start silent for players past the first stages: each kind
    // waits for `further stage - 1` (0 to 5) refusals before it is shown.
    void Reset_Need_Hint_Countdowns(int further_stage);
    int Get_Need_Hint_Countdown(int hint_code) const { return mNeedHintCountdowns.at(static_cast<size_t>(hint_code)); }

    // ---- Palettes and stage flags -------------------------------------------
    PlanesColorPalette& Get_Palette(int index);
    PlanesColorPalette& Get_Main_Palette_For_Writing() { return mMainPalette; }
    void Set_Pontoons(bool pontoons) { mPontoons = pontoons; }
    void Set_Space_Gas(bool space_gas) { mSpaceGas = space_gas; }
    void Set_Water_Airport(bool water) { mWaterAirport = water; }

    // ---- AirportInterface ---------------------------------------------------
    Graph& Get_Graph() override { return mGraph; }
    void Add_Score(int points) override;
    LevelStats& Get_Level_Stats() override { return mLevelStats; }
    void Request_Need_Hint(Airplane& airplane, int hint_code) override;
    const PlanesColorPalette& Get_Main_Palette() const override { return mMainPalette; }
    Color Get_Palette_Color(int colour) const override { return mMainPalette.Get_ColorA(colour); }
    bool Is_Flashing_On() const override { return mFlashing.value; }
    bool Shows_Click_Zones() const override { return mShowClickZones.value; }
    const std::vector<Airplane*>& Get_Airplanes() const override { return mAirplanes; }
    Airplane* Get_Selected_Airplane() const override { return mSelected; }
    void Drop_Selection(Airplane& airplane) override;
    void Remove_Airplane(Airplane& airplane) override;
    QueueFlags& Get_Queue_Flags() override { return mQueueFlags; }
    void Add_Object(std::unique_ptr<Object> object) override;
    void Add_To_Level_Layer(std::unique_ptr<ZObject> object) override;
    void Earn_Award(int award, int data) override;
    void Tell_Tutorial(std::string_view event) override;
    bool Runs_Tutorial() const override { return false; }
    bool Has_Space_Gas() const override { return mSpaceGas; }
    bool Is_Water_Airport() const override { return mWaterAirport; }

    // Opens the hint picture and text for the player.
    void Show_Hint(const std::string& picture_id, const std::string& text_id);

private:
    void Draw_Dynamic_Difficulty(Screen& screen) const;
    void Update_Freeze(float seconds);
    void Step_State(float step);
    void Step_Playing(float step);
    void Advance_Level_Clock(float step);
    bool Level_Can_End() const;
    void Dispatch_Arrivals();
    bool Entry_Area_Is_Clear(bool from_right) const;
    void Finalise();
    void Leave_Results();
    bool Gate_Combos_At_Max() const;
    void Update_Objects(float step);
    void Clear_Freeze();
    void Create_Stage(User& user);
    void Copy_Level_Variant(User& user);
    void Start_Music(bool with_intro = true);
    void Stop_Music();
    void Restart_Music();
    bool Write_Session(File& file, bool test_mode);
    bool Read_Session(std::unique_ptr<File> file, const std::string& file_name, bool test_mode);
    void Serialize_Session(Archive& archive, bool test_mode);
    void Serialize_Stage_Texts(Archive& archive);
    void Check_Loaded_Session() const;
    std::string Session_Summary() const;
    void Abandon_Damaged_Session(const std::string& file_name, const std::string& reason);
    // Moves the session `file_name` of the build `sign` aside and tells the player.
    void Keep_Other_Build_Session(const std::string& file_name, const std::string& sign);
    bool Session_Matches_Profile(const std::string& file_name);
    void Score_Command(Console& console, const std::u16string& parameters);
    void Force_Time_Over();
    // Hooks to the stage scripts and the player's clicks.
    void Run_Stage_Script(int stage);
    void Advance_Click_Timer(float step);
    void Handle_Clicks();

    int mState = No_Level;
    int mFreezeCount = 0;
    bool mFrozen = false;
    float mFreezeAmount = 0.0f;

    std::unique_ptr<AirportScripts> mScripts;
    std::unique_ptr<AirportClicks> mClicks;
    PlaneSchedule mSchedule;
    std::vector<Improvement> mImprovements;
    std::array<std::vector<InterfaceItem*>, Interface_List_Count> mInterfaceLists;
    // Items of the first list wait here until the layout is finished.
    std::vector<std::unique_ptr<Object>> mPendingInterfaceObjects;
    // What the level database says of the stage being played, its title and
    // name as the player reads them.
    AreaRecord mStageInfo;
    int mFogs = 0;
    int mIces = 0;
    int mSands = 0;
    ShowAreaLevel* mAreaLevel = nullptr;
    InGameGUI* mInGameGUI = nullptr;
    // What the level's music was started with, for saved sessions (the
    // mixer's own state belongs to its thread).
    struct Music
    {
        std::string id;
        bool loop_playing = false; // started straight on its loop
        int state = 0;             // 1 while the level's music plays
    } mMusic;
    // The level as it was finalised, for the results.
    FinishedLevel mFinished;
    std::function<void(const FinishedLevel&)> mOnLevelFinished;
    float mPlayedSeconds = 0.0f;
    // Whether the pause overlay is "open" (logged once per opening).
    bool mPauseLogged = false;
    bool mDeIcer = false;
    bool mAntiFog = false;
    bool mAntiSand = false;

    ObjectContainer mObjects;
    // The level layer being built before it joins the objects, and the layer
    // itself (owned by one or the other).
    std::unique_ptr<DepthLayer> mPendingLayer;
    DepthLayer* mLevelLayer = nullptr;

    Graph mGraph;
    std::vector<Place*> mPlaces;
    std::vector<Place*> mRunways;
    std::vector<Place*> mGates;
    std::vector<Airplane*> mAirplanes;
    int mAirplanesCreated = 0;
    Airplane* mSelected = nullptr;
    QueueFlags mQueueFlags;

    int mScore = 0;
    ScoreBars mScoreBars;
    LevelClock mClock;
    HazardSchedule mHazards;
    LevelStats mLevelStats;
    std::array<int, Need_Hint_Count> mNeedHintCountdowns{};

    std::array<PlanesColorPalette, Palette_Count> mPalettes;
    PlanesColorPalette mMainPalette;
    bool mPontoons = false;
    bool mSpaceGas = false;
    bool mWaterAirport = false;

    ConsoleVariable<bool> mShowGraph{u"Airport::ShowGraph", false};
    ConsoleVariable<bool> mFlashing{u"Flashing", true};
    ConsoleVariable<bool> mShowClickZones{u"Places::ShowClickZones", false};
    ConsoleVariable<bool> mMiddleSteps{u"Airport::MiddleSteps", true};
    ConsoleVariable<bool> mShowDynamicDifficulty{u"Airport::ShowDynamicDifficulty", false};
    // Registered for the configuration files that set it; nothing reads it.
    ConsoleVariable<bool> mNoQueingControl{u"GamePlay::NoQueingControl", true};
    ConsoleVariable<bool> mSaveSession{u"Airport::SaveSession", false};
    ConsoleCommand mScoreCommand{u"Score", [this](Console& console) { Score_Command(console, u""); },
                                 [this](Console& console, const std::u16string& parameters) {
                                     Score_Command(console, parameters);
                                 }};
    ConsoleCommand mForceTimeOver{u"ForceTimeOver", [this](Console&) { Force_Time_Over(); }};
};

// The airport's level lifecycle: preparing and launching a level, the states
// a level goes through, the level clock, arrivals and the end of a level.

#include "game/airport/Airport.h"

#include "engine/audio/Line.h"
#include "engine/audio/MusicChannel.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/TextConversion.h"
#include "engine/core/console/Console.h"
#include "engine/core/language/S_LanguageManager.h"
#include "engine/core/math/Box2.h"
#include "game/actors/Airplane.h"
#include "game/actors/Gate.h"
#include "game/airport/AirportClicks.h"
#include "game/airport/AirportScripts.h"
#include "game/airport/ClickInput.h"
#include "game/airport/LevelFinaliser.h"
#include "game/airport/StageClearMoney.h"
#include "game/airport/DepthLayer.h"
#include "game/airport/StageLevelFile.h"
#include "game/hud/InGameGUI.h"
#include "game/hud/ShowAreaLevel.h"
#include "engine/resource/ResourceManager.h"
#include "game/services/GameServices.h"
#include "game/profiles/LevelPerformance.h"
#include "game/profiles/LevelsDB.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"

#include <algorithm>
#include <cstdio>

namespace {

// The freeze overlay darkens and clears at this rate per second.
constexpr float Freeze_Speed = 5.0f;
// Long frames move the objects in steps no longer than this, so that
// airplanes never jump.
constexpr float Middle_Step_Limit = 1.0f / 30.0f;
constexpr float Middle_Step = 1.0f / 60.0f;

// An arriving airplane waits while another one still flies where it comes
// in: the stretch of its circling lane next to its side of the screen (the
// left lane runs at y 420 from x -60, the right one at y 494 from x 860).
const Box2i Left_Entry(-200, 400, 300, 440);
const Box2i Right_Entry(500, 474, 1000, 514);

User& Current_User()
{
    S_UsersManager* users = S_UsersManager::Get_Instance();
    if (!users->Has_Current_User())
        throw Nimbo::Exception("There is no current user to play a level");
    return users->Get_Current_User();
}

// An airplane that left in anger from the air never landed, although it is
// no longer circling: the airplane's own Landed flag tells.
bool Has_Landed(const Airplane& airplane)
{
    return airplane.Get_Needs().Has(Need::Landed);
}

std::string Format_Number_Id(const char* format, int number)
{
    char id[64];
    std::snprintf(id, sizeof id, format, number);
    return id;
}

// The language's count of game tips; a language without tips shows none.
int Game_Tip_Count()
{
    const std::u16string* count = S_LanguageManager::Get_Instance()->Query("GAME_TIP.COUNT");
    if (!count)
        return 0;
    return std::atoi(Utf16_To_Utf8(*count).c_str());
}

} // namespace

// ---- Preparation ----------------------------------------------------------

void Airport::Prepare_Level()
{
    if (mFreezeCount != 0) {
        // A level was interrupted while a dialog froze it.
        mState = Shop;
        Clear_Freeze();
    }
    User& user = Current_User();
    Reset_Need_Hint_Countdowns(user.Get_FurtherStage());
    mState = Level_Intro;
    mScore = 0;
    mClock = LevelClock();
    mPlayedSeconds = 0.0f;
    Stop_Music();
    mSelected = nullptr;
    mLevelStats = LevelStats();
    const int stage = user.Get_CurrentStage();
    const int level = user.Get_CurrentLevel();
    try {
        Create_Stage(user);
        Copy_Level_Variant(user);
    } catch (...) {
        // Never leave a half-built level behind.
        Clear_Level();
        mState = No_Level;
        throw;
    }
    // The shop's FINISH launches the level; a game without its dialogs
    // (unit tests) launches it at once.
    if (Opens_Shop(stage, level)) {
        mState = Shop;
        if (GameServices::Get().Open_Improvements(stage, level))
            return;
    }
    Launch_Level();
}

void Airport::Create_Stage(User& user)
{
    const int stage = user.Get_CurrentStage();
    const int level = user.Get_CurrentLevel();
    mSchedule.Clear();
    Run_Stage_Script(stage);
    ResourceManager& resources = GameServices::Get().Get_Resources();
    const std::string file = resources.Get_FileName(Format_Number_Id("STAGE_LEVELS.%d", stage));
    LevelPerformance& record = user.Get_Level_Performance(stage, level);
    // A game tip is read before the first airplane comes in.
    const bool tip_first = GameServices::Get().Shows_Tips() && user.Get_Tip() < Game_Tip_Count();
    StageLevelFile::Read(
        file, RESOURCES_DIRECTORY, level, [&record](int improvement) { return record.Has_Improvement(improvement); },
        tip_first, mSchedule);
}

void Airport::Copy_Level_Variant(User& user)
{
    const int stage = user.Get_CurrentStage();
    const int level = user.Get_CurrentLevel();
    LevelsDB& levels = *LevelsDB::Get_Instance();
    const LevelVariant& variant = levels.Get_Variant(stage, level, levels.Is_Extra_Plane(stage, level, user));
    mFogs = variant.mFogs;
    mIces = variant.mIces;
    mSands = variant.mSands;
    // A player who has gone beyond the stage may aim for Perfect too.
    mScoreBars.Reset(variant.Get_Bars(), stage < user.Get_FurtherStage() ? 5 : 4);
}

void Airport::Launch_Level()
{
    User& user = Current_User();
    const int stage = user.Get_CurrentStage();
    Copy_Level_Variant(user);
    mClock.mElapsed = 0.0f;
    mClock.mSinceTimeOver = 0.0f;
    mClock.mTimeOver = false;
    mClock.mTotal = mSchedule.Get_TotalTime();
    Log::Get().Printf("Launching Level (%d-%d)\n", stage, user.Get_CurrentLevel());
    Start_Music();
    mGraph.Connect_Free_Nodes();
    mHazards.Schedule(mFogs, mIces, mSands, mClock.mTotal, static_cast<int>(mRunways.size()));
    mLevelStats.mHasPlayed = mSchedule.Get_Scheduled_Count();
    if (stage == 0) {
        mState = Tutorial_Start;
        Auto_Save();
    } else {
        mState = Level_Intro;
        GameServices::Get().Open_Level_Intro(mStageInfo.mName, user.Get_CurrentLevel());
    }
    mAirplanesCreated = 0;
}

void Airport::Start_Music(bool with_intro)
{
    MusicChannel* music = GameServices::Get().Get_Music_Player();
    ResourceManager& resources = GameServices::Get().Get_Resources();
    mMusic.id = mStageInfo.mMusic;
    Sample* intro = with_intro ? resources.Find_Sample(mMusic.id + ".INTRO") : nullptr;
    Sample* loop = resources.Find_Sample(mMusic.id + ".LOOP");
    mMusic.loop_playing = !intro;
    mMusic.state = music && loop ? 1 : 0;
    if (!music || !loop)
        return;
    if (intro) {
        music->Play_Now(*intro, false);
        music->Enqueue(*loop, true);
    } else {
        music->Play_Now(*loop, true);
    }
}

void Airport::Stop_Music()
{
    mMusic.state = 0;
    if (MusicChannel* music = GameServices::Get().Get_Music_Player())
        music->Stop();
}

void Airport::Leave_Level()
{
    if (mFreezeCount != 0) {
        mState = Shop;
        Clear_Freeze();
    }
    Stop_Music();
    mState = No_Level;
    Clear_Level();
}

// ---- The layout the stage script builds ------------------------------------

void Airport::Start_Level()
{
    Clear_Level();
    Begin_Level_Layer();
    User& user = Current_User();
    mMainPalette = Get_Palette(std::clamp(user.Get_Palette(), 0, Palette_Count - 1));
    mStageInfo = LevelsDB::Get_Instance()->Get_Area(user.Get_CurrentStage());
    mStageInfo.mLevels.clear();
    // The level keeps the stage's title and name as the player reads them;
    // an id without a text stays as it is, so a missing text shows.
    for (std::string* text : {&mStageInfo.mTitle, &mStageInfo.mName}) {
        if (const std::u16string* found = S_LanguageManager::Get_Instance()->Query(*text))
            *text = Utf16_To_Utf8(*found);
    }
    mPontoons = mStageInfo.mPlanesUsePantoons;
}

void Airport::Finalize_Level(bool space_gas, bool radar, bool long_range_radar, bool de_icer, bool anti_fog,
                             bool anti_sand)
{
    mSpaceGas = space_gas;
    Finalize_Level_Layer();
    for (std::unique_ptr<Object>& object : mPendingInterfaceObjects)
        mObjects.Push_Back(std::move(object));
    mPendingInterfaceObjects.clear();
    auto gui = std::make_unique<InGameGUI>(*this);
    mInGameGUI = gui.get();
    mObjects.Push_Back(std::move(gui));
    const User& user = Current_User();
    auto area_level = std::make_unique<ShowAreaLevel>(user.Get_CurrentStage(), user.Get_CurrentLevel());
    mAreaLevel = area_level.get();
    mObjects.Push_Back(std::move(area_level));
    if (long_range_radar || radar)
        Log::Get().Printf("Airport: %s is not built yet\n", long_range_radar ? "the long-range radar" : "the radar");
    mDeIcer = de_icer;
    mAntiFog = anti_fog;
    mAntiSand = anti_sand;
}

void Airport::Add_Interface_Item(int list, std::unique_ptr<Object> object, InterfaceItem& item)
{
    if (list < 0 || list >= Interface_List_Count)
        throw Nimbo::Exception("Interface list out of range: " + std::to_string(list));
    mInterfaceLists[static_cast<size_t>(list)].push_back(&item);
    // The buttons of the first list join the objects with the finished
    // layout, over the field.
    if (list == 0 && mPendingLayer)
        mPendingInterfaceObjects.push_back(std::move(object));
    else
        mObjects.Push_Back(std::move(object));
}

const std::vector<InterfaceItem*>& Airport::Get_Interface_List(int list) const
{
    return mInterfaceLists.at(static_cast<size_t>(list));
}

// ---- Freezing ---------------------------------------------------------------

void Airport::Freeze()
{
    if (mFreezeCount++ > 0)
        return;
    mFrozen = true;
    if (Line* line = GameServices::Get().Get_Third_Line())
        line->Pause();
}

void Airport::Unfreeze()
{
    if (mFreezeCount == 0 || --mFreezeCount > 0)
        return;
    mFrozen = false;
    if (Line* line = GameServices::Get().Get_Third_Line())
        line->Resume();
}

void Airport::Clear_Freeze()
{
    mFreezeCount = 0;
    mFrozen = false;
    mPauseLogged = false;
    if (Line* line = GameServices::Get().Get_Third_Line())
        line->Resume();
}

void Airport::Update_Freeze(float seconds)
{
    const float move = Freeze_Speed * seconds;
    mFreezeAmount = std::clamp(mFreezeAmount + (mFrozen ? move : -move), 0.0f, 1.0f);
}

void Airport::Open_Pause_Overlay()
{
    Log::Get().Print("Airport: the player asks for the pause overlay\n");
    GameServices::Get().Show_Pause();
}

// ---- Each frame ---------------------------------------------------------------

bool Airport::Update(float seconds)
{
    float step = seconds;
    if (mState != No_Level) {
        // The interface strip reads the frame's input before the field does.
        if (mInGameGUI)
            mInGameGUI->Handle_Input();
        Update_Freeze(seconds);
        step = seconds * (1.0f - mFreezeAmount);
        Step_State(step);
    }
    // The bars follow the score before the objects move it again, so the HUD
    // drawn after this frame shows where the bars stood.
    mScoreBars.Advance(step, mScore, mClock);
    Update_Objects(step);
    return true;
}

void Airport::Update_Objects(float step)
{
    if (mMiddleSteps.value) {
        while (step > Middle_Step_Limit) {
            mObjects.Update(Middle_Step);
            step -= Middle_Step;
        }
    }
    mObjects.Update(step);
}

void Airport::Step_State(float step)
{
    Advance_Click_Timer(step);
    switch (mState) {
    case Tutorial_Start:
        // The tutorials come later; the level goes straight on.
        Log::Get().Print("Airport: the tutorial would start here\n");
        mState = Level_Intro;
        break;
    case Level_Intro:
        if (!mFrozen) {
            mState = Playing;
            if (mAreaLevel && Current_User().Get_CurrentStage() > 0)
                mAreaLevel->Show();
        }
        break;
    case Playing:
        Step_Playing(step);
        break;
    case After_Results:
        if (mFreezeAmount <= 0.0f)
            Leave_Results();
        break;
    case Finalising:
        Finalise();
        mState = After_Results;
        break;
    default:
        break;
    }
}

void Airport::Step_Playing(float step)
{
    // In play the bars move twice a frame: their animation runs at double
    // speed and their countdown after a bar runs out in half the time.
    mScoreBars.Advance(step, mScore, mClock);
    mPlayedSeconds += step;
    if (mFrozen)
        return;
    Advance_Level_Clock(step);
    if (mClock.mTimeOver && mScoreBars.Get_Countdown() <= 0.0f && Level_Can_End()) {
        Auto_Save();
        mState = Finalising;
        return;
    }
    mHazards.Dispatch(mClock.mElapsed, mRunways);
    Dispatch_Arrivals();
    Handle_Clicks();
}

// The level clock runs at the player's dynamic difficulty: better players
// get shorter levels.
void Airport::Advance_Level_Clock(float step)
{
    if (mClock.mTimeOver) {
        mClock.mSinceTimeOver += step;
        return;
    }
    mClock.mElapsed += step * Current_User().Get_DynamicDifficulty();
    if (mClock.mElapsed <= mClock.mTotal)
        return;
    mClock.mElapsed = mClock.mTotal;
    mClock.mTimeOver = true;
    mClock.mSinceTimeOver = 0.0f;
    GameServices::Get().Play_Effect("SOUNDS.TIME_OVER");
    Log::Get().Print("> Timer Over\n");
    mScoreBars.Restart_Countdown();
}

// Overtime lasts while an airplane is still in the air or one on the ground
// still has patience: the player may go on serving them.
bool Airport::Level_Can_End() const
{
    return std::all_of(mAirplanes.begin(), mAirplanes.end(), [](const Airplane* airplane) {
        return Has_Landed(*airplane) && airplane->Get_Raw_Energy() <= 0.0f;
    });
}

void Airport::Dispatch_Arrivals()
{
    std::vector<PlaneToPlace>& list = mSchedule.Get_List();
    if (list.empty() || list.front().mTime > mClock.mElapsed)
        return;
    if (!Entry_Area_Is_Clear(list.front().mFromRight))
        return;
    const PlaneToPlace entry = list.front();
    list.erase(list.begin());
    Create_Airplane(entry);
}

bool Airport::Entry_Area_Is_Clear(bool from_right) const
{
    const Box2i& area = from_right ? Right_Entry : Left_Entry;
    for (const Airplane* airplane : mAirplanes) {
        if (Has_Landed(*airplane) || airplane->Get_Raw_Energy() <= 0.0f)
            continue;
        const Vector2i at(static_cast<int>(airplane->Get_Position().x), static_cast<int>(airplane->Get_Position().y));
        if (area.Contains(at))
            return false;
    }
    return true;
}

// ---- The end of a level --------------------------------------------------------

void Airport::Finalise()
{
    User& user = Current_User();
    mFinished = FinishedLevel();
    mFinished.mStage = user.Get_CurrentStage();
    mFinished.mLevel = user.Get_CurrentLevel();
    mFinished.mScore = mScore;
    mFinished.mBarsReached = mScoreBars.Get_Reached();
    mFinished.mPlayedSeconds = mPlayedSeconds;
    mFinished.mLevelStats = mLevelStats;
    mFinished.mGateCombosAtMax = Gate_Combos_At_Max();
    mFinished.mStageStarsBefore = StageClearMoney::Count_Stars(user, *LevelsDB::Get_Instance(), mFinished.mStage);
    // The play log comes later; its posts are logged meanwhile.
    LevelFinaliser finaliser(
        user, *LevelsDB::Get_Instance(), GameServices::Get().Get_Stage_Count(),
        [this](int award, int data) { Earn_Award(award, data); },
        [](const std::string& status) { Log::Get().Printf("Airport: play log posted (%s)\n", status.c_str()); });
    finaliser.Finalise(mFinished);
    // The award notifications come later: the awards built on the others
    // are checked at once.
    finaliser.Check_Concatenated_Awards();
    if (mOnLevelFinished)
        mOnLevelFinished(mFinished);
}

bool Airport::Gate_Combos_At_Max() const
{
    return std::all_of(mGates.begin(), mGates.end(), [](const Place* gate) {
        return static_cast<const Gate*>(gate)->Get_Multiplier() >= Gate::Max_Multiplier;
    });
}

// The final report takes over: its Continue accepts the results and leads
// on to the next level.
void Airport::Leave_Results()
{
    User& user = Current_User();
    user.Update_Dynamic_Difficulty(mFinished.mBarsReached);
    Stop_Music();
    mState = Level_Over;
    GameServices::Get().Open_Final_Report(mFinished);
}

// ---- Console ---------------------------------------------------------------------

void Airport::Score_Command(Console& console, const std::u16string& parameters)
{
    if (parameters.empty()) {
        console.Print(Format_Console_Value(mScore));
        return;
    }
    const std::optional<int> score = Parse_Console_Int(parameters);
    if (!score) {
        console.Print(u"Type Mismatch");
        return;
    }
    mScore = *score;
}

void Airport::Force_Time_Over()
{
    if (mState != No_Level)
        mState = Finalising;
}

// ---- Scripts and clicks ---------------------------------------------------------

void Airport::Attach_Scripts(ScriptHost& host)
{
    AirportScripts::Register(host, *this);
    mScripts = std::make_unique<AirportScripts>(host);
}

void Airport::Run_Stage_Script(int stage)
{
    if (!mScripts)
        throw Nimbo::Exception("The airport has no stage scripts to build stage " + std::to_string(stage));
    mScripts->Create_Stage(stage);
}

void Airport::Advance_Click_Timer(float step)
{
    mClicks->Advance(step);
}

void Airport::Handle_Clicks()
{
    mClicks->Handle(ClickInput::Read_From_Devices());
}

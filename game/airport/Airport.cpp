/*
 * Runs the level scene. A level layer is begun, filled with places and airplanes, and joined to
 * the objects when finalised. The places, runways, gates and airplanes lists point into that
 * layer, and Clear_Level empties those lists before the objects themselves. Score changes can earn
 * the million-points award. Need hints are rationed per kind by countdowns that depend on the
 * player's further stage.
 */
#include "game/airport/Airport.h"

#include "engine/audio/Line.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/graphics/screen/Screen.h"
#include "game/actors/Airplane.h"
#include "game/actors/Place.h"
#include "game/actors/PlaneToPlace.h"
#include "game/airport/AirportClicks.h"
#include "game/airport/AirportScripts.h"
#include "game/airport/DepthLayer.h"
#include "game/awards/AwardRecord.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"
#include "game/services/GameServices.h"

#include <algorithm>
#include <cstdio>

namespace {

// Passing a million points earns its own award.
constexpr int Million = 1000000;
// The award id Add_Score passes to Earn_Award when the score crosses Million.
constexpr int Award_Million_Points = 38;

// The stage number filled into hint pictures ("HINTS.GATE_%d").
int Current_Stage()
{
    S_UsersManager* users = S_UsersManager::Get_Instance();
    // With no current user the stage is 0.
    return users->Has_Current_User() ? users->Get_Current_User().Get_CurrentStage() : 0;
}

// The current user's further stage, or 0 without a user. Request_Need_Hint uses it to set how long
// a shown hint stays quiet.
int Further_Stage()
{
    S_UsersManager* users = S_UsersManager::Get_Instance();
    return users->Has_Current_User() ? users->Get_Current_User().Get_FurtherStage() : 0;
}

} // namespace

Airport::Airport() : mClicks(std::make_unique<AirportClicks>(*this))
{
    Log::Get().Print("Airport Created\n");
}

Airport::~Airport()
{
    Log::Get().Print("Destroying Airport\n");
    // Clearing the level first drops the raw pointers before the objects they point into are
    // destroyed.
    Clear_Level();
    Log::Get().Print("Finished destroying Airport\n");
}

const char* Airport::Get_Class_Name() const
{
    return "Airport";
}

void Airport::Draw()
{
    // Objects are drawn first, and the developer overlays on top. Without a screen only the
    // objects are drawn.
    mObjects.Draw();
    Screen* screen = GameServices::Get().Get_Screen();
    if (!screen)
        return;
    if (mShowGraph.value)
        mGraph.Draw(*screen);
    if (mShowDynamicDifficulty.value)
        Draw_Dynamic_Difficulty(*screen);
}

// A developer's gauge of the player's dynamic difficulty (0.7 to 1.1).
void Airport::Draw_Dynamic_Difficulty(Screen& screen) const
{
    S_UsersManager* users = S_UsersManager::Get_Instance();
    if (!users->Has_Current_User())
        return;
    const float difficulty = users->Get_Current_User().Get_DynamicDifficulty();
    screen.Draw_Box(49, 569, 251, 576, Color(0.4f, 0.4f, 0.4f, 1.0f), false);
    // Bar width is 100 pixels per unit: difficulty 0.7 ends at x 120 and 1.1 at x 160.
    screen.Draw_Box(50, 570, 50 + 100 * difficulty, 575, Color(0.0f, 1.0f, 0.0f, 1.0f), false);
}

void Airport::Begin_Level_Layer()
{
    // mLevelLayer keeps pointing at the layer after ownership moves into mObjects, because only
    // the unique_ptr moves. Beginning again before finalising destroys the earlier pending layer.
    mPendingLayer = std::make_unique<DepthLayer>();
    mLevelLayer = mPendingLayer.get();
}

void Airport::Finalize_Level_Layer()
{
    if (mPendingLayer)
        mObjects.Push_Back(std::move(mPendingLayer));
}

Place& Airport::Add_Place(std::unique_ptr<Place> place)
{
    // The reference is taken before the pointer is moved away. It stays valid because the place
    // itself does not move.
    Place& added = *place;
    mPlaces.push_back(&added);
    // Places of any other type join only mPlaces.
    if (added.Get_Type() == Place::Runway_Place)
        mRunways.push_back(&added);
    else if (added.Get_Type() == Place::Gate_Place)
        mGates.push_back(&added);
    Add_To_Level_Layer(std::move(place));
    return added;
}

Airplane& Airport::Create_Airplane(const PlaneToPlace& entry)
{
    auto airplane = std::make_unique<Airplane>(entry, mPontoons);
    Airplane& created = *airplane;
    mAirplanes.push_back(&created);
    // Counts creations only: Remove_Airplane does not lower it.
    ++mAirplanesCreated;
    Add_To_Level_Layer(std::move(airplane));
    return created;
}

void Airport::Clear_Level()
{
    // Non-owning state goes first: flags, the selection, and the pointer lists. Only then are the
    // layer and objects that own what they point at destroyed.
    mQueueFlags.Forget_All();
    mSelected = nullptr;
    mAirplanes.clear();
    mPlaces.clear();
    mRunways.clear();
    mGates.clear();
    mPendingLayer.reset();
    mLevelLayer = nullptr;
    mObjects.Clear();
    mGraph.Clear();
    mHazards.Clear();
    mAirplanesCreated = 0;
    mSchedule.Clear();
    mImprovements.clear();
    for (std::vector<InterfaceItem*>& list : mInterfaceLists)
        list.clear();
    mPendingInterfaceObjects.clear();
    mAreaLevel = nullptr;
    mInGameGUI = nullptr;
    // The level's looping sounds play on the third line.
    if (Line* line = GameServices::Get().Get_Third_Line())
        line->Clear();
}

void Airport::Add_Score(int points)
{
    // The award fires only when crossing the mark: 999,990 plus 20 earns it, reaching exactly
    // 1,000,000 does not, and a score already past it never does.
    if (mScore < Million && mScore + points > Million)
        Earn_Award(Award_Million_Points, 0);
    mScore += points;
}

void Airport::Reset_Need_Hint_Countdowns(int further_stage)
{
    // Further stage 1 gives 0, 4 gives 3, and 10 or more gives 5.
    mNeedHintCountdowns.fill(std::clamp(further_stage - 1, 0, 5));
}

// A kind of hint shown once stays quiet for the next few refusals, longer for
// players who have come further.
void Airport::Request_Need_Hint(Airplane& airplane, int hint_code)
{
    if (hint_code < 0 || hint_code >= Need_Hint_Count)
        throw Nimbo::Exception("Unknown need hint " + std::to_string(hint_code));
    int& countdown = mNeedHintCountdowns[static_cast<size_t>(hint_code)];
    // A refusal by an airplane that is not selected also counts down, and can push the countdown
    // below zero. The selected airplane then sees the hint on any countdown of zero or less.
    if (countdown > 0 || &airplane != mSelected) {
        --countdown;
        return;
    }
    const NeedHint& hint = Need_Hints[hint_code];
    Show_Hint(hint.title_id, hint.text_id);
    // Further stage 1 or 2 gives 3 quiet refusals, 4 gives 4, and 6 or more gives 5.
    countdown = std::clamp(Further_Stage(), 3, 5);
}

void Airport::Show_Hint(const std::string& picture_id, const std::string& text_id)
{
    std::string picture = picture_id;
    // Only the first "%d" is filled: at stage 3, "HINTS.GATE_%d" becomes "HINTS.GATE_3".
    if (picture.find("%d") != std::string::npos) {
        char number[16];
        std::snprintf(number, sizeof number, "%d", Current_Stage());
        picture.replace(picture.find("%d"), 2, number);
    }
    Log::Get().Printf("Airport::Show_Hint(%s, %s)\n", picture.c_str(), text_id.c_str());
    GameServices::Get().Show_Hint(picture, text_id);
}

void Airport::Drop_Selection(Airplane& airplane)
{
    // Dropping any airplane other than the selected one leaves the flags untouched.
    if (mSelected != &airplane)
        return;
    mQueueFlags.Clear();
    mSelected = nullptr;
}

void Airport::Remove_Airplane(Airplane& airplane)
{
    // The selection is dropped first so mSelected never names a removed airplane. Only the list
    // entry is erased; the object stays in the layer it was added to.
    Drop_Selection(airplane);
    std::erase(mAirplanes, &airplane);
}

void Airport::Add_Object(std::unique_ptr<Object> object)
{
    mObjects.Push_Back(std::move(object));
}

void Airport::Add_To_Level_Layer(std::unique_ptr<ZObject> object)
{
    // Throws before Begin_Level_Layer and after Clear_Level.
    if (!mLevelLayer)
        throw Nimbo::Exception("The airport has no level layer to add to");
    mLevelLayer->Add(std::move(object));
}

// The awards room and its notifications come later; meanwhile an award is
// written into the player's record (so that the awards built on others can
// be earned) and logged.
void Airport::Earn_Award(int award, int data)
{
    S_UsersManager* users = S_UsersManager::Get_Instance();
    if (users->Has_Current_User()) {
        User& user = users->Get_Current_User();
        // A rejected award is neither recorded nor logged. With no current user it is only logged.
        if (!AwardRecord::Apply(user, award, data, user.Get_CurrentStage(), user.Get_CurrentLevel()))
            return;
    }
    Log::Get().Printf("Airport: award %d earned (data %d)\n", award, data);
}

void Airport::Tell_Tutorial(std::string_view event)
{
    // %.*s with an explicit length, because a string_view need not end in a null.
    Log::Get().Printf("Airport: tutorial told %.*s\n", static_cast<int>(event.size()), event.data());
}

PlanesColorPalette& Airport::Get_Palette(int index)
{
    // Valid indices are 0 to Palette_Count - 1, which is 0 to 3.
    if (index < 0 || index >= Palette_Count)
        throw Nimbo::Exception("Palette out of range: " + std::to_string(index));
    return mPalettes[static_cast<size_t>(index)];
}

#pragma once

#include "engine/core/console/ConsoleVariable.h"
#include "engine/core/object/Object.h"
#include "engine/core/object/ObjectContainer.h"
#include "game/airport/AirportInterface.h"
#include "game/airport/Graph.h"
#include "game/airport/HazardSchedule.h"
#include "game/airport/LevelClock.h"
#include "game/airport/NeedHints.h"
#include "game/airport/PlanesColorPalette.h"
#include "game/airport/ScoreBars.h"
#include "game/hud/QueueFlags.h"
#include "game/shell/LevelStats.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class DepthLayer;
class Place;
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
    int Get_Score() const { return mScore; }
    void Set_Score(int score) { mScore = score; }
    ScoreBars& Get_Score_Bars() { return mScoreBars; }
    const ScoreBars& Get_Score_Bars() const { return mScoreBars; }
    LevelClock& Get_Clock() { return mClock; }
    HazardSchedule& Get_Hazards() { return mHazards; }
    const LevelClock& Get_Clock() const { return mClock; }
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
};

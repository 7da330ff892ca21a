#pragma once

#include "engine/core/math/Color.h"

#include <memory>
#include <string_view>
#include <vector>

class Airplane;
class Graph;
class LevelClock;
class Object;
class PlanesColorPalette;
class QueueFlags;
class ScoreBars;
class ZObject;
struct LevelStats;

// What the places and airplanes of a level ask of the airport they stand in:
// its routing graph, the score and the level's statistics, the selection,
// the need hints, the airplanes' colours and room for the objects they
// spawn. The airport of the running level registers itself for the time it
// exists; unit tests may register a small airport of their own.
class AirportInterface
{
public:
    // The airport of the running level; null when there is none.
    static AirportInterface* Get_Current();

    AirportInterface(const AirportInterface&) = delete;
    AirportInterface& operator=(const AirportInterface&) = delete;

    virtual Graph& Get_Graph() = 0;
    // Points earned (or, when negative, lost) by a service or a penalty.
    virtual void Add_Score(int points) = 0;
    // The counters of the level being played (arrivals, departures, ...).
    virtual LevelStats& Get_Level_Stats() = 0;
    // What the in-game strip shows: the score against the bars, and the time.
    virtual int Get_Score() const = 0;
    virtual const ScoreBars& Get_Score_Bars() const = 0;
    virtual const LevelClock& Get_Clock() const = 0;

    // A place refused `airplane` and was asked to say why; hint codes index
    // the table of NeedHints.h. Whether the hint is shown is the airport's call.
    virtual void Request_Need_Hint(Airplane& airplane, int hint_code) = 0;

    // The main palette, and its colour A for an airplane colour index (0..8).
    virtual const PlanesColorPalette& Get_Main_Palette() const = 0;
    virtual Color Get_Palette_Color(int colour) const = 0;

    // Console switches that decide what the places draw: the selection glow
    // ("Flashing") and the click-zone outlines ("Places::ShowClickZones").
    virtual bool Is_Flashing_On() const = 0;
    virtual bool Shows_Click_Zones() const = 0;

    // The airplanes of the level, in creation order.
    virtual const std::vector<Airplane*>& Get_Airplanes() const = 0;
    virtual Airplane* Get_Selected_Airplane() const = 0;
    // The airplane may no longer be selected (it is lost, or busy at a gate):
    // when it is the selected one, nothing is selected any more.
    virtual void Drop_Selection(Airplane& airplane) = 0;
    // The airplane has flown off the screen and is about to be deleted.
    virtual void Remove_Airplane(Airplane& airplane) = 0;
    // The numbered flags that mark the selected airplane's orders.
    virtual QueueFlags& Get_Queue_Flags() = 0;

    // Room for what places and airplanes spawn: effects and blockers go to
    // the objects drawn in order, things that stand on the ground to the
    // level layer drawn by depth.
    virtual void Add_Object(std::unique_ptr<Object> object) = 0;
    virtual void Add_To_Level_Layer(std::unique_ptr<ZObject> object) = 0;

    // The player earned an award (id, data).
    virtual void Earn_Award(int award, int data) = 0;
    // Something happened that a tutorial may be waiting for.
    virtual void Tell_Tutorial(std::string_view event) = 0;
    virtual bool Runs_Tutorial() const = 0;
    // The stage's fogs are space gas.
    virtual bool Has_Space_Gas() const = 0;
    // The stage lies on water: airplanes leave rings instead of tyre smoke.
    virtual bool Is_Water_Airport() const = 0;

protected:
    AirportInterface();
    virtual ~AirportInterface();
};

#pragma once

#include "engine/core/math/Box2.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/object/ZObject.h"
#include "game/actors/NeedFlags.h"

#include <initializer_list>
#include <string>
#include <vector>

class Airplane;
class Graph_Node;
class Surface;
class Transform;

// Anything on the airport ground an airplane can be sent to: runways, gates,
// the hangar, the gas station, the luggage belt, the wash, the painting spot
// and stop spots. The base keeps what they all share: the place's waypoint
// in the routing graph, its click zones, the glow that flashes in the colour
// of the airplane just sent here, the hover growth, the airplane being served
// and the ticket counter that keeps airplanes queued for the place in order.
//
// The airport decides when to ask (clicks, queue processing); airplanes call
// in when they arrive and while they wait; each kind of place decides what
// the answers are.
class Place : public ZObject
{
public:
    // What Get_Type answers; 2 belongs to no place.
    enum PlaceType
    {
        Runway_Place = 0,
        Gate_Place = 1,
        Stop_Spot_Place = 3,
        Gas_Station_Place = 4,
        Hangar_Place = 5,
        Wash_Place = 6,
        Luggage_Place = 7,
    };

    // The place icons "INDICATORS.THOUGHT_ICONS.0".."15": runways 1 to 5,
    // gates A to E, then the service places.
    static constexpr int Thought_Icon_Count = 16;

    // Base fields, then each place's own.
    void Serialize(Archive& archive) override;
    // The glow through `transform`, then the click zones.
    void Draw(const Transform& transform) override;
    using ZObject::Draw;
    // Glow and hover faders; every place calls this first.
    bool Update(float seconds) override;

    virtual int Get_Type() const = 0;
    // Back to free: the running service is forgotten.
    virtual void Free() = 0;
    // This kind of place is the airplane's next requirement and none of its
    // orders already goes to a place of this kind.
    virtual bool Is_Needed_By(Airplane& airplane) = 0;
    // The airplane has reached the place's waypoint. False releases it at once.
    virtual bool Start_Service(Airplane& airplane) = 0;
    // The airplane has been dispatched here: the place is held for it.
    virtual void Reserve(Airplane& airplane) = 0;
    virtual bool Is_Busy(Airplane& airplane) = 0;
    // Whether the airplane's needs allow this place now; on a refusal with
    // `show_hint`, the airport is asked for the hint of the first missing need.
    virtual bool Can_Accept(Airplane& airplane, bool show_hint) = 0;
    virtual Vector2f Get_Hover_Scale() const;
    virtual bool Is_Skippable(Airplane& airplane) = 0;
    // The glow drawn at a position instead of through a transform.
    virtual void Draw_Glow(const Vector2f& position);
    // Looks up the place's pictures and sounds; after construction and after
    // the place was read back from a save.
    virtual void Load_Resources() = 0;

    // The place flashes in the colour of the airplane just sent here.
    void Set_Glow(const Airplane& airplane);
    // Inside a click zone: x1 <= x < x2 and y1 <= y < y2.
    bool Contains_Point(const Vector2i& point) const;
    void Set_Hovered(bool hovered) { mHovered = hovered; }
    // A new order for this place: the ticket that ranks it among the others.
    int Take_Ticket() { return ++mOrderCounter; }

    Graph_Node* Get_Node() const { return mNode; }
    const Vector2f& Get_Position() const { return mPosition; }
    float Get_Orientation() const { return mOrientation; }
    Airplane* Get_Current_Airplane() const { return mCurrentAirplane; }
    int Get_Thought_Icon_Number() const { return mThoughtIconNumber; }
    float Get_Glow() const { return mGlow; }
    float Get_Hover_Amount() const { return mHoverAmount; }

protected:
    // For the object factory: a place about to be read back from a save.
    Place() = default;
    // Adds the place's waypoint to the airport's graph at `node_position`.
    Place(const Vector2f& node_position, int thought_icon_number, float orientation);

    // The shared part of Load_Resources: the glow silhouette and the
    // thought icon "INDICATORS.THOUGHT_ICONS.<number>".
    void Load_Base_Resources(const std::string& remark_id);

    void Add_Click_Zone(const Box2i& zone) { mClickZones.push_back(zone); }
    void Set_Position(const Vector2f& position) { mPosition = position; }
    void Set_Current_Airplane(Airplane* airplane) { mCurrentAirplane = airplane; }
    Surface* Get_Thought_Icon() const { return mThoughtIcon; }

    // Accepts when every need listed is done; otherwise refuses and, with
    // `show_hint`, asks for the hint of the first one missing.
    static bool Require_Needs(Airplane& airplane, std::initializer_list<Need> needs, bool show_hint);
    // Asks the airport for a need hint about the airplane.
    static void Request_Hint(Airplane& airplane, int hint_code);
    // Hands points to the level score.
    static void Add_Score(int points);

private:
    void Draw_Glow_With(const Transform& base);
    void Draw_Click_Zones() const;

    int mThoughtIconNumber = 0;
    float mGlow = 0.0f;
    // Saved with the place even before its first glow: never left unset.
    Color mGlowColor{1.0f, 1.0f, 1.0f, 1.0f};
    Surface* mRemark = nullptr;
    Surface* mThoughtIcon = nullptr;
    bool mHovered = false;
    float mHoverAmount = 0.0f;
    Graph_Node* mNode = nullptr;
    float mOrientation = 0.0f;
    std::vector<Box2i> mClickZones;
    Airplane* mCurrentAirplane = nullptr;
    Vector2f mPosition;
    int mOrderCounter = 0;
};

// What a finished service pays: patience (0..1) times the base points of the
// airplane's type times the multiplier, truncated and rounded down to a
// multiple of 5.
int Service_Points(float energy, int base_points, float multiplier = 1.0f);

#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/object/Object.h"

#include <vector>

// One waypoint of the routing graph the airplanes taxi along. Free waypoints
// come from the stage layout; every place adds waypoints of its own, marked
// as place nodes, which airplanes may enter only as their destination.
//
// The graph owns its waypoints; the neighbour list only refers to others of
// the same graph, in the order the edges were made.
class Graph_Node : public Object
{
public:
    Graph_Node() = default;
    Graph_Node(const Vector2f& position, bool place_node);

    const char* Get_Class_Name() const override;
    // Position, occupied flag, place-node flag, then the neighbours as object
    // references. The search scratch is not kept: it is only valid during a
    // search.
    void Serialize(Archive& archive) override;
    // Waypoints do not tick; the graph holds them outside any container.
    bool Update(float seconds) override;

    const Vector2f& Get_Position() const { return mPosition; }
    bool Is_Place_Node() const { return mPlaceNode; }
    // Set by the airplane that has chosen this waypoint as its next step,
    // cleared when it drives on.
    bool Is_Occupied() const { return mOccupied; }
    void Set_Occupied(bool occupied) { mOccupied = occupied; }
    const std::vector<Graph_Node*>& Get_Neighbours() const { return mNeighbours; }

private:
    friend class Graph;

    Vector2f mPosition;
    bool mOccupied = false;
    bool mPlaceNode = false;
    std::vector<Graph_Node*> mNeighbours;

    // Search scratch, owned by Graph::Find_Next_Step.
    Graph_Node* mParent = nullptr; // null: not reached yet
    float mCost = 0.0f;            // best way found from the search's start
    int mHeapIndex = -1;           // slot in the graph's open list, -1 when not in it
};

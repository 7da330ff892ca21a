#pragma once

#include "engine/core/math/Vector2.h"
#include "game/actors/Graph_Node.h"

#include <memory>
#include <vector>

class Archive;
class Screen;

// The airport's routing graph: waypoints joined by straight edges, along
// which airplanes taxi from place to place. The stage layout and the places
// add the waypoints, the airport then connects the free ones, and every
// airplane asks for its next step each time it reaches a waypoint.
//
// Main thread only: the search shares one open list, so it is not reentrant.
class Graph
{
public:
    struct Edge
    {
        Graph_Node* a;
        Graph_Node* b;
        float length;
    };

    // How close a waypoint may come to an edge before it blocks it.
    static constexpr float Waypoint_Clearance = 8.0f;

    Graph();
    ~Graph();
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    // A new waypoint at the end of the list; places pass true, the stage
    // layout's free waypoints false.
    Graph_Node* Add_Node(const Vector2f& position, bool place_node);
    // Joins a and b unless another waypoint lies on the segment, the pair is
    // joined already, or the segment crosses an edge. True when joined.
    bool Join(Graph_Node* a, Graph_Node* b);
    // Joins the free waypoints, shortest pairs first, so that long edges
    // which would cross short ones or pass through a waypoint are refused.
    // Run once when the layout is complete.
    void Connect_Free_Nodes();
    // The waypoint after `start` on the shortest way to `destination`, with
    // the way's length in `length`; null when there is no way (or start is
    // the destination). Occupied waypoints are avoided unless allowed, and
    // place waypoints are never passed through.
    Graph_Node* Find_Next_Step(Graph_Node* start, Graph_Node* destination, float& length, bool allow_occupied);
    // Deletes every waypoint and edge (between levels).
    void Clear();

    // The waypoints (owned, in creation order), then the edges as waypoint
    // references with their lengths.
    void Serialize(Archive& archive);
    // The debug view: edges, and a small cross per waypoint; place waypoints
    // and occupied ones stand out in their own colours.
    void Draw(Screen& screen) const;

    const std::vector<std::unique_ptr<Graph_Node>>& Get_Nodes() const { return mNodes; }
    const std::vector<Edge>& Get_Edges() const { return mEdges; }

private:
    bool Is_Blocked_By_Waypoint(const Graph_Node* a, const Graph_Node* b) const;
    bool Is_Blocked_By_Edge(const Graph_Node* a, const Graph_Node* b) const;
    void Add_Edge(Graph_Node* a, Graph_Node* b, float length);
    // The fields in archive order, both ways.
    void Transfer(Archive& archive);
    // After loading: every reference must name a waypoint of this graph.
    void Check_References() const;

    // The open list: a binary min-heap on cost, kept for the life of the
    // graph so that a warmed-up search allocates nothing.
    void Open_Push(Graph_Node* node);
    Graph_Node* Open_Pop();
    void Open_Sift_Up(int index);
    void Open_Sift_Down(int index);
    void Open_Place(Graph_Node* node, int index);

    std::vector<std::unique_ptr<Graph_Node>> mNodes;
    std::vector<Edge> mEdges;
    std::vector<Graph_Node*> mOpen;
};

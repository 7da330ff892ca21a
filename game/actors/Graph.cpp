/*
 * Keeps the waypoint graph that airplanes move over and finds routes through it. Nodes are owned
 * by mNodes; edges are kept both in mEdges and in each node's neighbour list. Connect_Free_Nodes
 * links non-place waypoints nearest first, and Join refuses links that pass too close to another
 * waypoint or cross an existing edge. Find_Next_Step runs a cheapest-cost search over an indexed
 * binary heap, mOpen, in which each node records its own slot; mParent, mCost and mHeapIndex on
 * the nodes are scratch state for this, reset at the start of every search. Serialize stores or
 * restores nodes and edges, and after loading checks that every pointer refers to one of the
 * graph's own nodes.
 */
#include "game/actors/Graph.h"

#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/archive/ArchiveErrors.h"
#include "engine/core/math/Color.h"
#include "engine/graphics/screen/Screen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace {

// A point counts as on one side of a line only beyond this margin, so that
// edges meeting end to end, or touching a line, do not count as crossing.
constexpr float Side_Tolerance = 0.1f;
// Waypoints level with an edge's ends (by this share of its length) do not
// block it: they are where the edge would continue.
constexpr float End_Margin = 0.02f;

// The unit normal of the direction `d`.
Vector2f Unit_Normal(const Vector2f& d)
{
    Vector2f normal = d.Tangent();
    normal.Normalize();
    return normal;
}

// Whether the points at signed distances s1 and s2 from a line lie clearly
// on opposite sides of it.
bool Opposite_Sides(float s1, float s2)
{
    // Example: s1 = 0.05, s2 = 5 gives both_above, so the points are not on opposite sides; s1 =
    // -1, s2 = 1 fails both tests, so they are.
    const bool both_above = s1 > -Side_Tolerance && s2 > -Side_Tolerance;
    const bool both_below = s1 < Side_Tolerance && s2 < Side_Tolerance;
    return !both_above && !both_below;
}

// Where vertical distance counts double: the apron is seen at a slant, so
// waypoints above each other are farther apart than they look.
float Sorting_Distance(const Graph_Node& a, const Graph_Node& b)
{
    // Example: d = (3, 2) gives sqrt(9 + 16) = 5 here, while Distance gives sqrt(13), about 3.6.
    // The result only orders the candidate pairs; edge lengths use Distance.
    const Vector2f d = b.Get_Position() - a.Get_Position();
    return std::sqrt(d.x * d.x + (2.0f * d.y) * (2.0f * d.y));
}

float Distance(const Graph_Node& a, const Graph_Node& b)
{
    return (b.Get_Position() - a.Get_Position()).Length();
}

void Draw_Cross(Screen& screen, const Vector2f& at, const Color& color)
{
    constexpr float arm = 3.0f;
    // Two diagonals, each 6 units long, centred on `at`.
    screen.Draw_Line(at.x - arm, at.y - arm, at.x + arm, at.y + arm, color, false);
    screen.Draw_Line(at.x - arm, at.y + arm, at.x + arm, at.y - arm, color, false);
}

} // namespace

Graph::Graph() = default;
Graph::~Graph() = default;

Graph_Node* Graph::Add_Node(const Vector2f& position, bool place_node)
{
    // Each node lives in its own unique_ptr, so the returned pointer stays valid as mNodes grows,
    // until Clear or the graph's destruction.
    mNodes.push_back(std::make_unique<Graph_Node>(position, place_node));
    return mNodes.back().get();
}

bool Graph::Join(Graph_Node* a, Graph_Node* b)
{
    // Join returns false for a null end, for a self-link, for a blocked link, and for a pair that
    // is already joined, which Is_Blocked_By_Edge reports.
    if (!a || !b || a == b)
        return false;
    if (Is_Blocked_By_Waypoint(a, b) || Is_Blocked_By_Edge(a, b))
        return false;
    Add_Edge(a, b, Distance(*a, *b));
    return true;
}

bool Graph::Is_Blocked_By_Waypoint(const Graph_Node* a, const Graph_Node* b) const
{
    const Vector2f d = b->Get_Position() - a->Get_Position();
    const float square_length = d.Square_Length();
    if (square_length < Math::SMALL)
        return false; // nothing can lie strictly between two coincident ends
    const Vector2f normal = Unit_Normal(d);
    for (const auto& node : mNodes) {
        const Graph_Node* p = node.get();
        if (p == a || p == b)
            continue;
        const Vector2f ap = p->Get_Position() - a->Get_Position();
        const float distance = std::fabs(ap.Dot(normal));
        // `t` is the projection of p along the segment, from 0 at a to 1 at b. Example: a = (0,
        // 0), b = (100, 0); p = (1, 0) gives t = 0.01, inside End_Margin, so it does not block,
        // while p = (50, y) blocks when |y| < Waypoint_Clearance.
        const float t = ap.Dot(d) / square_length;
        if (distance < Waypoint_Clearance && t > End_Margin && t < 1.0f - End_Margin)
            return true;
    }
    return false;
}

bool Graph::Is_Blocked_By_Edge(const Graph_Node* a, const Graph_Node* b) const
{
    const Vector2f pa = a->Get_Position();
    const Vector2f normal = Unit_Normal(b->Get_Position() - pa);
    for (const Edge& edge : mEdges) {
        const bool shares_a = edge.a == a || edge.b == a;
        const bool shares_b = edge.a == b || edge.b == b;
        if (shares_a && shares_b)
            return true; // joined already
        if (shares_a || shares_b)
            continue; // edges meeting at a waypoint never block each other
        const Vector2f pc = edge.a->Get_Position();
        const Vector2f pe = edge.b->Get_Position();
        // Two-sided segment test: the edge's ends must lie clearly on opposite sides of line a-b,
        // and a and b clearly on opposite sides of the edge's line. Within Side_Tolerance a touch
        // does not count, and neither does a collinear overlap.
        if (!Opposite_Sides((pc - pa).Dot(normal), (pe - pa).Dot(normal)))
            continue;
        const Vector2f edge_normal = Unit_Normal(pe - pc);
        if (Opposite_Sides((pa - pc).Dot(edge_normal), (b->Get_Position() - pc).Dot(edge_normal)))
            return true;
    }
    return false;
}

void Graph::Add_Edge(Graph_Node* a, Graph_Node* b, float length)
{
    // mEdges and both neighbour lists are updated together, so the search sees the link from
    // either end.
    mEdges.push_back({a, b, length});
    a->mNeighbours.push_back(b);
    b->mNeighbours.push_back(a);
}

void Graph::Connect_Free_Nodes()
{
    struct Pair
    {
        Graph_Node* a;
        Graph_Node* b;
        float distance;
    };
    std::vector<Pair> pairs;
    // Only pairs of non-place waypoints are considered, so place waypoints have to be linked
    // through Join. n free waypoints give n(n-1)/2 pairs.
    for (size_t i = 0; i < mNodes.size(); ++i) {
        if (mNodes[i]->Is_Place_Node())
            continue;
        for (size_t j = i + 1; j < mNodes.size(); ++j) {
            if (!mNodes[j]->Is_Place_Node())
                pairs.push_back({mNodes[i].get(), mNodes[j].get(), Sorting_Distance(*mNodes[i], *mNodes[j])});
        }
    }
    // Stable, so that equally distant pairs are tried in list order and the
    // same layout always gives the same graph.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const Pair& x, const Pair& y) { return x.distance < y.distance; });
    // Shorter links are made first, so a longer link that would cross them is refused later.
    for (const Pair& pair : pairs)
        Join(pair.a, pair.b);
}

Graph_Node* Graph::Find_Next_Step(Graph_Node* start, Graph_Node* destination, float& length, bool allow_occupied)
{
    // The reset comes before the argument checks, so even a refused call leaves no parent links
    // behind. mCost is not cleared, because a null mParent already marks a node as not yet
    // reached.
    for (const auto& node : mNodes) {
        node->mParent = nullptr;
        node->mHeapIndex = -1;
    }
    mOpen.clear();
    if (!start || !destination || start == destination)
        return nullptr;
    // The start is not given a parent, which is why the loop below has to exclude it by name.
    start->mCost = 0.0f;
    Open_Push(start);

    bool found = false;
    while (!mOpen.empty()) {
        Graph_Node* current = Open_Pop();
        if (current == destination) {
            found = true;
            break;
        }
        for (Graph_Node* neighbour : current->mNeighbours) {
            // The start is the root of the search: it has no parent of its
            // own, and must not be given one on the way back.
            if (neighbour == current->mParent || neighbour == start)
                continue;
            // This test comes before the destination test, so an occupied destination is
            // unreachable too unless allow_occupied is set.
            if (neighbour->mOccupied && !allow_occupied)
                continue;
            if (neighbour->mPlaceNode && neighbour != destination)
                continue; // airplanes never drive through a place
            const float cost = current->mCost + Distance(*current, *neighbour);
            // A node with a parent has been reached before. It is re-queued only if the new route
            // is cheaper; if it has already been popped (mHeapIndex -1), it is pushed again.
            if (neighbour->mParent) {
                if (cost < neighbour->mCost) {
                    neighbour->mParent = current;
                    neighbour->mCost = cost;
                    if (neighbour->mHeapIndex >= 0)
                        Open_Sift_Up(neighbour->mHeapIndex);
                    else
                        Open_Push(neighbour);
                }
            } else {
                neighbour->mParent = current;
                neighbour->mCost = cost;
                Open_Push(neighbour);
            }
        }
    }
    if (!found)
        return nullptr;

    length = destination->mCost;
    Graph_Node* step = destination;
    // Walks back to the node whose parent is the start. Example: start→X→destination returns X; if
    // destination is a direct neighbour of start, it returns destination itself.
    while (step->mParent != start)
        step = step->mParent;
    return step;
}

void Graph::Clear()
{
    // mOpen and mEdges hold raw pointers into mNodes, so they are cleared together with it.
    mOpen.clear();
    mEdges.clear();
    mNodes.clear();
}

void Graph::Open_Push(Graph_Node* node)
{
    mOpen.push_back(node);
    node->mHeapIndex = static_cast<int>(mOpen.size()) - 1;
    Open_Sift_Up(node->mHeapIndex);
}

Graph_Node* Graph::Open_Pop()
{
    // Precondition: mOpen is not empty. The last entry fills the root and sinks. The popped node's
    // index -1 marks it as no longer in the heap.
    Graph_Node* top = mOpen.front();
    top->mHeapIndex = -1;
    Graph_Node* last = mOpen.back();
    mOpen.pop_back();
    if (!mOpen.empty()) {
        Open_Place(last, 0);
        Open_Sift_Down(0);
    }
    return top;
}

void Graph::Open_Sift_Up(int index)
{
    Graph_Node* node = mOpen[static_cast<size_t>(index)];
    while (index > 0) {
        const int parent = (index - 1) / 2;
        Graph_Node* above = mOpen[static_cast<size_t>(parent)];
        // A strict comparison, so a node with an equal cost stays below its parent. Parents shift
        // down into the gap and the node is placed once at the end.
        if (!(node->mCost < above->mCost))
            break;
        Open_Place(above, index);
        index = parent;
    }
    Open_Place(node, index);
}

void Graph::Open_Sift_Down(int index)
{
    const int count = static_cast<int>(mOpen.size());
    Graph_Node* node = mOpen[static_cast<size_t>(index)];
    for (;;) {
        int child = 2 * index + 1;
        if (child >= count)
            break;
        // The cheaper child is chosen; on equal cost the left one is kept.
        if (child + 1 < count && mOpen[static_cast<size_t>(child + 1)]->mCost < mOpen[static_cast<size_t>(child)]->mCost)
            ++child;
        Graph_Node* below = mOpen[static_cast<size_t>(child)];
        if (!(below->mCost < node->mCost))
            break;
        Open_Place(below, index);
        index = child;
    }
    Open_Place(node, index);
}

void Graph::Open_Place(Graph_Node* node, int index)
{
    mOpen[static_cast<size_t>(index)] = node;
    node->mHeapIndex = index;
}

void Graph::Serialize(Archive& archive)
{
    if (archive.Is_Storing()) {
        Transfer(archive);
        return;
    }
    // Loading appends to the containers, so they must start empty.
    Clear();
    try {
        Transfer(archive);
        Check_References();
    } catch (...) {
        // What was read may refer to waypoints the failed archive deletes.
        Clear();
        throw;
    }
}

void Graph::Transfer(Archive& archive)
{
    int32_t node_count = static_cast<int32_t>(mNodes.size());
    // On storing, the count comes from the containers; on loading, the value read replaces it.
    archive.Serialize_Count(node_count);
    if (archive.Is_Storing()) {
        for (auto& node : mNodes)
            (archive & node);
    } else {
        for (int32_t i = 0; i < node_count; ++i) {
            std::unique_ptr<Graph_Node> node;
            (archive & node);
            if (!node)
                ArchiveErrors::Fail(ArchiveErrors::Unknown_Object, "Graph::Serialize -> Waypoint %d missing", i);
            mNodes.push_back(std::move(node));
        }
    }

    int32_t edge_count = static_cast<int32_t>(mEdges.size());
    archive.Serialize_Count(edge_count);
    if (archive.Is_Storing()) {
        for (Edge& edge : mEdges)
            (archive & edge.a & edge.b & edge.length);
    } else {
        for (int32_t i = 0; i < edge_count; ++i) {
            Edge edge{nullptr, nullptr, 0.0f};
            (archive & edge.a & edge.b & edge.length);
            // Lengths must be non-negative and finite, because the search adds them as costs.
            ArchiveChecks::Check_Range(edge.length, 0.0f, std::numeric_limits<float>::max(), "Graph", "edge length");
            mEdges.push_back(edge);
        }
    }
}

void Graph::Check_References() const
{
    // Check_References collects the addresses of the graph's own nodes; membership in this set is
    // the test for every pointer read.
    std::unordered_set<const Graph_Node*> own;
    for (const auto& node : mNodes)
        own.insert(node.get());
    // A reference to anything else would outlive the archive that made it.
    for (const auto& node : mNodes) {
        for (const Graph_Node* neighbour : node->mNeighbours) {
            if (!own.contains(neighbour))
                ArchiveErrors::Fail(ArchiveErrors::Unknown_Object,
                                    "Graph::Serialize -> A neighbour is not a waypoint of the graph");
        }
    }
    for (const Edge& edge : mEdges) {
        if (!own.contains(edge.a) || !own.contains(edge.b))
            ArchiveErrors::Fail(ArchiveErrors::Unknown_Object,
                                "Graph::Serialize -> An edge end is not a waypoint of the graph");
    }
}

void Graph::Draw(Screen& screen) const
{
    const Color edge_color(0.3f, 0.7f, 1.0f, 1.0f);
    const Color free_color(1.0f, 1.0f, 1.0f, 1.0f);
    const Color place_color(1.0f, 0.8f, 0.0f, 1.0f);
    const Color occupied_color(1.0f, 0.2f, 0.2f, 1.0f);
    for (const Edge& edge : mEdges) {
        const Vector2f& a = edge.a->Get_Position();
        const Vector2f& b = edge.b->Get_Position();
        screen.Draw_Line(a.x, a.y, b.x, b.y, edge_color, false);
    }
    for (const auto& node : mNodes) {
        // An occupied waypoint shows as occupied even when it is a place waypoint.
        const Color& color = node->Is_Occupied() ? occupied_color : node->Is_Place_Node() ? place_color : free_color;
        Draw_Cross(screen, node->Get_Position(), color);
    }
}

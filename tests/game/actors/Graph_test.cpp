#include "engine/core/Exception.h"
#include "engine/core/archive/ArchiveReader.h"
#include "engine/core/archive/ArchiveWriter.h"
#include "engine/core/file/FileFILE.h"
#include "engine/core/file/FileMem.h"
#include "game/actors/Graph.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

bool Has_Edge(const Graph& graph, const Graph_Node* a, const Graph_Node* b)
{
    return std::any_of(graph.Get_Edges().begin(), graph.Get_Edges().end(), [&](const Graph::Edge& edge) {
        return (edge.a == a && edge.b == b) || (edge.a == b && edge.b == a);
    });
}

// The bytes an archive writer leaves after `store`.
std::vector<uint8_t> Store(const std::function<void(Archive&)>& store)
{
    const std::string path = TestHome::Path() + "graph.bin";
    {
        FileFILE file(std::fopen(path.c_str(), "wb"));
        ArchiveWriter writer(file);
        store(writer);
    }
    std::ifstream stream(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

void Load(const std::vector<uint8_t>& bytes, const std::function<void(Archive&)>& load)
{
    FileMem file(bytes);
    ArchiveReader reader(file);
    load(reader);
}

// ---- Joining two waypoints ---------------------------------------------------

TEST(GraphJoin, WaypointsNearTheSegmentBlockItOnlyAwayFromItsEnds)
{
    struct Case
    {
        Vector2f third;
        bool blocks;
    };
    // The candidate runs from (0, 0) to (100, 0).
    const Case cases[] = {
        {{50, 7}, true},     // 7 units off the middle
        {{50, -7}, true},    // on the other side
        {{50, 9}, false},    // 9 units off
        {{3, 0}, true},      // on the line, 3 % along
        {{1, 0}, false},     // level with the first end (t below 0.02)
        {{99, 0}, false},    // level with the second end (t above 0.98)
        {{-20, 0}, false},   // on the line but beyond the end
        {{120, 3}, false},
    };
    for (const Case& c : cases) {
        Graph graph;
        Graph_Node* a = graph.Add_Node({0, 0}, false);
        Graph_Node* b = graph.Add_Node({100, 0}, false);
        graph.Add_Node(c.third, true); // place waypoints block edges too
        EXPECT_EQ(graph.Join(a, b), !c.blocks) << c.third.x << ", " << c.third.y;
        EXPECT_EQ(graph.Get_Edges().size(), c.blocks ? 0u : 1u);
    }
}

TEST(GraphJoin, SamePairIsRefusedInEitherOrderAndAWaypointNeverJoinsItself)
{
    Graph graph;
    Graph_Node* a = graph.Add_Node({0, 0}, false);
    Graph_Node* b = graph.Add_Node({40, 10}, false);
    EXPECT_TRUE(graph.Join(a, b));
    EXPECT_FALSE(graph.Join(a, b));
    EXPECT_FALSE(graph.Join(b, a));
    EXPECT_FALSE(graph.Join(a, a));
    EXPECT_FALSE(graph.Join(a, nullptr));
    ASSERT_EQ(graph.Get_Edges().size(), 1u);
    EXPECT_FLOAT_EQ(graph.Get_Edges()[0].length, std::sqrt(1700.0f));
    EXPECT_EQ(a->Get_Neighbours(), std::vector<Graph_Node*>{b});
    EXPECT_EQ(b->Get_Neighbours(), std::vector<Graph_Node*>{a});
}

TEST(GraphJoin, EdgesMeetingInAWaypointNeverBlockEachOther)
{
    // A hub with spokes in every direction, and a T whose foot ends on a
    // spoke's far waypoint.
    Graph graph;
    Graph_Node* hub = graph.Add_Node({0, 0}, false);
    std::vector<Graph_Node*> rim;
    for (Vector2f at : {Vector2f(60, 0), Vector2f(0, 60), Vector2f(-60, 0), Vector2f(0, -60), Vector2f(45, 45)})
        rim.push_back(graph.Add_Node(at, false));
    for (Graph_Node* end : rim)
        EXPECT_TRUE(graph.Join(hub, end));
    EXPECT_TRUE(graph.Join(rim[0], rim[4]));
    EXPECT_TRUE(graph.Join(rim[4], rim[1]));
    EXPECT_EQ(hub->Get_Neighbours(), rim); // in the order the edges were made
}

TEST(GraphJoin, CrossingEdgesAreRefusedTouchingOnesAreNot)
{
    Graph graph;
    Graph_Node* a = graph.Add_Node({0, 0}, false);
    Graph_Node* b = graph.Add_Node({100, 100}, false);
    Graph_Node* c = graph.Add_Node({0, 100}, false);
    Graph_Node* d = graph.Add_Node({100, 0}, false);
    ASSERT_TRUE(graph.Join(a, b));
    EXPECT_FALSE(graph.Join(c, d)); // the other diagonal
    EXPECT_TRUE(graph.Join(a, d));  // the square's sides meet the diagonal only at its ends
    EXPECT_TRUE(graph.Join(c, b));

    // A segment that stops short of a line crosses nothing, even when its
    // line would cut the other segment.
    Graph_Node* e = graph.Add_Node({200, 0}, false);
    Graph_Node* f = graph.Add_Node({300, 100}, false);
    Graph_Node* g = graph.Add_Node({250, 80}, false);
    Graph_Node* h = graph.Add_Node({350, 80}, false);
    ASSERT_TRUE(graph.Join(e, f));
    EXPECT_FALSE(graph.Join(g, h)); // (250..350, 80) crosses (200,0)-(300,100) at x 280
    Graph_Node* i = graph.Add_Node({300, 40}, false);
    Graph_Node* j = graph.Add_Node({380, 40}, false);
    EXPECT_TRUE(graph.Join(i, j)); // lies wholly right of the edge
}

// ---- Connecting the free waypoints -------------------------------------------

TEST(GraphConnect, ThreeWaypointsInALineGetTheTwoShortEdges)
{
    Graph graph;
    Graph_Node* left = graph.Add_Node({0, 0}, false);
    Graph_Node* right = graph.Add_Node({200, 0}, false);
    Graph_Node* middle = graph.Add_Node({100, 0}, false);
    graph.Connect_Free_Nodes();
    EXPECT_EQ(graph.Get_Edges().size(), 2u);
    EXPECT_TRUE(Has_Edge(graph, left, middle));
    EXPECT_TRUE(Has_Edge(graph, middle, right));
    EXPECT_FALSE(Has_Edge(graph, left, right));
}

TEST(GraphConnect, VerticalDistanceCountsDoubleAndPlaceWaypointsAreLeftAlone)
{
    // A diamond: the horizontal diagonal is 60 long, the vertical one 40,
    // but 80 by the sorting distance, so the horizontal one is made first
    // and the vertical one, crossing it, is refused.
    Graph graph;
    Graph_Node* west = graph.Add_Node({-30, 0}, false);
    Graph_Node* east = graph.Add_Node({30, 0}, false);
    Graph_Node* north = graph.Add_Node({0, -20}, false);
    Graph_Node* south = graph.Add_Node({0, 20}, false);
    Graph_Node* place = graph.Add_Node({0, 100}, true);
    graph.Connect_Free_Nodes();
    EXPECT_TRUE(Has_Edge(graph, west, east));
    EXPECT_FALSE(Has_Edge(graph, north, south));
    EXPECT_EQ(graph.Get_Edges().size(), 5u); // four sides and one diagonal
    EXPECT_TRUE(place->Get_Neighbours().empty());
}

// ---- Finding the next step -----------------------------------------------------

// A ring: start S, a short way through a place waypoint P or a free waypoint
// N, and a long way round through F1 and F2, to the destination D.
class GraphSearch : public testing::Test
{
protected:
    void SetUp() override
    {
        S = graph.Add_Node({0, 0}, false);
        N = graph.Add_Node({50, 10}, false);
        F1 = graph.Add_Node({0, 100}, false);
        F2 = graph.Add_Node({100, 100}, false);
        D = graph.Add_Node({100, 0}, false);
        for (auto [a, b] : {std::pair{S, N}, {N, D}, {S, F1}, {F1, F2}, {F2, D}})
            ASSERT_TRUE(graph.Join(a, b));
    }

    Graph graph;
    Graph_Node *S, *N, *F1, *F2, *D;
};

TEST_F(GraphSearch, ShortestWayGivesItsFirstStepAndLength)
{
    float length = -1;
    EXPECT_EQ(graph.Find_Next_Step(S, D, length, false), N);
    EXPECT_FLOAT_EQ(length, 2 * std::sqrt(2600.0f));
    EXPECT_EQ(graph.Find_Next_Step(D, S, length, false), N);
    EXPECT_EQ(graph.Find_Next_Step(S, N, length, false), N); // a neighbour is its own next step
    EXPECT_FLOAT_EQ(length, std::sqrt(2600.0f));
}

TEST_F(GraphSearch, OccupiedWaypointsAreAvoidedUnlessAllowed)
{
    float length = 0;
    N->Set_Occupied(true);
    EXPECT_EQ(graph.Find_Next_Step(S, D, length, false), F1);
    EXPECT_FLOAT_EQ(length, 300.0f);
    F1->Set_Occupied(true); // every neighbour of the start taken: the airplane waits
    length = -1;
    EXPECT_EQ(graph.Find_Next_Step(S, D, length, false), nullptr);
    EXPECT_EQ(length, -1) << "no way leaves the length alone";
    EXPECT_EQ(graph.Find_Next_Step(S, D, length, true), N);
    // The start itself may be occupied: it is where the airplane stands.
    N->Set_Occupied(false);
    S->Set_Occupied(true);
    EXPECT_EQ(graph.Find_Next_Step(S, D, length, false), N);
}

TEST_F(GraphSearch, PlaceWaypointsAreNeverPassedThroughOnlyEntered)
{
    Graph_Node* gate = graph.Add_Node({50, -10}, true);
    ASSERT_TRUE(graph.Join(S, gate));
    ASSERT_TRUE(graph.Join(gate, D)); // S-gate-D is as short as S-N-D
    N->Set_Occupied(true);
    float length = 0;
    EXPECT_EQ(graph.Find_Next_Step(S, D, length, false), F1) << "the long way, not through the gate";
    EXPECT_EQ(graph.Find_Next_Step(S, gate, length, false), gate) << "the gate itself may be entered";
    // Leaving a place from its own waypoint is fine.
    EXPECT_EQ(graph.Find_Next_Step(gate, D, length, false), D);
}

TEST_F(GraphSearch, NoWayToItselfOrToAnUnlinkedWaypoint)
{
    float length = -1;
    EXPECT_EQ(graph.Find_Next_Step(S, S, length, false), nullptr);
    Graph_Node* alone = graph.Add_Node({500, 500}, false);
    EXPECT_EQ(graph.Find_Next_Step(S, alone, length, false), nullptr);
    EXPECT_EQ(graph.Find_Next_Step(nullptr, D, length, false), nullptr);
    EXPECT_EQ(length, -1);
}

// The shortest length from `start` to `destination` by Bellman-Ford over the
// waypoints a search may use; infinity when there is none.
float Reference_Length(const Graph& graph, const Graph_Node* start, const Graph_Node* destination)
{
    const auto& nodes = graph.Get_Nodes();
    // The start, and otherwise free waypoints nobody holds; a place waypoint
    // only as the destination.
    auto usable = [&](const Graph_Node* node) {
        return node == start || (!node->Is_Occupied() && (!node->Is_Place_Node() || node == destination));
    };
    std::vector<double> best(nodes.size(), std::numeric_limits<double>::infinity());
    auto index = [&](const Graph_Node* node) {
        return static_cast<size_t>(std::find_if(nodes.begin(), nodes.end(), [&](const auto& n) { return n.get() == node; }) -
                                   nodes.begin());
    };
    best[index(start)] = 0;
    for (size_t round = 0; round < nodes.size(); ++round) {
        for (const Graph::Edge& edge : graph.Get_Edges()) {
            if (!usable(edge.a) || !usable(edge.b))
                continue;
            const size_t a = index(edge.a), b = index(edge.b);
            const double length = (edge.b->Get_Position() - edge.a->Get_Position()).Length();
            best[b] = std::min(best[b], best[a] + length);
            best[a] = std::min(best[a], best[b] + length);
        }
    }
    return static_cast<float>(best[index(destination)]);
}

// A jittered apron grid with place waypoints hung off its edge and a few
// waypoints occupied.
void Build_Apron(Graph& graph, std::mt19937& random, std::vector<Graph_Node*>& places)
{
    std::uniform_real_distribution<float> jitter(-12.0f, 12.0f);
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 8; ++column)
            graph.Add_Node({80.0f + column * 90.0f + jitter(random), 120.0f + row * 70.0f + jitter(random)}, false);
    graph.Connect_Free_Nodes();
    for (int column = 0; column < 8; column += 2) {
        Graph_Node* place = graph.Add_Node({80.0f + column * 90.0f, 60.0f}, true);
        graph.Join(place, graph.Get_Nodes()[static_cast<size_t>(column)].get());
        graph.Join(place, graph.Get_Nodes()[static_cast<size_t>(column + 1)].get());
        places.push_back(place);
    }
}

TEST(GraphSearchOnApron, EveryAnswerIsTheTrueShortestWay)
{
    std::mt19937 random(7);
    Graph graph;
    std::vector<Graph_Node*> places;
    Build_Apron(graph, random, places);
    const auto& nodes = graph.Get_Nodes();
    std::uniform_int_distribution<size_t> pick(0, nodes.size() - 1);

    int ways = 0, none = 0;
    for (int query = 0; query < 400; ++query) {
        for (const auto& node : nodes)
            node->Set_Occupied(random() % 5 == 0);
        Graph_Node* start = nodes[pick(random)].get();
        Graph_Node* destination = query % 2 ? places[static_cast<size_t>(query / 2) % places.size()] : nodes[pick(random)].get();
        float length = -1;
        Graph_Node* step = graph.Find_Next_Step(start, destination, length, false);
        const float expected = start == destination ? INFINITY : Reference_Length(graph, start, destination);
        if (std::isinf(expected)) {
            EXPECT_EQ(step, nullptr) << "query " << query;
            ++none;
            continue;
        }
        ASSERT_NE(step, nullptr) << "query " << query;
        ++ways;
        EXPECT_NEAR(length, expected, 1e-3f) << "query " << query;
        const auto& around = start->Get_Neighbours();
        EXPECT_NE(std::find(around.begin(), around.end(), step), around.end());
        // The step begins a shortest way: its own way on is the rest of it.
        const float first = (step->Get_Position() - start->Get_Position()).Length();
        const float rest = step == destination ? 0.0f : Reference_Length(graph, step, destination);
        EXPECT_NEAR(first + rest, expected, 1e-3f) << "query " << query;
    }
    EXPECT_GT(ways, 200);
    EXPECT_GT(none, 10);
}

// ---- Saving and loading --------------------------------------------------------

TEST(GraphArchive, ReadBackGivesTheSameWaypointsEdgesAndNextSteps)
{
    std::mt19937 random(3);
    Graph original;
    std::vector<Graph_Node*> places;
    Build_Apron(original, random, places);
    original.Get_Nodes()[9]->Set_Occupied(true);

    const auto bytes = Store([&](Archive& archive) { original.Serialize(archive); });
    Graph copy;
    copy.Add_Node({1, 1}, false); // replaced by what is read
    Load(bytes, [&](Archive& archive) { copy.Serialize(archive); });

    const auto& before = original.Get_Nodes();
    const auto& after = copy.Get_Nodes();
    ASSERT_EQ(after.size(), before.size());
    ASSERT_EQ(copy.Get_Edges().size(), original.Get_Edges().size());
    auto index_in = [](const Graph& graph, const Graph_Node* node) {
        const auto& nodes = graph.Get_Nodes();
        return std::find_if(nodes.begin(), nodes.end(), [&](const auto& n) { return n.get() == node; }) - nodes.begin();
    };
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i]->Get_Position(), before[i]->Get_Position());
        EXPECT_EQ(after[i]->Is_Occupied(), before[i]->Is_Occupied());
        EXPECT_EQ(after[i]->Is_Place_Node(), before[i]->Is_Place_Node());
        ASSERT_EQ(after[i]->Get_Neighbours().size(), before[i]->Get_Neighbours().size());
        for (size_t n = 0; n < before[i]->Get_Neighbours().size(); ++n)
            EXPECT_EQ(index_in(copy, after[i]->Get_Neighbours()[n]), index_in(original, before[i]->Get_Neighbours()[n]));
    }
    for (size_t e = 0; e < original.Get_Edges().size(); ++e) {
        EXPECT_EQ(index_in(copy, copy.Get_Edges()[e].a), index_in(original, original.Get_Edges()[e].a));
        EXPECT_EQ(index_in(copy, copy.Get_Edges()[e].b), index_in(original, original.Get_Edges()[e].b));
        EXPECT_EQ(copy.Get_Edges()[e].length, original.Get_Edges()[e].length);
    }
    for (size_t s = 0; s < before.size(); s += 3) {
        for (size_t d = 0; d < before.size(); ++d) {
            float length_before = -1, length_after = -1;
            const Graph_Node* step_before = original.Find_Next_Step(before[s].get(), before[d].get(), length_before, false);
            const Graph_Node* step_after = copy.Find_Next_Step(after[s].get(), after[d].get(), length_after, false);
            EXPECT_EQ(step_after ? index_in(copy, step_after) : -1, step_before ? index_in(original, step_before) : -1);
            EXPECT_EQ(length_after, length_before);
        }
    }
}

TEST(GraphArchive, AReferenceToAWaypointOutsideTheGraphIsRefusedAndLeavesItEmpty)
{
    // A stream listing one waypoint whose neighbour the graph does not own.
    Graph source;
    Graph_Node* listed = source.Add_Node({0, 0}, false);
    Graph_Node* stray = source.Add_Node({50, 0}, false);
    ASSERT_TRUE(source.Join(listed, stray));
    const auto bytes = Store([&](Archive& archive) {
        int32_t one = 1, none = 0;
        archive.Serialize_Count(one);
        (archive & listed);
        archive.Serialize_Count(none);
    });

    Graph graph;
    try {
        Load(bytes, [&](Archive& archive) { graph.Serialize(archive); });
        ADD_FAILURE() << "no error";
    } catch (const Nimbo::Exception& error) {
        EXPECT_STREQ(error.what(), "Unknown serializable polymorphic");
    }
    EXPECT_TRUE(graph.Get_Nodes().empty());
    EXPECT_TRUE(graph.Get_Edges().empty());
}

TEST(GraphArchive, ClearEmptiesTheGraph)
{
    Graph graph;
    graph.Join(graph.Add_Node({0, 0}, false), graph.Add_Node({10, 0}, false));
    graph.Clear();
    EXPECT_TRUE(graph.Get_Nodes().empty());
    EXPECT_TRUE(graph.Get_Edges().empty());
}

} // namespace

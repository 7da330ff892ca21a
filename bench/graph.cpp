// How long the routing searches of one frame take on an apron-sized graph:
// 60 free waypoints on a jittered grid joined by the real connect step, 8
// place waypoints linked in, and 20 airplanes each asking for its next step
// to a place every frame while they hold the waypoints they stand on.
//
// Prints the median microseconds per frame as the last line,
// "us_per_frame=<value>", and checks that a warmed-up search allocates
// nothing.

#include "game/actors/Graph.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

namespace {

std::atomic<long> allocations{0};

} // namespace

// Every allocation of the program goes through these, so the searches can be
// checked to allocate nothing once warmed up. All the plain forms are
// replaced together, so that every block is freed by the allocator that made it.
void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept
{
    return operator new(size, nothrow);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

namespace {

constexpr int Columns = 10;
constexpr int Rows = 6;
constexpr int Places = 8;
constexpr int Airplanes = 20;
constexpr int Warm_Up_Frames = 200;
constexpr int Frames = 20000;

struct Airplane
{
    Graph_Node* at;
    Graph_Node* destination;
};

// Joins `place` to the two nearest free waypoints it can reach.
void Link_Place(Graph& graph, Graph_Node* place)
{
    std::vector<Graph_Node*> free;
    for (const auto& node : graph.Get_Nodes())
        if (!node->Is_Place_Node())
            free.push_back(node.get());
    std::sort(free.begin(), free.end(), [&](const Graph_Node* a, const Graph_Node* b) {
        return (a->Get_Position() - place->Get_Position()).Square_Length() <
               (b->Get_Position() - place->Get_Position()).Square_Length();
    });
    int joined = 0;
    for (Graph_Node* node : free)
        if (joined < 2 && graph.Join(place, node))
            ++joined;
}

void Build_Apron(Graph& graph, std::mt19937& random, std::vector<Graph_Node*>& places)
{
    std::uniform_real_distribution<float> jitter(-15.0f, 15.0f);
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            graph.Add_Node({60.0f + column * 75.0f + jitter(random), 150.0f + row * 65.0f + jitter(random)}, false);
    graph.Connect_Free_Nodes();
    // Gates above the apron, service places below it.
    for (int i = 0; i < Places; ++i) {
        const bool gate = i < Places / 2;
        const float x = 100.0f + (i % (Places / 2)) * 180.0f;
        Graph_Node* place = graph.Add_Node({x, gate ? 100.0f : 530.0f}, true);
        Link_Place(graph, place);
        places.push_back(place);
    }
}

Graph_Node* Random_Free_Waypoint(const Graph& graph, std::mt19937& random)
{
    std::uniform_int_distribution<int> pick(0, Columns * Rows - 1);
    for (;;) {
        Graph_Node* node = graph.Get_Nodes()[static_cast<size_t>(pick(random))].get();
        if (!node->Is_Occupied())
            return node;
    }
}

// One frame: every airplane asks for its next step and drives there at once,
// taking the new waypoint and leaving the old one; one that has arrived
// starts again from a free waypoint towards another place.
long Run_Frame(Graph& graph, std::vector<Airplane>& airplanes, const std::vector<Graph_Node*>& places,
               std::mt19937& random, double& microseconds, long& ways)
{
    std::uniform_int_distribution<size_t> pick_place(0, places.size() - 1);
    std::vector<Graph_Node*> steps(airplanes.size(), nullptr);

    const long allocations_before = allocations.load();
    const auto begin = std::chrono::steady_clock::now();
    for (size_t i = 0; i < airplanes.size(); ++i) {
        float length = 0.0f;
        steps[i] = graph.Find_Next_Step(airplanes[i].at, airplanes[i].destination, length, false);
    }
    const auto end = std::chrono::steady_clock::now();
    const long allocated = allocations.load() - allocations_before;
    microseconds = std::chrono::duration<double, std::micro>(end - begin).count();

    for (size_t i = 0; i < airplanes.size(); ++i) {
        Airplane& airplane = airplanes[i];
        if (!steps[i])
            continue; // waits for the way to clear
        ++ways;
        airplane.at->Set_Occupied(false);
        airplane.at = steps[i];
        airplane.at->Set_Occupied(true);
        if (airplane.at == airplane.destination) {
            airplane.at->Set_Occupied(false);
            airplane.at = Random_Free_Waypoint(graph, random);
            airplane.at->Set_Occupied(true);
            airplane.destination = places[pick_place(random)];
        }
    }
    return allocated;
}

} // namespace

int main()
{
    std::mt19937 random(2024);
    Graph graph;
    std::vector<Graph_Node*> places;
    Build_Apron(graph, random, places);

    std::vector<Airplane> airplanes;
    std::uniform_int_distribution<size_t> pick_place(0, places.size() - 1);
    for (int i = 0; i < Airplanes; ++i) {
        Graph_Node* at = Random_Free_Waypoint(graph, random);
        at->Set_Occupied(true);
        airplanes.push_back({at, places[pick_place(random)]});
    }

    double microseconds = 0.0;
    long ways = 0;
    for (int frame = 0; frame < Warm_Up_Frames; ++frame)
        Run_Frame(graph, airplanes, places, random, microseconds, ways);
    ways = 0;

    std::vector<double> times;
    times.reserve(Frames);
    long allocated = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        allocated += Run_Frame(graph, airplanes, places, random, microseconds, ways);
        times.push_back(microseconds);
    }
    std::sort(times.begin(), times.end());

    std::printf("waypoints=%zu edges=%zu airplanes=%d frames=%d\n", graph.Get_Nodes().size(),
                graph.Get_Edges().size(), Airplanes, Frames);
    std::printf("searches_with_a_way=%.1f%% us_per_frame_p90=%.2f us_per_frame_max=%.2f allocations_in_searches=%ld\n",
                100.0 * static_cast<double>(ways) / (static_cast<double>(Frames) * Airplanes),
                times[times.size() * 9 / 10], times.back(), allocated);
    std::printf("us_per_frame=%.2f\n", times[times.size() / 2]);
    return allocated == 0 ? 0 : 1;
}

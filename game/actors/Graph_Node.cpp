#include "game/actors/Graph_Node.h"

#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/archive/ArchiveMath.h"
#include "engine/core/object/ClassRegistry.h"

namespace {

const ClassRegistration registration("Graph_Node", &Create_Default<Graph_Node>);

} // namespace

Graph_Node::Graph_Node(const Vector2f& position, bool place_node) : mPosition(position), mPlaceNode(place_node)
{
}

const char* Graph_Node::Get_Class_Name() const
{
    return "Graph_Node";
}

void Graph_Node::Serialize(Archive& archive)
{
    Object::Serialize(archive);
    (archive & mPosition & mOccupied & mPlaceNode);
    // Airplanes drive to it and the search measures the way by it.
    if (archive.Is_Loading())
        ArchiveChecks::Check_Finite_Points("Graph_Node", {{"position", mPosition}});
    int32_t count = static_cast<int32_t>(mNeighbours.size());
    archive.Serialize_Count(count);
    if (archive.Is_Storing()) {
        for (Graph_Node*& neighbour : mNeighbours)
            (archive & neighbour);
    } else {
        // Grown one by one: a damaged count must not reserve memory up front.
        mNeighbours.clear();
        for (int32_t i = 0; i < count; ++i) {
            Graph_Node* neighbour = nullptr;
            (archive & neighbour);
            mNeighbours.push_back(neighbour);
        }
    }
    mParent = nullptr;
    mCost = 0.0f;
    mHeapIndex = -1;
}

bool Graph_Node::Update(float)
{
    return true;
}

/*
 * Registers DepthLayer under its class name so an archive can create it while loading, and owns
 * the layer's objects. Serialize stores the count and then each object, and rebuilds the list on
 * load. Update runs every object, then compacts the vector in place. Each draw rebuilds a list of
 * raw pointers, sorted by depth.
 */
#include "game/airport/DepthLayer.h"

#include "engine/core/archive/Archive.h"
#include "engine/core/object/ClassRegistry.h"

#include <algorithm>

namespace {
const ClassRegistration registration("DepthLayer", &Create_Default<DepthLayer>);
}

const char* DepthLayer::Get_Class_Name() const
{
    return "DepthLayer";
}

void DepthLayer::Serialize(Archive& archive)
{
    Object::Serialize(archive);
    int32_t count = static_cast<int32_t>(mObjects.size());
    archive.Serialize_Count(count);
    // Loading discards the old list and skips any null object it reads, so the layer may end up
    // holding fewer objects than the stored count.
    if (archive.Is_Loading()) {
        mObjects.clear();
        for (int32_t i = 0; i < count; ++i) {
            std::unique_ptr<ZObject> object;
            (archive & object);
            if (object)
                mObjects.push_back(std::move(object));
        }
        return;
    }
    for (std::unique_ptr<ZObject>& object : mObjects)
        (archive & object);
}

bool DepthLayer::Update(float seconds)
{
    // Objects added while the layer is updated wait for the next frame.
    const std::size_t count = mObjects.size();
    std::vector<bool> keep(count);
    for (std::size_t i = 0; i < count; ++i)
        keep[i] = mObjects[i]->Update(seconds);
    std::size_t kept = 0;
    // Compacts in place. For example, with count 3, keep {true, false, true} and one object added
    // during the update, indices 0, 2 and 3 move to 0, 1 and 2, and the size becomes 3. An object
    // at an index past count was added during the loop and stays without being updated.
    for (std::size_t i = 0; i < mObjects.size(); ++i) {
        if (i < count && !keep[i])
            continue;
        if (kept != i)
            mObjects[kept] = std::move(mObjects[i]);
        ++kept;
    }
    mObjects.resize(kept);
    return true;
}

void DepthLayer::Sort_For_Drawing()
{
    mDrawOrder.clear();
    for (const std::unique_ptr<ZObject>& object : mObjects)
        mDrawOrder.push_back(object.get());
    // The sort is rebuilt on every draw, so depth changes show at once; the stable sort keeps
    // objects of equal depth in the order they were added.
    std::stable_sort(mDrawOrder.begin(), mDrawOrder.end(),
                     [](const ZObject* a, const ZObject* b) { return a->Get_Z() < b->Get_Z(); });
}

void DepthLayer::Draw()
{
    Sort_For_Drawing();
    for (ZObject* object : mDrawOrder)
        object->Draw();
}

void DepthLayer::Draw(const Transform& transform)
{
    Sort_For_Drawing();
    for (ZObject* object : mDrawOrder)
        object->Draw(transform);
}

void DepthLayer::Add(std::unique_ptr<ZObject> object)
{
    mObjects.push_back(std::move(object));
}

void DepthLayer::Clear()
{
    mObjects.clear();
    mDrawOrder.clear();
}

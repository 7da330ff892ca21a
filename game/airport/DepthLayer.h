#pragma once

#include "engine/core/object/Object.h"
#include "engine/core/object/ZObject.h"

#include <memory>
#include <vector>

// The airport's level layer: everything that stands on the ground (places,
// airplanes, scenery with a depth, flags), drawn back to front by depth so
// that what is lower on the screen covers what is behind it. Objects of equal
// depth keep the order they were added in.
class DepthLayer : public Object
{
public:
    const char* Get_Class_Name() const override;
    // The count, then each object.
    void Serialize(Archive& archive) override;
    // Updates every object; the ones that answer false are deleted once the
    // whole layer has been updated, so none disappears under another's feet.
    bool Update(float seconds) override;
    void Draw() override;
    void Draw(const Transform& transform) override;

    void Add(std::unique_ptr<ZObject> object);
    void Clear();
    std::size_t Get_Count() const { return mObjects.size(); }
    const std::vector<std::unique_ptr<ZObject>>& Get_Objects() const { return mObjects; }

private:
    void Sort_For_Drawing();

    std::vector<std::unique_ptr<ZObject>> mObjects;
    // Reused every frame: the objects in drawing order.
    std::vector<ZObject*> mDrawOrder;
};

#pragma once

#include "engine/core/object/NodePool.h"
#include "engine/core/object/Object.h"

#include <cstddef>
#include <list>
#include <memory>

// An ordered list of objects that it owns. The first element is updated and
// drawn first, so later elements appear on top. An element is deleted when
// its Update returns false, when the container is cleared and with the
// container.
class ObjectContainer : public Object
{
    using List = std::list<std::unique_ptr<Object>, PoolAllocator<std::unique_ptr<Object>>>;

public:
    ObjectContainer() = default;
    ObjectContainer(const ObjectContainer&) = delete;
    ObjectContainer& operator=(const ObjectContainer&) = delete;
    ~ObjectContainer() override;

    const char* Get_Class_Name() const override;
    // The count, then each element as an object pointer. Loading deletes
    // the current elements first and appends the loaded ones at the back.
    void Serialize(Archive& archive) override;
    void Draw(const Transform& transform) override;
    void Draw() override;
    // Elements added behind the one being updated are updated in the same
    // walk. Always keeps the container itself.
    bool Update(float seconds) override;
    // Fails with the exception of the first element that cannot be cloned.
    std::unique_ptr<Object> Clone() const override;

    void Clear();
    void Push_Front(std::unique_ptr<Object> object);
    void Push_Back(std::unique_ptr<Object> object);
    // Puts `object` right after the element `existing`. Throws when
    // `existing` is not in this container, which leaves it unchanged.
    void Insert_After(const Object* existing, std::unique_ptr<Object> object);

    std::size_t Get_Count() const { return mElements.size(); }
    List::const_iterator begin() const { return mElements.begin(); }
    List::const_iterator end() const { return mElements.end(); }

private:
    List mElements;
};

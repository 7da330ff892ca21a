/*
 * Implements the owning object list. Each operation walks the elements front to back and forwards
 * to the element's own Draw, Update, Clone or Serialize. Update deletes an element as soon as it
 * returns false, and Clear and the destructor delete the rest front to back. The class registers a
 * default factory under its class name.
 */
#include "engine/core/object/ObjectContainer.h"

#include "engine/core/Exception.h"
#include "engine/core/archive/Archive.h"
#include "engine/core/object/ClassRegistry.h"

#include <algorithm>

namespace {

constexpr const char* Class_Name = "ObjectContainer";

const ClassRegistration registration(Class_Name, &Create_Default<ObjectContainer>);

} // namespace

ObjectContainer::~ObjectContainer()
{
    Clear();
}

const char* ObjectContainer::Get_Class_Name() const
{
    return Class_Name;
}

void ObjectContainer::Serialize(Archive& archive)
{
    Object::Serialize(archive);
    // Clearing first makes the size zero, so when loading, count starts at 0 and holds only what
    // Serialize_Count reads in.
    if (archive.Is_Loading())
        Clear();
    auto count = static_cast<int32_t>(mElements.size());
    archive.Serialize_Count(count);
    if (archive.Is_Storing()) {
        for (auto& element : mElements)
            archive & element;
        return;
    }
    // Null elements read from the archive are skipped, so after loading the container may hold
    // fewer than count elements.
    for (int32_t i = 0; i < count; ++i) {
        std::unique_ptr<Object> element;
        archive & element;
        // Only a damaged file holds a null element; the container never
        // does, as the next Update would call through it.
        if (element)
            Push_Back(std::move(element));
    }
}

void ObjectContainer::Draw(const Transform& transform)
{
    for (const auto& element : mElements)
        element->Draw(transform);
}

void ObjectContainer::Draw()
{
    for (const auto& element : mElements)
        element->Draw();
}

bool ObjectContainer::Update(float seconds)
{
    // erase returns the iterator after the removed element. With A, B, C where B returns false, B
    // is deleted and C is updated next in the same walk.
    for (auto element = mElements.begin(); element != mElements.end();)
    {
        if ((*element)->Update(seconds))
            ++element;
        else
            element = mElements.erase(element);
    }
    return true;
}

std::unique_ptr<Object> ObjectContainer::Clone() const
{
    auto copy = std::make_unique<ObjectContainer>();
    // If an element's Clone throws, the exception leaves here and the partial copy is deleted
    // through its unique_ptr.
    for (const auto& element : mElements)
        copy->Push_Back(element->Clone());
    return copy;
}

void ObjectContainer::Clear()
{
    // Front to back, the order in which the elements were drawn. The list is
    // emptied first so that no element's destructor can see its dying
    // neighbours through this container.
    List doomed = std::move(mElements);
    // A moved-from list is valid but not guaranteed to be empty; clear makes it empty.
    mElements.clear();
    while (!doomed.empty())
        doomed.pop_front();
}

void ObjectContainer::Push_Front(std::unique_ptr<Object> object)
{
    mElements.push_front(std::move(object));
}

void ObjectContainer::Push_Back(std::unique_ptr<Object> object)
{
    mElements.push_back(std::move(object));
}

void ObjectContainer::Insert_After(const Object* existing, std::unique_ptr<Object> object)
{
    auto position = std::find_if(mElements.begin(), mElements.end(),
                                 [existing](const auto& element) { return element.get() == existing; });
    if (position == mElements.end())
        throw Nimbo::Exception("Inserting after an innexisten object");
    mElements.insert(std::next(position), std::move(object));
}

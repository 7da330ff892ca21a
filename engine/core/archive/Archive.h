#pragma once

#include "engine/core/archive/LoadedObjects.h"
#include "engine/core/object/Object.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

// The engine's binary serialization: profiles and saved sessions. One `&`
// operation per type writes the value when the archive is storing and reads
// it back when it is loading, so a class lists its persistent fields once, in
// one fixed order, in its Serialize:
//
//     void Plane::Serialize(Archive& archive)
//     {
//         ZObject::Serialize(archive);
//         archive & mFuel & mName & mGate & mSmoke;
//     }
//
// Numbers are little-endian in their natural width, floats their IEEE bits.
// Objects go by class name (see ClassRegistry.h) and are written once per
// archive, so shared references and cycles survive a save.
//
// Object fields come in two kinds, and loading tells them apart:
// - an owning field is a std::unique_ptr: it takes the object it reads;
// - a raw pointer field (`Gate* mGate`) only refers to an object that someone
//   else owns. An object that no owning field of the same archive takes is
//   deleted with the reader, so a reference must never stand for ownership.
// A typed field only accepts an object of its own class or a subclass.
class Archive
{
public:
    // Limits of what a stream may ask for. The game writes far less; more can
    // only come from a damaged file, which must not make the reader allocate
    // gigabytes or nest until the stack runs out.
    static constexpr int32_t Max_String_Length = 1 << 20; // characters
    static constexpr int32_t Max_Count = 1 << 20;         // see Serialize_Count
    static constexpr int Max_Object_Nesting = 1024;       // objects read inside objects

    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool Is_Storing() const { return mStoring; }
    bool Is_Loading() const { return !mStoring; }

    // An int32 count of 16-bit code units, then the units.
    virtual Archive& operator&(std::u16string& value);
    // An int32 length, then the bytes. Reading cuts the string at its first
    // zero byte, as the game has always read its names.
    virtual Archive& operator&(std::string& value);
    virtual Archive& operator&(uint32_t& value);
    virtual Archive& operator&(uint16_t& value);
    virtual Archive& operator&(uint8_t& value);
    virtual Archive& operator&(double& value);
    virtual Archive& operator&(float& value);
    virtual Archive& operator&(int32_t& value);
    virtual Archive& operator&(char16_t& value);
    virtual Archive& operator&(int16_t& value);
    virtual Archive& operator&(int8_t& value);
    // One byte, 0 or 1; any other byte reads as true.
    virtual Archive& operator&(bool& value);
    // A reference to an object of any class, or null.
    virtual Archive& operator&(Object*& object);

    // A reference to an object of class T (or a subclass), or null.
    template <std::derived_from<Object> T>
    Archive& operator&(T*& object);
    // An owned object of class T (or a subclass), or null. Loading replaces
    // (and deletes) what the field held.
    template <std::derived_from<Object> T>
    Archive& operator&(std::unique_ptr<T>& object);

    // The number of elements that follow, as an int. Loading refuses a
    // negative count or one above Max_Count. Loops may trust it; reserving
    // memory by it should not, as a damaged file can still ask for
    // Max_Count elements and then end.
    Archive& Serialize_Count(int32_t& count);

    // A list of references to objects owned elsewhere: the count, then each
    // reference. Loading refuses a missing (null) one.
    template <std::derived_from<Object> T>
    Archive& Serialize_References(std::vector<T*>& list);

    // After a whole load: throws Nimbo::Exception when an object was read
    // that no owning field took. Only a damaged stream does that, and the
    // references to such an object would dangle once the reader deletes it.
    void Check_Every_Object_Owned() const;

protected:
    explicit Archive(bool storing) : mStoring(storing) {}

    // The raw transfer of each number type, which the concrete archives
    // implement over their byte stream.
    virtual void Transfer(uint32_t& value) = 0;
    virtual void Transfer(uint16_t& value) = 0;
    virtual void Transfer(uint8_t& value) = 0;
    virtual void Transfer(double& value) = 0;
    virtual void Transfer(float& value) = 0;
    virtual void Transfer(int32_t& value) = 0;
    virtual void Transfer(char16_t& value) = 0;
    virtual void Transfer(int16_t& value) = 0;
    virtual void Transfer(int8_t& value) = 0;
    virtual void Transfer(bool& value) = 0;

public:
    // After the transfers, so that the virtual operations keep the engine's
    // slot order.
    virtual ~Archive() = default;

private:
    using Fits = bool (*)(const Object&);

    template <class T>
    static bool Is_A(const Object& object)
    {
        if constexpr (std::is_same_v<T, Object>)
            return true;
        else
            return dynamic_cast<const T*>(&object) != nullptr;
    }

    [[noreturn]] static void Fail_Missing_Reference(size_t index);
    // Transfers a string's length; loading checks it against the limit.
    int32_t Transfer_Length(int32_t length);

    void Write_Object(Object* object);
    // Reads one object reference. With `owned`, the field reading it takes
    // the object: the result is then the caller's to delete.
    Object* Read_Object(Fits fits, bool owned);

    bool mStoring;
    // Writing: each object's number, in order of first appearance from 1.
    std::unordered_map<const Object*, int32_t> mNumbers;
    int32_t mLastNumber = 0;
    // Reading: the objects by number, and the ones being read right now,
    // innermost last.
    LoadedObjects mLoaded;
    std::vector<int32_t> mReading;
};

template <std::derived_from<Object> T>
Archive& Archive::operator&(T*& object)
{
    if (mStoring)
        Write_Object(object);
    else
        object = static_cast<T*>(Read_Object(&Is_A<T>, false));
    return *this;
}

template <std::derived_from<Object> T>
Archive& Archive::operator&(std::unique_ptr<T>& object)
{
    if (mStoring)
        Write_Object(object.get());
    else
        object.reset(static_cast<T*>(Read_Object(&Is_A<T>, true)));
    return *this;
}

template <std::derived_from<Object> T>
Archive& Archive::Serialize_References(std::vector<T*>& list)
{
    int32_t count = static_cast<int32_t>(list.size());
    Serialize_Count(count);
    if (Is_Loading())
        list.assign(static_cast<size_t>(count), nullptr);
    for (size_t i = 0; i < list.size(); ++i) {
        *this & list[i];
        if (Is_Loading() && !list[i])
            Fail_Missing_Reference(i);
    }
    return *this;
}

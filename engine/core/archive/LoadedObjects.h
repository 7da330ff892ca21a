#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class Object;

// The objects one archive has read, by their number in the stream, and who
// owns each. An object stays with the archive until an owning field claims
// it; the archive deletes the ones never claimed, so a load that fails half
// way (or a stream naming objects nobody owns) leaks nothing.
//
// A stream is outside data, so ownership is checked as it forms: an object
// is claimed at most once, never by an object it owns itself, and no chain of
// owners grows longer than Max_Owner_Chain (deleting a chain recurses once
// per link).
class LoadedObjects
{
public:
    static constexpr int Max_Owner_Chain = 256;

    LoadedObjects() = default;
    LoadedObjects(const LoadedObjects&) = delete;
    LoadedObjects& operator=(const LoadedObjects&) = delete;
    // Deletes the unclaimed objects, newest first.
    ~LoadedObjects();

    // Null when no object has that number yet.
    Object* Find(int32_t number) const;
    // Keeps a new object under a number not used before.
    Object* Add(int32_t number, std::unique_ptr<Object> object);
    // Marks the object as owned by the object numbered `owner`, or by the
    // archive's caller when `owner` is 0. Throws Nimbo::Exception when it is
    // owned already or the new link would make a cycle or too long a chain.
    void Claim(int32_t number, int32_t owner);
    // Hands a claimed object over to its owner.
    std::unique_ptr<Object> Release(int32_t number);
    // The number of an object read but claimed by nobody, or 0 when every
    // object has its owner.
    int32_t Find_Unclaimed() const;

private:
    struct Entry
    {
        Object* object = nullptr;
        std::unique_ptr<Object> held; // until the owner takes it
        int32_t owner = 0;            // 0: none, or outside the archive
        bool claimed = false;
        int height = 0;               // the longest chain of owned objects below
    };

    Entry& Get(int32_t number);

    std::unordered_map<int32_t, size_t> mIndex; // number -> position in mEntries
    std::vector<Entry> mEntries;                // in order of reading
};

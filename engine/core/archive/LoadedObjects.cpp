/*
 * Keeps each object read from a stream in an entry vector in reading order, with a hash index from
 * stream number to position. Claim records owner links and keeps per-entry heights current, so the
 * cycle and depth checks only walk upward. Release moves ownership out while Find still sees the
 * raw pointer.
 */
#include "engine/core/archive/LoadedObjects.h"

#include "engine/core/archive/ArchiveErrors.h"
#include "engine/core/object/Object.h"

LoadedObjects::~LoadedObjects()
{
    // Newest first, the reverse of creation, as everywhere in the engine.
    while (!mEntries.empty())
        mEntries.pop_back();
}

Object* LoadedObjects::Find(int32_t number) const
{
    const auto found = mIndex.find(number);
    return found == mIndex.end() ? nullptr : mEntries[found->second].object;
}

Object* LoadedObjects::Add(int32_t number, std::unique_ptr<Object> object)
{
    Object* raw = object.get();
    mIndex.emplace(number, mEntries.size());
    mEntries.push_back(Entry{raw, std::move(object)});
    return raw;
}

void LoadedObjects::Claim(int32_t number, int32_t owner)
{
    Entry& claimed = Get(number);
    if (claimed.claimed)
        ArchiveErrors::Fail(ArchiveErrors::Unknown_Object,
                            "Archive::Read_Object -> Object %d has two owners", number);

    if (owner != 0) {
        // The owners above the new link, each checked for being the claimed
        // object itself. Chains are short (see Max_Owner_Chain), so walking
        // them costs little.
        int chain = 1 + claimed.height;
        for (int32_t above = owner; above != 0; above = Get(above).owner) {
            if (above == number)
                ArchiveErrors::Fail(ArchiveErrors::Unknown_Object,
                                    "Archive::Read_Object -> Object %d would own itself", number);
            ++chain;
        }
        if (chain > Max_Owner_Chain)
            ArchiveErrors::Fail(ArchiveErrors::Unknown_Object,
                                "Archive::Read_Object -> Object %d owned too deep", number);

        claimed.owner = owner;
        // Each owner rises to one above the link below it. The walk stops at the first owner
        // already taller, whose ancestors were raised when that taller branch formed. Continuing
        // the example, A becomes 3 and B becomes 4.
        int height = claimed.height;
        for (int32_t above = owner; above != 0; above = Get(above).owner) {
            Entry& entry = Get(above);
            if (entry.height > height)
                break;
            entry.height = ++height;
        }
    }
    claimed.claimed = true;
}

std::unique_ptr<Object> LoadedObjects::Release(int32_t number)
{
    // A second Release of the same number returns null, since the moved-from pointer is empty.
    return std::move(Get(number).held);
}

int32_t LoadedObjects::Find_Unclaimed() const
{
    // Map iteration order is unspecified, so among several unclaimed objects the one returned is
    // not tied to reading order.
    for (const auto& [number, position] : mIndex)
        if (!mEntries[position].claimed)
            return number;
    return 0;
}

LoadedObjects::Entry& LoadedObjects::Get(int32_t number)
{
    // at() throws std::out_of_range for a number never added.
    return mEntries[mIndex.at(number)];
}

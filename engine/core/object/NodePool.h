#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Object containers are made and filled per level and per effect in large
// numbers, so their list nodes come from process-wide pools: taking a node is
// a free-list pop, and the general allocator is only visited once per chunk.
// Main thread only, like the containers themselves.

// Equal-sized blocks carved from chunks of 8192 and recycled through a free
// list. One pool per block size and alignment.
template <std::size_t Size, std::size_t Align>
class FixedBlockPool
{
public:
    static FixedBlockPool& Get_Instance()
    {
        // Never destroyed: a container living in a static may hand its nodes
        // back after this function's statics would have been torn down. The
        // chunks go back to the system with the process.
        static FixedBlockPool* const instance = new FixedBlockPool;
        return *instance;
    }

    void* Allocate()
    {
        if (mFree == nullptr)
            Grow();
        Slot* slot = mFree;
        mFree = slot->next;
        return slot->storage;
    }

    void Release(void* block) noexcept
    {
        auto* slot = reinterpret_cast<Slot*>(block);
        slot->next = mFree;
        mFree = slot;
    }

private:
    static constexpr std::size_t Blocks_Per_Chunk = 8192;

    union Slot
    {
        Slot* next;
        alignas(Align) std::byte storage[Size];
    };

    void Grow()
    {
        mChunks.emplace_back(new Slot[Blocks_Per_Chunk]);
        Slot* chunk = mChunks.back().get();
        // Linked back to front so blocks are handed out in address order.
        for (std::size_t i = Blocks_Per_Chunk; i-- > 0;)
        {
            chunk[i].next = mFree;
            mFree = &chunk[i];
        }
    }

    Slot* mFree = nullptr;
    std::vector<std::unique_ptr<Slot[]>> mChunks;
};

// A standard allocator over FixedBlockPool for node-based containers, which
// allocate one node at a time. Anything else goes to the general allocator.
template <class T>
class PoolAllocator
{
public:
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (count != 1)
            return std::allocator<T>().allocate(count);
        return static_cast<T*>(Pool::Get_Instance().Allocate());
    }

    void deallocate(T* block, std::size_t count) noexcept
    {
        if (count != 1)
            std::allocator<T>().deallocate(block, count);
        else
            Pool::Get_Instance().Release(block);
    }

    // Every allocator of the process shares the same pools, so any of them
    // may release what another took.
    friend bool operator==(const PoolAllocator&, const PoolAllocator&) { return true; }

private:
    using Pool = FixedBlockPool<sizeof(T), alignof(T)>;
};

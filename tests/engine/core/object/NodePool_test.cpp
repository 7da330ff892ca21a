#include "engine/core/object/NodePool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

// A block size no container uses, so this test has the pool to itself.
using Pool = FixedBlockPool<72, 16>;

TEST(FixedBlockPool, HandsOutSeparateAlignedBlocksAcrossChunksAndRecyclesThem)
{
    constexpr std::size_t count = 2 * 8192 + 1; // spills into a third chunk
    Pool& pool = Pool::Get_Instance();
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < count; ++i)
    {
        void* block = pool.Allocate();
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u);
        std::memset(block, static_cast<int>(i & 0xff), 72);
        blocks.push_back(block);
    }
    // A block that overlapped another would have had its bytes overwritten.
    for (std::size_t i = 0; i < count; ++i)
    {
        const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
        ASSERT_EQ(bytes[0], i & 0xff) << i;
        ASSERT_EQ(bytes[71], i & 0xff) << i;
    }

    for (void* block : blocks)
        pool.Release(block);
    const std::set<void*> released(blocks.begin(), blocks.end());
    for (std::size_t i = 0; i < count; ++i)
        ASSERT_TRUE(released.count(pool.Allocate())) << "a new block instead of a freed one";
}

} // namespace

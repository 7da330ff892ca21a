/*
 * Sizes the compressed-block buffers with zlib's bound for a full raw block.
 */
#include "engine/core/archive/ArchiveBlock.h"

#include <zlib.h>

namespace ArchiveBlock {

size_t Packed_Capacity()
{
    return compressBound(Raw_Capacity);
}

} // namespace ArchiveBlock

#pragma once

// What a resource holds. The numbers are fixed; 1 is not used.
enum ResourceKind
{
    FILENAME_RESOURCE = 0,
    SURFACE_RESOURCE = 2,
    SAMPLE_RESOURCE = 3,
    TT_FONT_RESOURCE = 4,
    CACHED_FONT_TT_RESOURCE = 5,
    ANIMATION_COLLECTION_RESOURCE = 6,
};

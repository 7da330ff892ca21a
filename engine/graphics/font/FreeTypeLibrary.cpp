#include "engine/graphics/font/FreeTypeLibrary.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H

std::shared_ptr<FreeTypeLibrary> FreeTypeLibrary::Get()
{
    // Fonts live on the main thread only, so a plain weak reference will do.
    static std::weak_ptr<FreeTypeLibrary> live;
    if (std::shared_ptr<FreeTypeLibrary> library = live.lock())
        return library;
    FT_Library handle = nullptr;
    if (FT_Init_FreeType(&handle) != 0) {
        Log::Get().Print("FreeTypeLibrary: cannot start FreeType\n");
        return nullptr;
    }
    std::shared_ptr<FreeTypeLibrary> library(new FreeTypeLibrary(handle));
    live = library;
    return library;
}

FreeTypeLibrary::~FreeTypeLibrary()
{
    FT_Done_FreeType(mHandle);
}

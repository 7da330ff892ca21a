/*
 * Turns the picture options into atlas flags, packs the file into the atlas given at construction
 * on each Load, and on Unload only drops the pointer.
 */
#include "engine/core/Log.h"
#include "engine/graphics/surface/SurfaceAtlas.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/resource/SurfaceResource.h"

SurfaceResource::SurfaceResource(std::string path, SurfaceAtlas& atlas, const Options& options)
    : Resource(SURFACE_RESOURCE, std::move(path)), mAtlas(atlas), mOptions(options)
{
}

void SurfaceResource::Load(ResourceGroup&)
{
    // Flags combine by OR, so additive, centered and no_clip can all be set together.
    int flags = 0;
    if (mOptions.additive)
        flags |= SurfaceAtlas::ADDITIVE;
    if (mOptions.centered)
        flags |= SurfaceAtlas::CENTERED;
    if (mOptions.no_clip)
        flags |= SurfaceAtlas::NO_TRIM;
    mSurface = mAtlas.Add_File(Get_Path(), RESOURCES_DIRECTORY, flags, mOptions.x, mOptions.y);
    // A null result is kept as the payload, so Is_Loaded stays false.
    if (!mSurface)
        Log::Get().Printf("SurfaceResource::Load -> Cannot load: %s\n", Get_Path().c_str());
}

void SurfaceResource::Unload(ResourceGroup&)
{
    mSurface = nullptr;
}

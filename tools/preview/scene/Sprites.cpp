/*
 * Loads each picture on its first request into a lazily created atlas for its declared atlas
 * index, and caches the result, including a failure as null, so later calls for the same id only
 * look it up.
 */
#include "tools/preview/scene/Sprites.h"

#include "engine/core/Exception.h"
#include "engine/graphics/surface/SurfaceAtlas.h"
#include "engine/platform/os/DirectoryID.h"

#include <cstdio>

Sprites::Sprites(Screen& screen, ResourceList list, std::string rendered_root)
    : mScreen(screen), mList(std::move(list)), mRoot(std::move(rendered_root))
{
}

Sprites::~Sprites() = default;

Surface* Sprites::Get(const std::string& id)
{
    // A cached null also returns here, so an id that failed once is never loaded again.
    if (auto loaded = mLoaded.find(id); loaded != mLoaded.end())
        return loaded->second;
    auto skip = [&](const std::string& why) -> Surface* {
        // mReported keeps the stderr line to one per id, while mLoaded stores the null that the
        // cache returns.
        if (mReported.insert(id).second)
            std::fprintf(stderr, "stage_preview: skipped picture %s: %s\n", id.c_str(), why.c_str());
        mLoaded[id] = nullptr;
        return nullptr;
    };
    const ResourceList::Declaration* d = mList.Find(id);
    if (!d || d->kind != ResourceList::Kind::Surface || d->atlas < 0)
        return skip("not declared as a Surface");
    // operator[] adds an empty slot, and the atlas is built with its declared page settings on the
    // first picture that needs it.
    std::unique_ptr<SurfaceAtlas>& atlas = mAtlases[d->atlas];
    if (!atlas) {
        const ResourceList::AtlasInfo& info = mList.atlases[static_cast<size_t>(d->atlas)];
        atlas = std::make_unique<SurfaceAtlas>(&mScreen, info.width, info.height, info.alpha, info.mipmap_levels,
                                               info.compressed, info.filter);
    }
    const int flags = (d->additive ? SurfaceAtlas::ADDITIVE : 0) | (d->centered ? SurfaceAtlas::CENTERED : 0) |
                      (d->no_clip ? SurfaceAtlas::NO_TRIM : 0);
    Surface* surface = nullptr;
    try {
        surface = atlas->Add_File(mRoot + "/" + d->path, ABSOLUTE_DIRECTORY, flags, d->x, d->y);
    } catch (const Nimbo::Exception& error) {
        return skip(d->path + ": " + error.what());
    }
    // Add_File can return null without throwing, which is reported as the file being absent from
    // the rendered tree.
    if (!surface)
        return skip(d->path + " is not in " + mRoot + " yet");
    atlas->Commit();
    mLoaded[id] = surface;
    return surface;
}

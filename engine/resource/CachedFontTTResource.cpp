/*
 * Builds the cached font from a face resource found by its full name at load time, drawing glyphs
 * into the atlas given at construction; unloading just destroys the font.
 */
#include "engine/resource/CachedFontTTResource.h"

#include "engine/core/Log.h"
#include "engine/graphics/font/CachedFontTT.h"
#include "engine/graphics/font/Face.h"
#include "engine/resource/ResourceManager.h"

CachedFontTTResource::CachedFontTTResource(const ResourceManager& manager, SurfaceAtlas& atlas, Options options)
    : Resource(CACHED_FONT_TT_RESOURCE, std::string()), mManager(manager), mAtlas(atlas),
      mOptions(std::move(options))
{
}

CachedFontTTResource::~CachedFontTTResource() = default;

void CachedFontTTResource::Load(ResourceGroup&)
{
    // Get_FontTT throws for an undeclared name or another kind, and answers null while the face's
    // group is not loaded; in that case this logs and stays unloaded.
    Face* face = mManager.Get_FontTT(mOptions.face);
    if (!face) {
        Log::Get().Printf("CachedFontTTResource:: TT_FontResource not found: %s\n", mOptions.face.c_str());
        return;
    }
    mFont = std::make_unique<CachedFontTT>(face->shared_from_this(), mOptions.height, mOptions.width_scale,
                                           mOptions.extra_kerning, mOptions.effect, mAtlas, mGlyphMatrix);
}

void CachedFontTTResource::Unload(ResourceGroup&)
{
    mFont.reset();
}

#include "engine/resource/TT_FontResource.h"

#include "engine/core/Log.h"
#include "engine/graphics/font/Face.h"
#include "engine/platform/os/DirectoryID.h"

TT_FontResource::TT_FontResource(std::string path, float ascent_factor)
    : Resource(TT_FONT_RESOURCE, std::move(path)), mAscentFactor(ascent_factor)
{
}

TT_FontResource::~TT_FontResource() = default;

void TT_FontResource::Load(ResourceGroup&)
{
    // A reload replaces the face; fonts made from the old one keep it alive.
    mFace = Face::Create(Get_Path(), RESOURCES_DIRECTORY, 0, mAscentFactor);
    if (!mFace)
        Log::Get().Printf("TT_FontResource::Load -> Cannot load: %s\n", Get_Path().c_str());
}

void TT_FontResource::Unload(ResourceGroup&)
{
    mFace.reset();
}

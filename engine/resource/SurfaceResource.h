#pragma once

#include "engine/resource/Resource.h"

class Surface;
class SurfaceAtlas;

// A picture packed into its atlas when loaded. Unloading forgets the
// surface; the atlas keeps its pages until the resource manager is cleared.
class SurfaceResource : public Resource
{
public:
    struct Options
    {
        bool additive = false;
        bool centered = false; // the hot-spot moves to the picture's middle
        bool no_clip = false;  // packed whole, transparent borders included
        int x = 0;             // hot-spot
        int y = 0;
    };

    SurfaceResource(std::string path, SurfaceAtlas& atlas, const Options& options);

    void Load(ResourceGroup& group) override;
    void Unload(ResourceGroup& group) override;
    bool Is_Loaded() const override { return mSurface != nullptr; }

    // Null while not loaded or when the file did not load.
    Surface* Get_Surface() const { return mSurface; }
    SurfaceAtlas& Get_Atlas() const { return mAtlas; }
    const Options& Get_Options() const { return mOptions; }

private:
    SurfaceAtlas& mAtlas;
    Options mOptions;
    Surface* mSurface = nullptr;
};

#pragma once

#include "tools/preview/ResourceList.h"

#include <map>
#include <memory>
#include <set>
#include <string>

class Screen;
class Surface;
class SurfaceAtlas;

// Pictures by resource id, loaded the way the game declares them (file,
// hot-spot or Centered, Additive, NoClip) from the rendered data tree into
// atlases of the declared page sizes. A picture that is not there yet is
// reported once on stderr and drawn as nothing.
class Sprites
{
public:
    Sprites(Screen& screen, ResourceList list, std::string rendered_root);
    ~Sprites();

    // Null (after one line on stderr) when the id is not declared as a
    // surface or its file does not load.
    Surface* Get(const std::string& id);
    const ResourceList& List() const { return mList; }

private:
    Screen& mScreen;
    ResourceList mList;
    std::string mRoot;
    std::map<int, std::unique_ptr<SurfaceAtlas>> mAtlases;
    std::map<std::string, Surface*> mLoaded;
    std::set<std::string> mReported;
};

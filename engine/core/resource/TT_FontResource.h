#pragma once

#include "engine/core/resource/Resource.h"

class Face;

// A TrueType face, opened with its ascent factor.
//
// Filled in by the fonts issue: until faces exist, Load does nothing and the
// payload stays null, so a resource list with fonts still loads.
class TT_FontResource : public Resource
{
public:
    TT_FontResource(std::string path, float ascent_factor)
        : Resource(TT_FONT_RESOURCE, std::move(path)), mAscentFactor(ascent_factor)
    {
    }

    void Load(ResourceGroup&) override {}
    void Unload(ResourceGroup&) override { mFace = nullptr; }
    bool Is_Loaded() const override { return mFace != nullptr; }

    Face* Get_Face() const { return mFace; }
    float Get_Ascent_Factor() const { return mAscentFactor; }

private:
    float mAscentFactor;
    Face* mFace = nullptr;
};

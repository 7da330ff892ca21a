#pragma once

#include "engine/resource/Resource.h"

#include <memory>

class Face;

// A TrueType face from the resources directory (pack entries included),
// opened with its ascent factor. Cached fonts hold the face too, so it lives
// as long as the last of them.
class TT_FontResource : public Resource
{
public:
    TT_FontResource(std::string path, float ascent_factor);
    ~TT_FontResource() override;

    void Load(ResourceGroup&) override;
    void Unload(ResourceGroup&) override;
    bool Is_Loaded() const override { return mFace != nullptr; }

    Face* Get_Face() const { return mFace.get(); }
    float Get_Ascent_Factor() const { return mAscentFactor; }

private:
    float mAscentFactor;
    std::shared_ptr<Face> mFace;
};

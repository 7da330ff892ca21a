#pragma once

#include "engine/core/math/Matrix2.h"
#include "engine/core/resource/Resource.h"

class CachedFontTT;
class SurfaceAtlas;

// A face at one size with an effect, its glyphs drawn into an atlas.
//
// Filled in by the fonts issue: until cached fonts exist, Load does nothing
// and the payload stays null, so a resource list with fonts still loads.
class CachedFontTTResource : public Resource
{
public:
    struct Options
    {
        std::string face; // full name of a FontTT resource
        int height = 0;
        float width_scale = 0.0f;
        int extra_kerning = 0;
        std::string effect;
    };

    CachedFontTTResource(SurfaceAtlas& atlas, Options options)
        : Resource(CACHED_FONT_TT_RESOURCE, std::string()), mAtlas(atlas), mOptions(std::move(options))
    {
    }

    void Load(ResourceGroup&) override {}
    void Unload(ResourceGroup&) override { mFont = nullptr; }
    // A cached font reads no file of its own.
    void Add_Files_To_List(std::vector<std::string>&) override {}
    bool Is_Loaded() const override { return mFont != nullptr; }

    CachedFontTT* Get_CachedFontTT() const { return mFont; }
    const Options& Get_Options() const { return mOptions; }
    SurfaceAtlas& Get_Atlas() const { return mAtlas; }
    const Matrix2f& Get_Glyph_Matrix() const { return mGlyphMatrix; }

private:
    SurfaceAtlas& mAtlas;
    Options mOptions;
    Matrix2f mGlyphMatrix = Get_Matrix2fIdentity();
    CachedFontTT* mFont = nullptr;
};

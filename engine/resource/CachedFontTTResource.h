#pragma once

#include "engine/core/math/Matrix2.h"
#include "engine/resource/Resource.h"

#include <memory>

class CachedFontTT;
class ResourceManager;
class SurfaceAtlas;

// A face at one size with an effect, its glyphs drawn into an atlas. The face
// is another resource, looked up by name when this one loads, so its group
// must be loaded first (declared earlier in the same group, or used by it).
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

    CachedFontTTResource(const ResourceManager& manager, SurfaceAtlas& atlas, Options options);
    ~CachedFontTTResource() override;

    void Load(ResourceGroup&) override;
    void Unload(ResourceGroup&) override;
    // A cached font reads no file of its own.
    void Add_Files_To_List(std::vector<std::string>&) override {}
    bool Is_Loaded() const override { return mFont != nullptr; }

    CachedFontTT* Get_CachedFontTT() const { return mFont.get(); }
    const Options& Get_Options() const { return mOptions; }
    SurfaceAtlas& Get_Atlas() const { return mAtlas; }
    const Matrix2f& Get_Glyph_Matrix() const { return mGlyphMatrix; }

private:
    const ResourceManager& mManager;
    SurfaceAtlas& mAtlas;
    Options mOptions;
    Matrix2f mGlyphMatrix = Get_Matrix2fIdentity();
    std::unique_ptr<CachedFontTT> mFont;
};

#pragma once

#include "engine/core/math/Box2.h"
#include "engine/core/math/Color.h"

class Overlay;

// What a cached font does to each glyph after rendering it: gradients,
// borders, bevels, reflections. The glyph arrives rendered in the effect's
// colour (white unless changed) with its coverage in alpha, in a 32-bit
// image with the room that Expand asked for around it.
class FontEffect
{
public:
    // `expand`: pixels added on every side of the glyph's box.
    explicit FontEffect(float expand = 0.0f) : mExpand(expand) {}
    virtual ~FontEffect();

    // Hooks for effects that vary: before a batch of glyphs, and before each
    // glyph with its character code.
    virtual void Begin() {}
    virtual void Prepare_Character(char16_t) {}
    // Transforms the rendered glyph.
    virtual void Apply(Overlay& image);
    // Enlarges the glyph's box (pixels, y down) so the effect has room.
    virtual void Expand(Box2f& box) const;

    const Color& Get_Color() const { return mColor; }
    void Set_Color(const Color& color) { mColor = color; }
    float Get_Expand() const { return mExpand; }

private:
    Color mColor{1.0f, 1.0f, 1.0f, 1.0f};
    float mExpand;
};

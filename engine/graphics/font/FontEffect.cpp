/*
 * Base effect: Apply leaves the glyph unchanged; Expand pads every side by mExpand.
 */
#include "engine/graphics/font/FontEffect.h"

FontEffect::~FontEffect() = default;

void FontEffect::Apply(Overlay&)
{
}

void FontEffect::Expand(Box2f& box) const
{
    box.min.x -= mExpand;
    box.min.y -= mExpand;
    box.max.x += mExpand;
    box.max.y += mExpand;
}

/*
 * Defines the engine's built-in font effects as a handful of FontEffect subclasses and registers
 * each named variant with a factory. Each subclass's Apply runs a fixed order of FontEffectOps
 * operations on the glyph overlay. Several keep a copy of the untouched glyph and composite it
 * over the processed one at the end. The expand value passed to the base class, and the Expand
 * overrides of the reflective kinds, enlarge the glyph box before drawing so the effect has room.
 * Register_Builtin_Font_Effects binds each name to a factory that captures the effect's numbers.
 */
#include "engine/graphics/font/BuiltinFontEffects.h"

#include "engine/graphics/font/FontEffect.h"
#include "engine/graphics/font/FontEffectOps.h"
#include "engine/graphics/font/FontEffectRegistry.h"
#include "engine/graphics/image/Image.h"

#include <optional>

// The effects are few kinds with different numbers; each kind is a small
// class here and the registry only ever hands them out by name.
namespace {

using namespace FontEffectOps;

const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kBlack(0.0f, 0.0f, 0.0f, 1.0f);

// Converts 0–255 channel values to 0–1 with full alpha: Bytes(255, 174, 0) is about (1.0, 0.68,
// 0.0, 1.0).
Color Bytes(int r, int g, int b)
{
    return Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                 1.0f);
}

struct Ramp
{
    Color top;
    Color bottom;
};

// Room below the glyph for a mirror image as tall as the glyph.
void Expand_For_Reflection(Box2f& box)
{
    // Grows the bottom by the box's height plus two: a box from y -10 to 2 (height 12) ends at 16.
    box.max.y += box.max.y - box.min.y + 2.0f;
}

// An optional colour ramp, then a black outline: the money and gold fonts.
class OutlinedEffect : public FontEffect
{
public:
    OutlinedEffect(float expand, std::optional<Ramp> ramp, float outline)
        : FontEffect(expand), mRamp(ramp), mOutline(outline)
    {
    }
    void Apply(Overlay& image) override
    {
        // The gradient, when present, colours the glyph before the outline is drawn around it.
        if (mRamp)
            Gradient(image, mRamp->top, mRamp->bottom);
        Outline(image, mOutline);
    }

private:
    std::optional<Ramp> mRamp;
    float mOutline;
};

// The big title fonts: a lit, coloured face over a tinted, slightly grown
// body, outlined in black and darkened through a tone curve.
class BevelledEffect : public FontEffect
{
public:
    BevelledEffect(const Color& face_top, const Color& body) : FontEffect(4.0f), mFaceTop(face_top), mBody(body) {}
    void Apply(Overlay& image) override
    {
        // The face is copied before the body is tinted and grown, so it keeps the glyph's original
        // shape and sits inside the grown body after Over.
        Image face(image);
        Gradient(face, mFaceTop, kWhite);
        Modulate(image, mBody);
        Grow(image, 0.75f);
        Bevel(face);
        Over(face, image);
        // Outline and tone curve apply to the composite, face included.
        Outline(image, 2.0f);
        Tone_Curve(image, 0.45454544f);
    }

private:
    Color mFaceTop;
    Color mBody;
};

class BlackEffect : public FontEffect
{
public:
    void Apply(Overlay& image) override { Modulate(image, kBlack); }
};

class GradientEffect : public FontEffect
{
public:
    explicit GradientEffect(const Ramp& ramp) : mRamp(ramp) {}
    void Apply(Overlay& image) override { Gradient(image, mRamp.top, mRamp.bottom); }

private:
    Ramp mRamp;
};

// A blurred black shadow of the glyph under the glyph itself.
class BlurredBorderEffect : public FontEffect
{
public:
    BlurredBorderEffect(float expand, int blurs, float alpha_gain, float alpha_curve)
        : FontEffect(expand), mBlurs(blurs), mAlphaGain(alpha_gain), mAlphaCurve(alpha_curve)
    {
    }
    void Apply(Overlay& image) override
    {
        // The untouched glyph is kept so it can be put back on top of its shadow.
        const Image glyph(image);
        for (int i = 0; i < mBlurs; ++i)
            Blur(image);
        // A gain of 1 and a curve of 0 skip their steps: SoftBlackBorderEffect uses only the gain,
        // ThinBlackBorderEffect only the curve.
        if (mAlphaGain != 1.0f)
            Modulate(image, Color(0.0f, 0.0f, 0.0f, mAlphaGain));
        if (mAlphaCurve != 0.0f)
            Alpha_Curve(image, mAlphaCurve);
        Modulate(image, kBlack);
        Over(glyph, image);
    }

private:
    int mBlurs;
    float mAlphaGain;
    float mAlphaCurve;
};

class GrowEffect : public FontEffect
{
public:
    // The base FontEffect is built here without an expand argument, as it is for BlackEffect,
    // GradientEffect, ReflectiveEffect and LayeredEffect.
    explicit GrowEffect(float r) : mR(r) {}
    void Apply(Overlay& image) override { Grow(image, mR); }

private:
    float mR;
};

class ReflectiveEffect : public FontEffect
{
public:
    void Apply(Overlay& image) override { Reflection(image); }
    void Expand(Box2f& box) const override
    {
        // The base expansion runs first, so the room for the mirror image is measured from the
        // already grown box.
        FontEffect::Expand(box);
        Expand_For_Reflection(box);
    }
};

// A coloured face over a grown body shaded the other way round: the metal
// and ice fonts.
class LayeredEffect : public FontEffect
{
public:
    LayeredEffect(const Ramp& face, float grow, const Ramp& body, bool reflection)
        : mFace(face), mGrow(grow), mBody(body), mReflection(reflection)
    {
    }
    void Apply(Overlay& image) override
    {
        // Copied before the body is grown, so the face keeps the glyph's shape; the body ramp is
        // usually the face ramp reversed, as in IceEffect.
        Image face(image);
        Gradient(face, mFace.top, mFace.bottom);
        Grow(image, mGrow);
        Gradient(image, mBody.top, mBody.bottom);
        Over(face, image);
        // Reflecting after compositing mirrors both layers. Expand adds the matching room only
        // when this same flag is set, so the two must stay in step.
        if (mReflection)
            Reflection(image);
    }
    void Expand(Box2f& box) const override
    {
        FontEffect::Expand(box);
        if (mReflection)
            Expand_For_Reflection(box);
    }

private:
    Ramp mFace;
    float mGrow;
    Ramp mBody;
    bool mReflection;
};

template <typename T, typename... Args>
FontEffectRegistry::Factory Make(Args... args)
{
    // The lambda captures the arguments by value, so each call of the factory builds a fresh
    // effect from the same numbers.
    return [=]() -> std::unique_ptr<FontEffect> { return std::make_unique<T>(args...); };
}

} // namespace

void Register_Builtin_Font_Effects(FontEffectRegistry& registry)
{
    const Color silver(0.75f, 0.75f, 0.85f, 1.0f);
    const std::optional<Ramp> none;

    // The plain base effect, which CachedFontTT also asks for when a font names an unknown effect.
    registry.Register("NoneEffect", [] { return std::make_unique<FontEffect>(); });
    registry.Register("MoneyEffect",
                      Make<OutlinedEffect>(3.0f, std::optional<Ramp>(Ramp{Bytes(133, 201, 9), Bytes(255, 248, 0)}),
                                           1.5f));
    registry.Register("MoneyNegativeEffect",
                      Make<OutlinedEffect>(3.0f, std::optional<Ramp>(Ramp{Bytes(201, 90, 9), Bytes(255, 25, 0)}),
                                           1.5f));
    registry.Register("GiantFontEffect", Make<BevelledEffect>(Bytes(255, 174, 0), Color(1.0f, 0.76f, 0.83f, 1.0f)));
    registry.Register("UltraFontEffect",
                      Make<BevelledEffect>(Color(0.85f, 0.93f, 1.0f, 1.0f), Color(0.76f, 0.83f, 1.0f, 1.0f)));
    registry.Register("GoldOrangeEffect",
                      Make<OutlinedEffect>(
                          4.0f, std::optional<Ramp>(Ramp{Color(1.0f, 0.75f, 0.5f, 1.0f), Color(1.0f, 1.0f, 0.9f, 1.0f)}),
                          1.5f));
    // No ramp: the glyph keeps its colour and only gains the outline.
    registry.Register("WhiteSilverEffect", Make<OutlinedEffect>(2.0f, none, 1.5f));
    registry.Register("BlackEffect", Make<BlackEffect>());
    registry.Register("HalfOrangeEffect", Make<GradientEffect>(Ramp{Color(1.0f, 0.5f, 0.0f, 1.0f), kWhite}));
    // Arguments are expand, number of blurs, alpha gain and alpha curve.
    registry.Register("SoftBlackBorderEffect", Make<BlurredBorderEffect>(2.0f, 1, 1.6f, 0.0f));
    registry.Register("ThinBlackBorderEffect", Make<BlurredBorderEffect>(0.0f, 1, 1.0f, 1.3f));
    // BlackBorderEffect and SoftSmallBlackBorderEffect only grow the glyph, with no blur or
    // recolouring.
    registry.Register("BlackBorderEffect", Make<GrowEffect>(0.3f));
    registry.Register("StrongBlackBorderEffect", Make<BlurredBorderEffect>(3.0f, 2, 1.0f, 2.0f));
    registry.Register("ReflectiveEffect", Make<ReflectiveEffect>());
    registry.Register("SoftSmallBlackBorderEffect", Make<GrowEffect>(0.4f));
    // Arguments are face ramp, body grow, body ramp and whether to add a reflection; only
    // IceEffect reflects.
    registry.Register("IceEffect", Make<LayeredEffect>(Ramp{Color(0.75f, 1.0f, 1.0f, 1.0f), Color(0.0f, 0.5f, 1.0f, 1.0f)},
                                                       1.0f,
                                                       Ramp{Color(0.0f, 0.5f, 1.0f, 1.0f), Color(0.75f, 1.0f, 1.0f, 1.0f)},
                                                       true));
    registry.Register("TexturedEffect",
                      Make<LayeredEffect>(Ramp{kWhite, Color(0.9f, 0.9f, 0.9f, 1.0f)}, 1.0f,
                                          Ramp{Color(0.8f, 0.8f, 0.8f, 1.0f), kWhite}, false));
    registry.Register("BriefSilverEffect",
                      Make<LayeredEffect>(Ramp{kWhite, silver}, 1.0f, Ramp{silver, kWhite}, false));
    registry.Register("DetailedGoldEffect",
                      Make<LayeredEffect>(Ramp{Color(1.0f, 1.0f, 0.75f, 1.0f), Color(1.0f, 0.75f, 0.5f, 1.0f)}, 2.0f,
                                          Ramp{Color(1.0f, 0.75f, 0.5f, 1.0f), Color(1.0f, 1.0f, 0.75f, 1.0f)}, false));
    registry.Register("DetailedSilverEffect",
                      Make<LayeredEffect>(Ramp{kWhite, silver}, 2.0f, Ramp{silver, kWhite}, false));
}

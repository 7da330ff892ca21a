// Pictures and fonts as the scripts see them: overlays and images (values),
// surfaces and fonts (owned by the resource manager).

#include "engine/core/Exception.h"
#include "engine/graphics/font/CachedFontTT.h"
#include "engine/graphics/font/Face.h"
#include "engine/graphics/font/TextAlign.h"
#include "engine/graphics/image/Image.h"
#include "engine/graphics/image/Overlay.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/script/ScriptBindings.h"
#include "engine/script/ScriptText.h"

using namespace AngelScript;
using Script::TypeRegistrar;

namespace {

// The image's own errors (sizes beyond its limits, damaged files) stop the
// script and leave the image as it was.
template <class Action>
void Guarded(Action action)
{
    // Only Nimbo::Exception is turned into a script exception; any other exception type passes
    // through unchanged.
    try {
        action();
    } catch (const Nimbo::Exception& e) {
        Script::Raise(e.Get_Message());
    }
}

void Register_Overlay(asIScriptEngine& engine)
{
    // Overlay is a POD value type, copied by value with traits taken from the C++ type, so scripts
    // hold their own copies.
    Script::Check(engine.RegisterObjectType("Overlay", sizeof(Overlay),
                                            asOBJ_VALUE | asOBJ_POD | asGetTypeTraits<Overlay>()),
                  "Overlay");
    // Image is used by an Overlay constructor, so it exists first.
    Script::Check(engine.RegisterObjectType("Image", sizeof(Image), asOBJ_VALUE | asGetTypeTraits<Image>()), "Image");

    TypeRegistrar t(engine, "Overlay");
    // Both constructors build the Overlay in place at self, which the script engine passes last.
    t.Behaviour(asBEHAVE_CONSTRUCT, "void f()", asFUNCTION(Script::Construct<Overlay>), asCALL_CDECL_OBJLAST);
    t.Behaviour(asBEHAVE_CONSTRUCT, "void f(Image& image, int, int, int, int)",
                asFunctionPtr(+[](Image& image, int x1, int y1, int x2, int y2, Overlay* self) {
                    // The four ints are passed to Overlay as x1, y1, x2, y2 in that order, after
                    // the image.
                    new (self) Overlay(image, x1, y1, x2, y2);
                }),
                asCALL_CDECL_OBJLAST);
    // Assignment copies the whole C++ Overlay.
    t.Function("void opAssign(const Overlay &in)", asFunctionPtr(+[](Overlay* a, const Overlay& b) { *a = b; }));
    t.Function("uint Get_Pitch() const ", asFunctionPtr(+[](const Overlay* o) { return o->Get_Pitch(); }));
    t.Function("uint Get_Width() const ", asFunctionPtr(+[](const Overlay* o) { return o->Get_Width(); }));
    t.Function("uint Get_Height() const ", asFunctionPtr(+[](const Overlay* o) { return o->Get_Height(); }));
}

// Fills in the Image type declared in Register_Overlay, so it must run after it.
void Register_Image(asIScriptEngine& engine)
{
    TypeRegistrar t(engine, "Image");
    t.Behaviour(asBEHAVE_CONSTRUCT, "void f()", asFUNCTION(Script::Construct<Image>), asCALL_CDECL_OBJLAST);
    t.Behaviour(asBEHAVE_CONSTRUCT, "void f(uint, uint, uint, uint)",
                asFunctionPtr(+[](unsigned w, unsigned h, unsigned bpp, unsigned pitch, Image* self) {
                    // The empty Image is constructed first and Init runs inside Guarded
                    // afterwards. Even when Init throws, the memory holds a constructed Image that
                    // the registered destructor can later destroy.
                    Image* image = new (self) Image;
                    Guarded([&] { image->Init(w, h, bpp, pitch); });
                }),
                asCALL_CDECL_OBJLAST);
    t.Behaviour(asBEHAVE_CONSTRUCT, "void f(uint, uint, uint)",
                asFunctionPtr(+[](unsigned w, unsigned h, unsigned bpp, Image* self) {
                    Image* image = new (self) Image;
                    Guarded([&] { image->Init(w, h, bpp); });
                }),
                asCALL_CDECL_OBJLAST);
    // Copy construction and destruction go through the Script helpers for the C++ Image.
    t.Behaviour(asBEHAVE_CONSTRUCT, "void f(const Image &in)", asFUNCTION(Script::Copy_Construct<Image>),
                asCALL_CDECL_OBJLAST);
    t.Behaviour(asBEHAVE_DESTRUCT, "void f()", asFUNCTION(Script::Destruct<Image>), asCALL_CDECL_OBJLAST);
    t.Function("void opAssign(const Image &in)", asFunctionPtr(+[](Image* a, const Image& b) { *a = b; }));
    t.Function("uint Get_Pitch() const ", asFunctionPtr(+[](const Image* i) { return i->Get_Pitch(); }));
    t.Function("uint Get_Width() const ", asFunctionPtr(+[](const Image* i) { return i->Get_Width(); }));
    t.Function("uint Get_Height() const ", asFunctionPtr(+[](const Image* i) { return i->Get_Height(); }));
    // The overlay comes back by value, as a script Overlay.
    t.Function("Overlay Create_Overlay( const Box2i& rect )",
               asFunctionPtr(+[](Image* i, const Box2i& rect) { return i->Create_Overlay(rect); }));
    t.Function("void Init(uint width, uint height, uint bpp, uint pitch)",
               asFunctionPtr(+[](Image* i, unsigned w, unsigned h, unsigned bpp, unsigned pitch) {
                   Guarded([&] { i->Init(w, h, bpp, pitch); });
               }));
    t.Function("void Init(uint width, uint height, uint bpp)",
               asFunctionPtr(+[](Image* i, unsigned w, unsigned h, unsigned bpp) { Guarded([&] { i->Init(w, h, bpp); }); }));
    // Destroy is the one image method called without Guarded, so any exception it throws is not
    // turned into a script exception.
    t.Function("void Destroy()", asFunctionPtr(+[](Image* i) { i->Destroy(); }));
    t.Function("void Resize(uint new_width, uint new_height)", asFunctionPtr(+[](Image* i, unsigned w, unsigned h) {
                   // Sizes above Image::MAX_SIDE are refused before Resize runs, for example a
                   // width of MAX_SIDE + 1. The script gets kOutOfRange and the image is left as
                   // it was.
                   if (w > Image::MAX_SIDE || h > Image::MAX_SIDE)
                       Script::Raise(Script::kOutOfRange);
                   else
                       Guarded([&] { i->Resize(w, h); });
               }));
    t.Function("void Add_Border(bool h, bool v)", asFunctionPtr(+[](Image* i, bool h, bool v) { Guarded([&] { i->Add_Border(h, v); }); }));
    t.Function("void Eliminate_Alpha()", asFunctionPtr(+[](Image* i) { Guarded([&] { i->Eliminate_Alpha(); }); }));
    t.Function("void Crop(const Box2i &clip)", asFunctionPtr(+[](Image* i, const Box2i& clip) { Guarded([&] { i->Crop(clip); }); }));
    t.Function("void Color_To_Alpha(const Color& color)",
               asFunctionPtr(+[](Image* i, const Color& c) { Guarded([&] { i->Color_To_Alpha(c); }); }));
    // Same bound as Resize, checked before Scale is called.
    t.Function("void Scale(uint new_width, uint new_height)", asFunctionPtr(+[](Image* i, unsigned w, unsigned h) {
                   if (w > Image::MAX_SIDE || h > Image::MAX_SIDE)
                       Script::Raise(Script::kOutOfRange);
                   else
                       Guarded([&] { i->Scale(w, h); });
               }));
    // loaded stays false when Load throws, so the script gets false along with the exception. The
    // directory is taken as uint here, not as DirectoryID.
    t.Function("bool Load(const string&, uint directory_id)", asFunctionPtr(+[](Image* i, const ScriptString& name, unsigned d) {
                   bool loaded = false;
                   Guarded([&] { loaded = i->Load(name.text, d); });
                   return loaded;
               }));
}

void Register_Surface(asIScriptEngine& engine)
{
    // Engine-owned with no factory, so a script only works with surfaces the engine hands it.
    Script::Register_Engine_Owned(engine, "Surface");
    TypeRegistrar t(engine, "Surface");
    t.Function("bool Get_Additive()", asFunctionPtr(+[](Surface* s) { return s->Get_Additive(); }));
    t.Function("int Get_Width()", asFunctionPtr(+[](Surface* s) { return s->Get_Width(); }));
    t.Function("int Get_Height()", asFunctionPtr(+[](Surface* s) { return s->Get_Height(); }));
    t.Function("Box2i Get_Clip() const", asFunctionPtr(+[](const Surface* s) { return s->Get_Clip(); }));
    // The nested surface comes back as the reference Create_Nested_Surface returns, typed Surface&
    // as on the C++ side.
    t.Function("Surface& Create_Nested_Surface(const Box2i& real, const Box2i& view, bool additive)",
               asFunctionPtr(+[](Surface* s, const Box2i& real, const Box2i& view, bool additive) -> Surface& {
                   return s->Create_Nested_Surface(real, view, additive);
               }));
    // Six Draw overloads take the position as two floats, as a Vector2f, or as a Transform, each
    // with and without a clip box. Every clip overload adds an additive flag, and the Transform
    // forms take no mirror or transparency.
    t.Function("void Draw( float x, float y, bool horizontal_mirror, bool vertical_mirror, float transparency)",
               asFunctionPtr(+[](Surface* s, float x, float y, bool h, bool v, float a) { s->Draw(x, y, h, v, a); }));
    t.Function("void Draw( float x, float y, const Box2i &clip, bool horizontal_mirror, bool vertical_mirror, float "
               "transparency, bool additive)",
               asFunctionPtr(+[](Surface* s, float x, float y, const Box2i& clip, bool h, bool v, float a, bool add) {
                   s->Draw(x, y, clip, h, v, a, add);
               }));
    t.Function("void Draw( const Transform &t)", asFunctionPtr(+[](Surface* s, const Transform& x) { s->Draw(x); }));
    t.Function("void Draw( const Transform &t, const Box2i &clip, bool additive)",
               asFunctionPtr(+[](Surface* s, const Transform& x, const Box2i& clip, bool add) { s->Draw(x, clip, add); }));
    t.Function("void Draw( const Vector2f &pos, bool horizontal_mirror, bool vertical_mirror, float transparency)",
               asFunctionPtr(+[](Surface* s, const Vector2f& p, bool h, bool v, float a) { s->Draw(p, h, v, a); }));
    t.Function("void Draw( const Vector2f &pos, const Box2i &clip, bool horizontal_mirror, bool vertical_mirror, "
               "float transparency, bool additive)",
               asFunctionPtr(+[](Surface* s, const Vector2f& p, const Box2i& clip, bool h, bool v, float a, bool add) {
                   s->Draw(p, clip, h, v, a, add);
               }));
    // The overload with no rect calls Create_Overlay with no argument. Update has the same two
    // forms.
    t.Function("Overlay Create_Overlay(const Box2i& rect)",
               asFunctionPtr(+[](Surface* s, const Box2i& rect) { return s->Create_Overlay(rect); }));
    t.Function("Overlay Create_Overlay()", asFunctionPtr(+[](Surface* s) { return s->Create_Overlay(); }));
    t.Function("void Update(const Box2i& rect)", asFunctionPtr(+[](Surface* s, const Box2i& rect) { s->Update(rect); }));
    t.Function("void Update()", asFunctionPtr(+[](Surface* s) { s->Update(); }));
}

void Register_Fonts(asIScriptEngine& engine)
{
    // Both enums use the engine's alignment constants, so script values reach the C++ font code
    // unchanged.
    Script::Register_Enum(engine, "HAlign", {{"H_LEFT", H_LEFT}, {"H_CENTER", H_CENTER}, {"H_RIGHT", H_RIGHT},
                                             {"H_JUSTIFIED", H_JUSTIFIED}});
    Script::Register_Enum(engine, "VAlign", {{"V_TOP", V_TOP}, {"V_CENTER", V_CENTER}, {"V_BASELINE", V_BASELINE},
                                             {"V_BOTTOM", V_BOTTOM}});
    Script::Register_Engine_Owned(engine, "CachedFontTT");
    TypeRegistrar t(engine, "CachedFontTT");
    t.Function("void Clear()", asFunctionPtr(+[](CachedFontTT* f) { f->Clear(); }));
    // Script wchar_t arrives as char16_t, matching the wchar_t used by the Archive bindings.
    t.Function("bool Is_Visible(wchar_t unicode)", asFunctionPtr(+[](CachedFontTT* f, char16_t c) { return f->Is_Visible(c); }));
    t.Function("float Get_Interlining()", asFunctionPtr(+[](CachedFontTT* f) { return f->Get_Interlining(); }));
    t.Function("float Get_Height()", asFunctionPtr(+[](CachedFontTT* f) { return f->Get_Height(); }));
    t.Function("float Get_Width()", asFunctionPtr(+[](CachedFontTT* f) { return f->Get_Width(); }));
    t.Function("float Get_Ascent()", asFunctionPtr(+[](CachedFontTT* f) { return f->Get_Ascent(); }));
    // Face is registered as an engine-owned type with no methods of its own.
    Script::Register_Engine_Owned(engine, "Face");
}

} // namespace

namespace ScriptBindings {

void Register_Graphics(asIScriptEngine& engine)
{
    // The order matters: Register_Overlay declares both Overlay and Image, Register_Image fills in
    // Image, and Surface methods return Overlay.
    Register_Overlay(engine);
    Register_Image(engine);
    Register_Surface(engine);
    Register_Fonts(engine);
}

} // namespace ScriptBindings

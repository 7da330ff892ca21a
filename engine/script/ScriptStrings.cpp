// The `string` and `wstring` script types: factories, comparison,
// concatenation, indexing, number formatting and the string literals.

#include "engine/script/ScriptBindings.h"
#include "engine/script/ScriptSupport.h"
#include "engine/script/ScriptText.h"

#include <cstdio>
#include <cstring>

using namespace AngelScript;

// Decodes UTF-8 bytes into UTF-16 units. One-byte, two-byte and three-byte sequences each become a
// single unit. For example, bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9.
std::u16string Script_Widen(std::string_view text)
{
    std::u16string wide;
    // Every step consumes at least one byte and emits exactly one unit, so the result never has
    // more units than the input has bytes.
    wide.reserve(text.size());
    // Bytes past the end read as 0, so a sequence cut off at the end of the text never reads
    // beyond it.
    auto byte = [&text](size_t i) -> unsigned { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    size_t i = 0;
    while (i < text.size()) {
        const unsigned lead = byte(i);
        if (lead < 0x80) {
            wide.push_back(static_cast<char16_t>(lead));
            i += 1;
        } else if (lead <= 0xDF) {
            wide.push_back(static_cast<char16_t>(((lead & 0x1F) << 6) | (byte(i + 1) & 0x3F)));
            i += 2;
        } else {
            // For example, bytes E2 82 AC give (0x2 << 12) | (0x02 << 6) | 0x2C = 0x20AC.
            wide.push_back(
                static_cast<char16_t>(((lead & 0x0F) << 12) | ((byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F)));
            i += 3;
        }
    }
    return wide;
}

namespace {

using S = ScriptString;
using W = ScriptWString;

// Literals become constant `string` objects held by the engine.
class LiteralFactory : public asIStringFactory
{
public:
    // AngelScript asks for one constant per literal. Each constant is a new string that lives
    // until ReleaseStringConstant drops it.
    const void* GetStringConstant(const char* data, asUINT length) override
    {
        return new S(std::string(data, length));
    }
    int ReleaseStringConstant(const void* text) override
    {
        if (!text)
            return asERROR;
        // Releases the reference taken when the constant was created in GetStringConstant.
        static_cast<const S*>(text)->Release();
        return asSUCCESS;
    }
    // Either output pointer may be null, so a caller can ask for the length alone and then call
    // again with a buffer of that size.
    int GetRawStringData(const void* text, char* data, asUINT* length) const override
    {
        if (!text)
            return asERROR;
        const std::string& bytes = static_cast<const S*>(text)->text;
        if (length)
            *length = static_cast<asUINT>(bytes.size());
        if (data)
            std::memcpy(data, bytes.data(), bytes.size());
        return asSUCCESS;
    }
};

// The engine keeps a pointer to this factory after RegisterStringFactory, so it must outlive the
// engine; a namespace-scope object does.
LiteralFactory gLiterals;

// Numbers as the scripts print them: "%g" for float (widened) and double,
// "%d" for int, "%u" for uint.
std::string Format(double value)
{
    char buffer[64];
    // "%g" keeps six significant digits. For example, 0.5 gives "0.5" and 1234567.0 gives
    // "1.23457e+06". Its output fits well within 64 bytes.
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}
std::string Format(float value) { return Format(static_cast<double>(value)); }
std::string Format(int value) { return std::to_string(value); }
std::string Format(unsigned value) { return std::to_string(value); }

template <class Text>
Text As(const std::string& ascii)
{
    // The text is copied unit by unit. Format only yields ASCII digits, signs, '.', 'e' and
    // "inf"/"nan", so each byte maps to the same wide unit.
    return Text(ascii.begin(), ascii.end());
}

// What a text of the other kind adds to or compares with this kind.
const std::string& Same(const S& s, const std::string*) { return s.text; }
// The null tag pointer's type picks the result kind. There is no wide-to-narrow overload, so any
// operation involving a wstring works in wide text.
const std::u16string& Same(const W& w, const std::u16string*) { return w.text; }
std::u16string Same(const S& s, const std::u16string*) { return Script_Widen(s.text); }

template <class Text>
ScriptText<Text>* Make() { return new ScriptText<Text>; }
template <class Text, class From>
ScriptText<Text>* Make_From(const From& other)
{
    // The target kind picks the overload: a copy of the same kind, or widening from string for the
    // wstring factory.
    return new ScriptText<Text>(Text(Same(other, static_cast<const Text*>(nullptr))));
}

template <class Text, class Other>
bool Equals(const ScriptText<Text>* self, const Other& other)
{
    using Wide = std::conditional_t<std::is_same_v<Text, std::string> && std::is_same_v<Other, S>, std::string,
                                    std::u16string>;
    // Both sides are compared narrow only when both are string. For example, string "é" == wstring
    // "é" widens the string through Script_Widen and then compares UTF-16 units.
    return Same(*self, static_cast<const Wide*>(nullptr)) == Same(other, static_cast<const Wide*>(nullptr));
}

template <class Text, class Other>
int Compare(const ScriptText<Text>* self, const Other& other)
{
    using Wide = std::conditional_t<std::is_same_v<Text, std::string> && std::is_same_v<Other, S>, std::string,
                                    std::u16string>;
    const int c = Same(*self, static_cast<const Wide*>(nullptr)).compare(Same(other, static_cast<const Wide*>(nullptr)));
    // basic_string::compare may return any magnitude, so the result is clamped to -1, 0 or 1.
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// a + b: wide when either side is.
template <class Text, class Other>
auto* Add(const ScriptText<Text>* self, const Other& other)
{
    constexpr bool narrow = std::is_same_v<Text, std::string> && std::is_same_v<Other, S>;
    using Result = std::conditional_t<narrow, std::string, std::u16string>;
    // Always allocates a new text. For example, "ab" + wstring "c" gives a new wstring "abc".
    return new ScriptText<Result>(Same(*self, static_cast<const Result*>(nullptr)) +
                                  Same(other, static_cast<const Result*>(nullptr)));
}

template <class Text, class Other>
ScriptText<Text>& Assign(ScriptText<Text>* self, const Other& other)
{
    // Replaces the whole text. Assigning a string to a wstring widens it first.
    self->text = Same(other, static_cast<const Text*>(nullptr));
    return *self;
}

template <class Text, class Other>
ScriptText<Text>& Add_Assign(ScriptText<Text>* self, const Other& other)
{
    self->text += Same(other, static_cast<const Text*>(nullptr));
    return *self;
}

template <class Text, class Number>
ScriptText<Text>& Assign_Number(ScriptText<Text>* self, Number value)
{
    // Replaces the text with the number's formatting. For example, s = 2.5 gives "2.5", and s = 3u
    // gives "3".
    self->text = As<Text>(Format(value));
    return *self;
}

template <class Text, class Number>
ScriptText<Text>& Add_Assign_Number(ScriptText<Text>* self, Number value)
{
    self->text += As<Text>(Format(value));
    return *self;
}

template <class Text, class Number>
ScriptText<Text>* Add_Number(const ScriptText<Text>* self, Number value)
{
    return new ScriptText<Text>(self->text + As<Text>(Format(value)));
}

template <class Text, class Number>
ScriptText<Text>* Add_Number_Reversed(const ScriptText<Text>* self, Number value)
{
    // Used for the number-first form. For example, 1 + "x" calls this with self = "x" and gives
    // "1x".
    return new ScriptText<Text>(As<Text>(Format(value)) + self->text);
}

template <class Text>
auto& At(ScriptText<Text>* self, asUINT index)
{
    using Unit = std::conditional_t<std::is_same_v<Text, std::string>, uint8_t, char16_t>;
    // An index equal to the length is already out of range. For example, "abc"[3] raises.
    if (index >= self->text.size()) {
        Script::Raise(Script::kOutOfRange);
        // Never read: the script stops at the exception.
        static thread_local Unit nowhere;
        // Reset on each call so whatever a previous out-of-range write left there does not
        // persist.
        nowhere = 0;
        return nowhere;
    }
    // For string, the char is viewed as uint8_t so the script sees 0..255. For wstring, Unit is
    // char16_t itself. Writes through the reference change the text in place.
    return reinterpret_cast<Unit&>(self->text[index]);
}

template <class Text>
asUINT Length(const ScriptText<Text>* self) { return static_cast<asUINT>(self->text.size()); }

template <class Text>
void Resize(ScriptText<Text>* self, asUINT size)
{
    // Far beyond any text a script needs; a wild size must not exhaust memory.
    constexpr asUINT kLimit = 1u << 26;
    // kLimit is 67,108,864 units, about 128 MiB for a wstring. For example, resize(0x80000000)
    // raises and leaves the text unchanged.
    if (size > kLimit) {
        Script::Raise(Script::kOutOfRange);
        return;
    }
    // Growing pads the text with zero units; shrinking drops the tail.
    self->text.resize(size);
}

template <class Text>
void Add_Ref(const ScriptText<Text>* self) { self->Add_Ref(); }
template <class Text>
void Release(const ScriptText<Text>* self) { self->Release(); }

template <class Text>
void Register_Methods(asIScriptEngine& engine, const std::string& name, const char* unit)
{
    using Self = ScriptText<Text>;
    // Every method is registered object-first, so each free function above receives the text as
    // its first parameter. A failure reports `type::declaration`.
    auto method = [&](const std::string& declaration, const asSFuncPtr& function) {
        Script::Check(engine.RegisterObjectMethod(name.c_str(), declaration.c_str(), function, asCALL_CDECL_OBJFIRST),
                      name + "::" + declaration);
    };
    auto behaviour = [&](asEBehaviours kind, const std::string& declaration, const asSFuncPtr& function,
                         asDWORD convention) {
        Script::Check(engine.RegisterObjectBehaviour(name.c_str(), kind, declaration.c_str(), function, convention),
                      name + "::" + declaration);
    };
    const std::string& n = name;
    behaviour(asBEHAVE_ADDREF, "void f()", asFUNCTION(Add_Ref<Text>), asCALL_CDECL_OBJFIRST);
    behaviour(asBEHAVE_RELEASE, "void f()", asFUNCTION(Release<Text>), asCALL_CDECL_OBJFIRST);
    // Two factories are registered: an empty one and a copy of the same kind.
    behaviour(asBEHAVE_FACTORY, n + "@ f()", asFUNCTION(Make<Text>), asCALL_CDECL);
    behaviour(asBEHAVE_FACTORY, n + "@ f(const " + n + "& in)", asFUNCTION((Make_From<Text, Self>)), asCALL_CDECL);

    // Both comparison kinds are registered on each type, so comparing string with wstring compiles
    // without an explicit conversion.
    method("bool opEquals(const string& in) const", asFUNCTION((Equals<Text, S>)));
    method("bool opEquals(const wstring& in) const", asFUNCTION((Equals<Text, W>)));
    method("int opCmp(const string& in) const", asFUNCTION((Compare<Text, S>)));
    method("int opCmp(const wstring& in) const", asFUNCTION((Compare<Text, W>)));
    method(n + "@ opAdd(const " + n + "& in) const", asFUNCTION((Add<Text, Self>)));
    // One At serves both the mutable and const indexers. The unit name is "uint8" for string and
    // "wchar_t" for wstring.
    method(std::string(unit) + "& opIndex(uint)", asFUNCTION(At<Text>));
    method(std::string("const ") + unit + "& opIndex(uint) const", asFUNCTION(At<Text>));
    method("uint length() const", asFUNCTION(Length<Text>));
    method("void resize(uint)", asFUNCTION(Resize<Text>));
    method(n + "& opAssign(const " + n + "& in)", asFUNCTION((Assign<Text, Self>)));
    method(n + "& opAddAssign(const " + n + "& in)", asFUNCTION((Add_Assign<Text, Self>)));

    // The null pointer argument only carries the number type, so one lambda instantiates the four
    // operators for each type.
    auto numbers = [&]<class Number>(const char* type, Number*) {
        const std::string t = type;
        method(n + "& opAssign(" + t + ")", asFUNCTION((Assign_Number<Text, Number>)));
        method(n + "& opAddAssign(" + t + ")", asFUNCTION((Add_Assign_Number<Text, Number>)));
        method(n + "@ opAdd(" + t + ") const", asFUNCTION((Add_Number<Text, Number>)));
        method(n + "@ opAdd_r(" + t + ") const", asFUNCTION((Add_Number_Reversed<Text, Number>)));
    };
    // Each of the four number types gets opAssign, opAddAssign, opAdd and opAdd_r.
    numbers("double", static_cast<double*>(nullptr));
    numbers("float", static_cast<float*>(nullptr));
    numbers("int", static_cast<int*>(nullptr));
    numbers("uint", static_cast<unsigned*>(nullptr));
}

} // namespace

namespace ScriptBindings {

// Declaring both types first lets the method declarations refer to each other. For example,
// string's opEquals(const wstring&) needs wstring to exist already.
void Register_String_Types(asIScriptEngine& engine)
{
    Script::Check(engine.RegisterObjectType("string", 0, asOBJ_REF), "string");
    Script::Check(engine.RegisterObjectType("wstring", 0, asOBJ_REF), "wstring");
    // wchar_t becomes a script alias of uint16, which is the wstring unit used by opIndex and by
    // the language manager's separators.
    Script::Check(engine.RegisterTypedef("wchar_t", "uint16"), "wchar_t");
}

void Register_String_Methods(asIScriptEngine& engine)
{
    Register_Methods<std::string>(engine, "string", "uint8");
    Register_Methods<std::u16string>(engine, "wstring", "wchar_t");
    // The mixed forms.
    Script::Check(engine.RegisterObjectBehaviour("wstring", asBEHAVE_FACTORY, "wstring@ f(const string& in)",
                                                 asFUNCTION((Make_From<std::u16string, S>)), asCALL_CDECL),
                  "wstring@ f(const string& in)");
    Script::Check(engine.RegisterObjectMethod("string", "wstring@ opAdd(const wstring& in) const",
                                              asFUNCTION((Add<std::string, W>)), asCALL_CDECL_OBJFIRST),
                  "string::opAdd(const wstring& in)");
    Script::Check(engine.RegisterObjectMethod("wstring", "wstring@ opAdd(const string& in) const",
                                              asFUNCTION((Add<std::u16string, S>)), asCALL_CDECL_OBJFIRST),
                  "wstring::opAdd(const string& in)");
    Script::Check(engine.RegisterObjectMethod("wstring", "wstring& opAssign(const string& in)",
                                              asFUNCTION((Assign<std::u16string, S>)), asCALL_CDECL_OBJFIRST),
                  "wstring::opAssign(const string& in)");
    Script::Check(engine.RegisterObjectMethod("wstring", "wstring& opAddAssign(const string& in)",
                                              asFUNCTION((Add_Assign<std::u16string, S>)), asCALL_CDECL_OBJFIRST),
                  "wstring::opAddAssign(const string& in)");
    // Literals in scripts become string objects through gLiterals.
    Script::Check(engine.RegisterStringFactory("string", &gLiterals), "string literals");
}

} // namespace ScriptBindings

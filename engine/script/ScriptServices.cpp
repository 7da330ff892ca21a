// The engine services the scripts reach through their global instances:
// resources, texts, the screen, mouse and keyboard, the log and the sound
// lines.

#include "engine/audio/DynamicHandle.h"
#include "engine/audio/Line.h"
#include "engine/audio/Sample.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/language/S_LanguageManager.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/input/InputCodes.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/resource/ResourceManager.h"
#include "engine/script/ScriptBindings.h"
#include "engine/script/ScriptText.h"

using namespace AngelScript;
using Script::TypeRegistrar;

namespace {

using S = ScriptString;
using W = ScriptWString;

// A resource getter never hands a script a null reference: a name the list
// does not declare (or declares as another kind) and a resource whose group
// is not loaded both stop the script.
template <class T>
T* Get_Loaded(const ResourceManager* resources, const S& name, T* (ResourceManager::*getter)(const std::string&) const)
{
    // The getter can fail in two ways, by throwing or by returning null, and both end in
    // Script::Raise, so a script never receives a null `Surface&`, `CachedFontTT&` or `Face&`.
    try {
        if (T* resource = (resources->*getter)(name.text))
            return resource;
        Script::Raise("Resource not loaded: " + name.text);
    } catch (const Nimbo::Exception& e) {
        Script::Raise(e.Get_Message());
    }
    // Reached only after a Raise; the script never sees this pointer because it stops at the
    // raised exception.
    return nullptr;
}

// Each getter lambda takes the manager as its first parameter, in place of `this`. The three
// reference-returning getters share Get_Loaded by passing the ResourceManager member function to
// call. The declarations name Surface, CachedFontTT and Face, so those types must already be
// registered with the engine.
void Register_Resources(asIScriptEngine& engine)
{
    Script::Register_Engine_Owned(engine, "ResourceManager");
    TypeRegistrar t(engine, "ResourceManager");
    t.Function("Surface& Get_Surface(const string&)", asFunctionPtr(+[](const ResourceManager* r, const S& name) {
                   return Get_Loaded(r, name, &ResourceManager::Get_Surface);
               }));
    t.Function("CachedFontTT& Get_CachedFontTT(const string&)", asFunctionPtr(+[](const ResourceManager* r, const S& name) {
                   return Get_Loaded(r, name, &ResourceManager::Get_CachedFontTT);
               }));
    t.Function("Face& Get_FontTT(const string&)", asFunctionPtr(+[](const ResourceManager* r, const S& name) {
                   return Get_Loaded(r, name, &ResourceManager::Get_FontTT);
               }));
    // Get_FileName hands back a `string@` handle, so each call allocates a new string. A thrown
    // engine exception becomes a script exception, followed by a null handle.
    t.Function("string@ Get_FileName(const string&)", asFunctionPtr(+[](const ResourceManager* r, const S& name) -> S* {
                   try {
                       return new S(r->Get_FileName(name.text));
                   } catch (const Nimbo::Exception& e) {
                       Script::Raise(e.Get_Message());
                       return nullptr;
                   }
               }));
}

// Each lambda takes the language manager first. The `wstring&` parameters are output parameters:
// the manager writes straight into their `text`.
void Register_Language(asIScriptEngine& engine)
{
    using L = S_LanguageManager;
    Script::Register_Engine_Owned(engine, "LanguageManager");
    TypeRegistrar t(engine, "LanguageManager");
    // The padding width is checked before the formatter sees it. For example, spaces = 40 or
    // spaces = -1 raises out-of-range and leaves `out` untouched.
    t.Function("void Format_Currency(wstring& out, int amount, int spaces, bool fill)",
               asFunctionPtr(+[](const L* l, W& out, int amount, int spaces, bool fill) {
                   // The formatter pads to at most 31 characters.
                   if (spaces < 0 || spaces > 31) {
                       Script::Raise(Script::kOutOfRange);
                       return;
                   }
                   l->Format_Currency(out.text, amount, spaces, fill);
               }));
    // Separators come back as single UTF-16 units, which match the script's `wchar_t` (uint16).
    t.Function("wchar_t Get_ThousandSeparator()", asFunctionPtr(+[](const L* l) { return l->Get_ThousandSeparator(); }));
    t.Function("wchar_t Get_DecimalSeparator()", asFunctionPtr(+[](const L* l) { return l->Get_DecimalSeparator(); }));
    t.Function("void Get_CurrencySymbol(wstring& cv)", asFunctionPtr(+[](const L* l, W& out) { l->Get_CurrencySymbol(out.text); }));
    t.Function("bool Get_AllowJustifying()", asFunctionPtr(+[](const L* l) { return l->Get_AllowJustifying(); }));
    // Get and Query differ on a missing id. Get lets the manager's exception become a script
    // exception, while Query returns a null handle so a script can test for the text without
    // stopping.
    t.Function("wstring@ Get(const string& id)", asFunctionPtr(+[](const L* l, const S& id) -> W* {
                   try {
                       return new W(l->Get(id.text));
                   } catch (const Nimbo::Exception& e) {
                       Script::Raise(e.Get_Message());
                       return nullptr;
                   }
               }));
    t.Function("wstring@ Query(const string& id)", asFunctionPtr(+[](const L* l, const S& id) -> W* {
                   const std::u16string* text = l->Query(id.text);
                   // The found text is copied into a new wstring, and a null pointer from Query
                   // becomes a null handle.
                   return text ? new W(*text) : nullptr;
               }));
}

void Register_Screen(asIScriptEngine& engine)
{
    // The CursorId enum is registered before the Screen methods because Set_Cursor's declaration
    // names it, and AngelScript rejects declarations that use unknown types.
    Script::Register_Enum(engine, "CursorId", {{"CURSOR_ARROW", CURSOR_ARROW}, {"CURSOR_HAND", CURSOR_HAND},
                                               {"CURSOR_CROSS", CURSOR_CROSS}, {"CURSOR_EDIT", CURSOR_EDIT}});
    Script::Register_Engine_Owned(engine, "Screen");
    TypeRegistrar t(engine, "Screen");
    t.Function("bool Has_Focus()", asFunctionPtr(+[](Screen* s) { return s->Has_Focus(); }));
    t.Function("bool Is_Iconic()", asFunctionPtr(+[](Screen* s) { return s->Is_Iconic(); }));
    t.Function("void Close()", asFunctionPtr(+[](Screen* s) { s->Close(); }));
    t.Function("void Set_Show_Cursor(bool value)", asFunctionPtr(+[](Screen* s, bool v) { s->Set_Show_Cursor(v); }));
    t.Function("bool Get_Show_Cursor()", asFunctionPtr(+[](Screen* s) { return s->Get_Show_Cursor(); }));
    // A script enum value reaches the lambda as a plain int and is passed on unchanged.
    t.Function("void Set_Cursor(CursorId cursor_id)", asFunctionPtr(+[](Screen* s, int id) { s->Set_Cursor(id); }));
    t.Function("void Set_Allow_Close(bool)", asFunctionPtr(+[](Screen* s, bool v) { s->Set_Allow_Close(v); }));
    t.Function("bool Get_Allow_Close()", asFunctionPtr(+[](Screen* s) { return s->Get_Allow_Close(); }));
    t.Function("void Set_Close_Attempt(bool value)", asFunctionPtr(+[](Screen* s, bool v) { s->Set_Close_Attempt(v); }));
    t.Function("bool Get_Close_Attempt() const", asFunctionPtr(+[](const Screen* s) { return s->Get_Close_Attempt(); }));
    t.Function("float Get_FPS()", asFunctionPtr(+[](Screen* s) { return s->Get_FPS(); }));
    t.Function("int Get_Width() const", asFunctionPtr(+[](const Screen* s) { return s->Get_Width(); }));
    t.Function("int Get_Height() const", asFunctionPtr(+[](const Screen* s) { return s->Get_Height(); }));
    t.Function("int Get_Bpp() const", asFunctionPtr(+[](const Screen* s) { return s->Get_Bpp(); }));
    t.Function("int Get_Renderer() const", asFunctionPtr(+[](const Screen* s) { return s->Get_Renderer(); }));
    t.Function("void Set_FullScreen(bool value) const", asFunctionPtr(+[](Screen* s, bool v) { s->Set_FullScreen(v); }));
    t.Function("bool Get_FullScreen() const", asFunctionPtr(+[](const Screen* s) { return s->Get_FullScreen(); }));
    t.Function("void Set_Vertical_Sync(bool value) const", asFunctionPtr(+[](Screen* s, bool v) { s->Set_Vertical_Sync(v); }));
}

// Buttons and keys come from scripts as any number: only the enumerations'
// values are accepted.
bool Valid_Button(int button)
{
    // The accepted range runs from MOUSE_BUTTON_ANY up to, but not including, kMouseButtonCount.
    // Button kMouseButtonCount itself raises and returns false.
    if (button >= MOUSE_BUTTON_ANY && button < kMouseButtonCount)
        return true;
    Script::Raise(Script::kOutOfRange);
    return false;
}

bool Valid_Key(int key)
{
    // Same rule as Valid_Button: KEY_ANY is the lowest accepted code, and kKeyboardKeyCount is the
    // first rejected one.
    if (key >= KEY_ANY && key < kKeyboardKeyCount)
        return true;
    Script::Raise(Script::kOutOfRange);
    return false;
}

void Register_Mouse(asIScriptEngine& engine)
{
    Script::Register_Enum(engine, "MouseButton",
                          {{"MOUSE_BUTTON_ANY", MOUSE_BUTTON_ANY}, {"MOUSE_BUTTON_LEFT", MOUSE_BUTTON_LEFT},
                           {"MOUSE_BUTTON_MIDDLE", MOUSE_BUTTON_MIDDLE}, {"MOUSE_BUTTON_RIGHT", MOUSE_BUTTON_RIGHT},
                           {"MOUSE_BUTTON_WHEEL_UP", MOUSE_BUTTON_WHEEL_UP},
                           {"MOUSE_BUTTON_WHEEL_DOWN", MOUSE_BUTTON_WHEEL_DOWN}});
    Script::Register_Engine_Owned(engine, "Mouse");
    TypeRegistrar t(engine, "Mouse");
    t.Function("int Get_X()", asFunctionPtr(+[](Mouse* m) { return m->Get_X(); }));
    t.Function("int Get_Y()", asFunctionPtr(+[](Mouse* m) { return m->Get_Y(); }));
    t.Function("int Get_Z()", asFunctionPtr(+[](Mouse* m) { return m->Get_Z(); }));
    t.Function("bool Is_In_Window()", asFunctionPtr(+[](Mouse* m) { return m->Is_In_Window(); }));
    t.Function("bool Moved()", asFunctionPtr(+[](Mouse* m) { return m->Moved(); }));
    // The && short-circuits, so Get_Button never receives an out-of-range button. The script gets
    // false together with the raised exception.
    t.Function("bool Get_Button(int button)",
               asFunctionPtr(+[](Mouse* m, int b) { return Valid_Button(b) && m->Get_Button(b); }));
    t.Function("bool Get_Button_Click(int button)",
               asFunctionPtr(+[](Mouse* m, int b) { return Valid_Button(b) && m->Get_Button_Click(b); }));
    t.Function("void Reset()", asFunctionPtr(+[](Mouse* m) { m->Reset(); }));
}

// KeyboardKey is built value by value rather than through Register_Enum, because the function
// keys, digits and letters are generated in loops from base codes.
void Register_Keyboard(asIScriptEngine& engine)
{
    static const std::pair<const char*, int> fixed[] = {
        {"KEY_ANY", KEY_ANY}, {"KEY_NO_KEY", KEY_NO_KEY}, {"KEY_ENTER", KEY_ENTER}, {"KEY_ESCAPE", KEY_ESCAPE},
        {"KEY_SPACE", KEY_SPACE}, {"KEY_MINUS", KEY_MINUS}, {"KEY_INSERT", KEY_INSERT}, {"KEY_DELETE", KEY_DELETE},
        {"KEY_PGUP", KEY_PGUP}, {"KEY_PGDW", KEY_PGDW}, {"KEY_TAB", KEY_TAB}, {"KEY_LEFT_SHIFT", KEY_LEFT_SHIFT},
        {"KEY_LEFT_CONTROL", KEY_LEFT_CONTROL}, {"KEY_LEFT_ALT", KEY_LEFT_ALT}, {"KEY_RIGHT_SHIFT", KEY_RIGHT_SHIFT},
        {"KEY_RIGHT_CONTROL", KEY_RIGHT_CONTROL}, {"KEY_RIGHT_ALT", KEY_RIGHT_ALT}, {"KEY_LEFT", KEY_LEFT},
        {"KEY_RIGHT", KEY_RIGHT}, {"KEY_UP", KEY_UP}, {"KEY_DOWN", KEY_DOWN}, {"KEY_NP_ENTER", KEY_NP_ENTER},
        {"KEY_NP_PLUS", KEY_NP_PLUS}, {"KEY_NP_MINUS", KEY_NP_MINUS}};
    // The enum type has to exist before RegisterEnumValue can add names to it. Each value's
    // failure is reported as `KeyboardKey::NAME`.
    Script::Check(engine.RegisterEnum("KeyboardKey"), "KeyboardKey");
    auto value = [&engine](const std::string& name, int number) {
        Script::Check(engine.RegisterEnumValue("KeyboardKey", name.c_str(), number), "KeyboardKey::" + name);
    };
    for (const auto& [name, number] : fixed)
        value(name, number);
    // This assumes KEY_F1..KEY_F12 are consecutive codes. For example, i = 3 gives KEY_F3 = KEY_F1
    // + 2.
    for (int i = 1; i <= 12; ++i)
        value("KEY_F" + std::to_string(i), KEY_F1 + i - 1);
    // The loop includes 9, so it registers ten top-row digits and ten numeric-pad digits. For
    // example, i = 7 gives KEY_7 = KEY_0 + 7 and KEY_NP_7 = KEY_NP_0 + 7.
    for (int i = 0; i <= 9; ++i) {
        value("KEY_" + std::to_string(i), KEY_0 + i);
        value("KEY_NP_" + std::to_string(i), KEY_NP_0 + i);
    }
    // The letters in keyboard order, from KEY_Q.
    const std::string letters = "QWERTYUIOPASDFGHJKLZXCVBNM";
    // Each letter's code is KEY_Q plus its position in the string. For example, 'A' at index 10
    // becomes KEY_Q + 10, and 'M' at index 25 becomes KEY_Q + 25.
    for (size_t i = 0; i < letters.size(); ++i)
        value(std::string("KEY_") + letters[i], KEY_Q + static_cast<int>(i));

    Script::Register_Enum(engine, "KeyboardVirtualKey",
                          {{"VKEY_NO_KEY", VKEY_NO_KEY}, {"VKEY_LEFT", VKEY_LEFT}, {"VKEY_UP", VKEY_UP},
                           {"VKEY_RIGHT", VKEY_RIGHT}, {"VKEY_DOWN", VKEY_DOWN}, {"VKEY_HOME", VKEY_HOME},
                           {"VKEY_END", VKEY_END}, {"VKEY_DELETE", VKEY_DELETE}, {"VKEY_BACKSPACE", VKEY_BACKSPACE},
                           {"VKEY_TAB", VKEY_TAB}, {"VKEY_ENTER", VKEY_ENTER}, {"VKEY_PGUP", VKEY_PGUP},
                           {"VKEY_PGDN", VKEY_PGDN}, {"VKEY_COPY", VKEY_COPY}, {"VKEY_CUT", VKEY_CUT},
                           {"VKEY_PASTE", VKEY_PASTE}, {"VKEY_LEFT_TOKEN", VKEY_LEFT_TOKEN},
                           {"VKEY_RIGHT_TOKEN", VKEY_RIGHT_TOKEN}});

    // Keyboard is registered after both enums because Get_Key and Get_Key_Stroke declare a
    // KeyboardKey parameter.
    Script::Register_Engine_Owned(engine, "Keyboard");
    TypeRegistrar t(engine, "Keyboard");
    t.Function("void Clear_Buffer()", asFunctionPtr(+[](Keyboard* k) { k->Clear_Buffer(); }));
    t.Function("wchar_t Get_Char()", asFunctionPtr(+[](Keyboard* k) { return k->Get_Char(); }));
    t.Function("void Reset()", asFunctionPtr(+[](Keyboard* k) { k->Reset(); }));
    // The KeyboardKey value arrives as an int and goes through Valid_Key before the keyboard reads
    // it.
    t.Function("bool Get_Key(KeyboardKey key)", asFunctionPtr(+[](Keyboard* k, int key) { return Valid_Key(key) && k->Get_Key(key); }));
    t.Function("bool Get_Key_Stroke(KeyboardKey key)",
               asFunctionPtr(+[](Keyboard* k, int key) { return Valid_Key(key) && k->Get_Key_Stroke(key); }));
}

// The sound controls lines and dynamic handles share.
template <class T>
void Register_Controls(TypeRegistrar& t)
{
    // These methods are added to whichever TypeRegistrar the caller passes in, so T must supply
    // every method named here. The call must happen while that registrar is in scope.
    t.Function("bool Is_Playing()", asFunctionPtr(+[](T* c) { return c->Is_Playing(); }));
    t.Function("void Set_Volume(float vol)", asFunctionPtr(+[](T* c, float v) { c->Set_Volume(v); }));
    t.Function("float Get_Volume()", asFunctionPtr(+[](T* c) { return c->Get_Volume(); }));
    t.Function("void Set_Frequency(float freq)", asFunctionPtr(+[](T* c, float v) { c->Set_Frequency(v); }));
    t.Function("float Get_Frequency()", asFunctionPtr(+[](T* c) { return c->Get_Frequency(); }));
    t.Function("void Set_Panning(float pan)", asFunctionPtr(+[](T* c, float v) { c->Set_Panning(v); }));
    t.Function("float Get_Panning() const", asFunctionPtr(+[](const T* c) { return c->Get_Panning(); }));
    t.Function("void Pause()", asFunctionPtr(+[](T* c) { c->Pause(); }));
    t.Function("void Resume()", asFunctionPtr(+[](T* c) { c->Resume(); }));
    t.Function("void FadeOutToPause(float seconds)", asFunctionPtr(+[](T* c, float s) { c->FadeOutToPause(s); }));
    t.Function("void FadeOutToStop(float seconds)", asFunctionPtr(+[](T* c, float s) { c->FadeOutToStop(s); }));
    t.Function("void FadeIn(float seconds, float volume)", asFunctionPtr(+[](T* c, float s, float v) { c->FadeIn(s, v); }));
    t.Function("void MoveVolumeTo(float vol, float seconds)", asFunctionPtr(+[](T* c, float v, float s) { c->MoveVolumeTo(v, s); }));
    t.Function("void MoveFrequencyTo(float freq, float seconds)",
               asFunctionPtr(+[](T* c, float v, float s) { c->MoveFrequencyTo(v, s); }));
    t.Function("void MovePanningTo(float pan, float seconds)",
               asFunctionPtr(+[](T* c, float v, float s) { c->MovePanningTo(v, s); }));
}

} // namespace

namespace ScriptBindings {

// These declarations use string, wstring and wchar_t, so Register_String_Types must already have
// run on this engine.
void Register_Services(asIScriptEngine& engine)
{
    // Resources, texts and screen are registered in turn; none of the three declares a type the
    // others use.
    Register_Resources(engine);
    Register_Language(engine);
    Register_Screen(engine);
}

void Register_Input(asIScriptEngine& engine)
{
    // Each helper registers its own enums before its device type, so the mouse and keyboard do not
    // depend on each other.
    Register_Mouse(engine);
    Register_Keyboard(engine);
}

void Register_Log(asIScriptEngine& engine)
{
    Script::Register_Engine_Owned(engine, "Log");
    TypeRegistrar t(engine, "Log");
    // Print takes the narrow string's bytes, so a wstring has to be converted by the script before
    // it is logged.
    t.Function("void Print(const string&)", asFunctionPtr(+[](Log* log, const S& text) { log->Print(text.text); }));
    t.Function("void Time()", asFunctionPtr(+[](Log* log) { log->Time(); }));
    t.Function("void Separator()", asFunctionPtr(+[](Log* log) { log->Separator(); }));
}

void Register_Audio(asIScriptEngine& engine)
{
    // All three types are declared before any methods are added, because the declarations refer to
    // each other: DynamicHandle takes `Sample&`, and Line returns `DynamicHandle&` and `Line&`.
    Script::Register_Engine_Owned(engine, "Sample");
    Script::Register_Engine_Owned(engine, "DynamicHandle");
    Script::Register_Engine_Owned(engine, "Line");
    {
        // Each block ends its TypeRegistrar before the next type gets one.
        TypeRegistrar t(engine, "Sample");
        // The declaration names DirectoryID, so that type must already be registered.
        t.Function("DirectoryID Get_DirectoryID() const", asFunctionPtr(+[](const Sample* s) { return s->Get_DirectoryID(); }));
        // The resource list owns every sample a script can reach; freeing one
        // here would leave the list holding a dangling sample.
        t.Function("void Release()", asFunctionPtr(+[](Sample* s) {
                       // The call only logs the sample's path. The sample stays usable for later
                       // Play and Enqueue calls.
                       Log::Get().Printf("Sample::Release -> %s: kept, the resource list owns it\n", s->Get_Path().c_str());
                   }));
    }
    {
        TypeRegistrar t(engine, "DynamicHandle");
        t.Function("void Enqueue(Sample& sample, bool looping)",
                   asFunctionPtr(+[](DynamicHandle* h, Sample& s, bool looping) { h->Enqueue(s, looping); }));
        t.Function("void Clear()", asFunctionPtr(+[](DynamicHandle* h) { h->Clear(); }));
        t.Function("void ClearNexts()", asFunctionPtr(+[](DynamicHandle* h) { h->ClearNexts(); }));
        t.Function("bool Get_Looping() const", asFunctionPtr(+[](const DynamicHandle* h) { return h->Get_Looping(); }));
        t.Function("void Set_Looping(bool looping)", asFunctionPtr(+[](DynamicHandle* h, bool v) { h->Set_Looping(v); }));
        // When a handle has no current sample, this raises instead of returning a null `Sample&`.
        t.Function("Sample& Get_Current_Sample()", asFunctionPtr(+[](DynamicHandle* h) {
                       Sample* sample = h->Get_Current_Sample();
                       if (!sample)
                           Script::Raise("No current sample");
                       return sample;
                   }));
        t.Function("uint Get_Position() const", asFunctionPtr(+[](const DynamicHandle* h) { return h->Get_Position(); }));
        t.Function("void Set_Position(uint position)", asFunctionPtr(+[](DynamicHandle* h, uint32_t p) { h->Set_Position(p); }));
        t.Function("void AutoRelease()", asFunctionPtr(+[](DynamicHandle* h) { h->AutoRelease(); }));
        // The shared volume, frequency, panning and fade controls are added after the
        // handle-specific methods.
        Register_Controls<DynamicHandle>(t);
    }
    // This registrar is not inside a block, so it lives until the function ends.
    TypeRegistrar t(engine, "Line");
    t.Function("void Play(Sample& sample, float volume, float freq, float pan)",
               asFunctionPtr(+[](Line* l, Sample& s, float v, float f, float p) { l->Play(s, v, f, p); }));
    // The new handle is returned as a reference owned by the line, not as a counted `@` handle.
    t.Function("DynamicHandle& Create_DynamicHandle()",
               asFunctionPtr(+[](Line* l) -> DynamicHandle& { return l->Create_DynamicHandle(); }));
    t.Function("Line& Create_Line()", asFunctionPtr(+[](Line* l) -> Line& { return l->Create_Line(); }));
    t.Function("void Set_Muted(bool value)", asFunctionPtr(+[](Line* l, bool v) { l->Set_Muted(v); }));
    t.Function("bool Get_Muted()", asFunctionPtr(+[](Line* l) { return l->Get_Muted(); }));
    // Lines get the same control set as dynamic handles through the one template.
    Register_Controls<Line>(t);
}

} // namespace ScriptBindings

/*
 * Exposes the profile types to AngelScript: AwardInfo, LevelStats, LevelPerformance and User, plus
 * a global Get_Current_User. The wrappers are capture-free lambdas, turned into plain function
 * pointers by the unary plus, that take the object as their first parameter. Properties map script
 * names straight onto C++ fields by byte offset. Register is meant to run once per engine: it
 * registers the type names first and their members after, and calls that would throw, such as a
 * bad award id, become script exceptions through Guarded.
 */
#include "game/profiles/UserScriptBindings.h"

#include "engine/core/Exception.h"
#include "engine/core/TextConversion.h"
#include "engine/script/ScriptText.h"
#include "game/profiles/AwardInfo.h"
#include "game/profiles/LevelPerformance.h"
#include "game/profiles/LevelStats.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"

#include <cstddef>
#include <exception>

using namespace AngelScript;
using Script::TypeRegistrar;

namespace {

// A record the profile refuses (an award id or level out of range) stops the
// script with the profile's message instead of handing it a null reference.
template <class Action>
auto Guarded(Action action) -> decltype(action())
{
    // Catches anything derived from std::exception; other exceptions are not caught here.
    try {
        return action();
    } catch (const std::exception& e) {
        Script::Raise(e.what());
    }
    // Reached after Script::Raise returns. The value-initialized result is null for the pointer
    // results used here, and the script sees the raised exception rather than the value.
    return {};
}

// LevelPerformance keeps private fields beside the public ones, so offsetof
// is not defined for it; the offset is measured on a record instead.
template <class Member>
int Offset_In_Performance(Member LevelPerformance::*member)
{
    // One default-constructed record per member type, kept for the program's life. Any record
    // gives the same offsets, so measuring one is enough.
    static const LevelPerformance probe;
    return static_cast<int>(reinterpret_cast<const char*>(&(probe.*member)) -
                            reinterpret_cast<const char*>(&probe));
}

void Register_AwardInfo(asIScriptEngine& engine)
{
    using A = AwardInfo;
    TypeRegistrar t(engine, "AwardInfo");
    // The script method names match the C++ ones so scripts read like the game code.
    t.Function("bool Get_Earned() const", asFunctionPtr(+[](const A* a) { return a->Get_Earned(); }));
    t.Function("void Set_Earned(bool)", asFunctionPtr(+[](A* a, bool earned) { a->Set_Earned(earned); }));
    t.Function("int Get_Data() const", asFunctionPtr(+[](const A* a) { return a->Get_Data(); }));
    t.Function("void Set_Data(int)", asFunctionPtr(+[](A* a, int data) { a->Set_Data(data); }));
    t.Function("int Get_Count(int) const", asFunctionPtr(+[](const A* a, int stage) { return a->Get_Count(stage); }));
    t.Function("bool Find(int, int)", asFunctionPtr(+[](A* a, int first, int second) { return a->Find(first, second); }));
    t.Function("void Push(int, int)", asFunctionPtr(+[](A* a, int first, int second) { a->Push(first, second); }));
}

void Register_LevelStats(asIScriptEngine& engine)
{
    using S = LevelStats;
    // Unlike the other three types, LevelStats is a plain value type. Scripts can make and copy
    // LevelStats values themselves, and the flags tell the engine that it holds only integers and
    // how it is laid out natively.
    Script::Check(engine.RegisterObjectType("LevelStats", sizeof(S),
                                            asOBJ_VALUE | asOBJ_POD | asGetTypeTraits<S>() | asOBJ_APP_CLASS_ALLINTS),
                  "LevelStats");
    TypeRegistrar t(engine, "LevelStats");
    t.Behaviour(asBEHAVE_CONSTRUCT, "void f()", asFUNCTION(Script::Construct<S>), asCALL_CDECL_OBJLAST);
    // Each declared script type must match the field's C++ type, because the script reads and
    // writes the bytes at that offset directly.
    t.Property("int mHasPlayed", offsetof(S, mHasPlayed));
    t.Property("int mAirplanesLost", offsetof(S, mAirplanesLost));
    t.Property("int mAirplanesServed", offsetof(S, mAirplanesServed));
    t.Property("int mEarlyArrivals", offsetof(S, mEarlyArrivals));
    t.Property("int mOnTimeArrivals", offsetof(S, mOnTimeArrivals));
    t.Property("int mLateArrivals", offsetof(S, mLateArrivals));
    t.Property("int mEarlyDepartures", offsetof(S, mEarlyDepartures));
    t.Property("int mOnTimeDepartures", offsetof(S, mOnTimeDepartures));
    t.Property("int mLateDepartures", offsetof(S, mLateDepartures));
    t.Property("int mScoreStep", offsetof(S, mScoreStep));
}

void Register_LevelPerformance(asIScriptEngine& engine)
{
    using P = LevelPerformance;
    TypeRegistrar t(engine, "LevelPerformance");
    t.Property("bool mHasPlayed", Offset_In_Performance(&P::mHasPlayed));
    t.Property("bool mHasFailed", Offset_In_Performance(&P::mHasFailed));
    t.Property("bool mHasReplayed", Offset_In_Performance(&P::mHasReplayed));
    t.Property("bool mHasBought", Offset_In_Performance(&P::mHasBought));
    t.Property("int mStage", Offset_In_Performance(&P::mStage));
    t.Property("int mLevel", Offset_In_Performance(&P::mLevel));
    t.Property("int mScore", Offset_In_Performance(&P::mScore));
    t.Property("int mMoney", Offset_In_Performance(&P::mMoney));
    // Embedded by value, which needs the full LevelStats registration to come first.
    t.Property("LevelStats mLevelStats", Offset_In_Performance(&P::mLevelStats));
    t.Function("bool Has_Improvement(const int) const ", asFunctionPtr(+[](const P* p, int id) { return p->Has_Improvement(id); }));
    t.Function("void Set_Improvement(const int) ", asFunctionPtr(+[](P* p, int id) { p->Set_Improvement(id); }));
    t.Function("void Remove_Improvement(const int) ", asFunctionPtr(+[](P* p, int id) { p->Remove_Improvement(id); }));
}

void Register_User(asIScriptEngine& engine)
{
    using U = User;
    using Text = ScriptString;
    TypeRegistrar t(engine, "User");
    t.Function("int Get_Tip() const", asFunctionPtr(+[](const U* u) { return u->Get_Tip(); }));
    t.Function("void Set_Tip(int)", asFunctionPtr(+[](U* u, int v) { u->Set_Tip(v); }));
    t.Function("int Get_SlotNumber() const", asFunctionPtr(+[](const U* u) { return u->Get_SlotNumber(); }));
    t.Function("void Set_SlotNumber(int)", asFunctionPtr(+[](U* u, int v) { u->Set_SlotNumber(v); }));
    t.Function("float Get_DynamicDifficulty() const", asFunctionPtr(+[](const U* u) { return u->Get_DynamicDifficulty(); }));
    t.Function("void Set_DynamicDifficulty(float)", asFunctionPtr(+[](U* u, float v) { u->Set_DynamicDifficulty(v); }));
    t.Function("float Get_MapX() const", asFunctionPtr(+[](const U* u) { return u->Get_MapX(); }));
    t.Function("void Set_MapX(float)", asFunctionPtr(+[](U* u, float v) { u->Set_MapX(v); }));
    t.Function("int Get_RepairsCount() const", asFunctionPtr(+[](const U* u) { return u->Get_RepairsCount(); }));
    t.Function("void Set_RepairsCount(int)", asFunctionPtr(+[](U* u, int v) { u->Set_RepairsCount(v); }));
    // Scripts can read the palette but not set it.
    t.Function("void Set_HasSavedGame(bool)", asFunctionPtr(+[](U* u, bool v) { u->Set_HasSavedGame(v); }));
    t.Function("bool Get_HasSavedGame() const", asFunctionPtr(+[](const U* u) { return u->Get_HasSavedGame(); }));
    // The name is wide in the profile and narrow (UTF-8) in the scripts.
    t.Function("string@ Get_Name() const", asFunctionPtr(+[](const U* u) { return new Text(Utf16_To_Utf8(u->Get_Name())); }));
    // Script_Widen converts back, so a name set from a script is stored in the profile's wide
    // form.
    t.Function("void Set_Name(string&)", asFunctionPtr(+[](U* u, Text& name) { u->Set_Name(Script_Widen(name.text)); }));
    t.Function("int Get_FurtherStage() const", asFunctionPtr(+[](const U* u) { return u->Get_FurtherStage(); }));
    t.Function("void Set_FurtherStage(int)", asFunctionPtr(+[](U* u, int v) { u->Set_FurtherStage(v); }));
    t.Function("int Get_FurtherLevel() const", asFunctionPtr(+[](const U* u) { return u->Get_FurtherLevel(); }));
    t.Function("void Set_FurtherLevel(int)", asFunctionPtr(+[](U* u, int v) { u->Set_FurtherLevel(v); }));
    t.Function("int Get_CurrentStage() const", asFunctionPtr(+[](const U* u) { return u->Get_CurrentStage(); }));
    t.Function("void Set_CurrentStage(int)", asFunctionPtr(+[](U* u, int v) { u->Set_CurrentStage(v); }));
    t.Function("int Get_CurrentLevel() const", asFunctionPtr(+[](const U* u) { return u->Get_CurrentLevel(); }));
    t.Function("void Set_CurrentLevel(int)", asFunctionPtr(+[](U* u, int v) { u->Set_CurrentLevel(v); }));
    t.Function("int Get_TotalPoints() const", asFunctionPtr(+[](const U* u) { return u->Get_TotalPoints(); }));
    t.Function("void Set_TotalPoints(int)", asFunctionPtr(+[](U* u, int v) { u->Set_TotalPoints(v); }));
    t.Function("int Get_Palette() const", asFunctionPtr(+[](const U* u) { return u->Get_Palette(); }));
    // An id outside the award range returns a null handle, with the script exception already
    // raised.
    t.Function("AwardInfo@ Get_AwardInfo(int)", asFunctionPtr(+[](U* u, int id) {
                   return Guarded([&]() -> AwardInfo* { return &u->Get_AwardInfo(id); });
               }));
    // Asking can create records, including records for missing earlier levels, so a script query
    // can grow the profile.
    t.Function("LevelPerformance@ Get_Level_Performance(int, int)", asFunctionPtr(+[](U* u, int stage, int level) {
                   return Guarded([&]() -> LevelPerformance* { return &u->Get_Level_Performance(stage, level); });
               }));
}

// Looks up the profile at each call, so a script sees a change of selection on its next call.
User* Current_User()
{
    S_UsersManager* users = S_UsersManager::Get_Instance();
    if (!users->Has_Current_User()) {
        Script::Raise("No current user");
        // The null is returned only after the script exception is raised, so the script never uses
        // it.
        return nullptr;
    }
    return &users->Get_Current_User();
}

} // namespace

void UserScriptBindings::Register(asIScriptEngine& engine)
{
    // A second call on the same engine does nothing, which avoids registering the types twice.
    if (engine.GetTypeInfoByName("User"))
        return;
    // The types first: LevelPerformance holds a LevelStats, User hands out
    // the other two.
    Script::Register_Engine_Owned(engine, "AwardInfo");
    Register_LevelStats(engine);
    Script::Register_Engine_Owned(engine, "LevelPerformance");
    Script::Register_Engine_Owned(engine, "User");
    Register_AwardInfo(engine);
    Register_LevelPerformance(engine);
    Register_User(engine);
    // The global returns a reference that may be null only when the script exception has already
    // been raised.
    Script::Global_Function(engine, "User& Get_Current_User()", asFUNCTION(Current_User));
}

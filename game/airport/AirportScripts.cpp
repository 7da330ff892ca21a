/*
 * Makes the airport's C++ interface callable from AngelScript and builds and runs the stage
 * scripts against it. Register must come first: it adds the enumerations, the palette type, the
 * player's records, the Airport methods and the global sAirport, and the stage scripts compile
 * against those. Compile builds a candidate module, swaps it in under Module_Name and fills the
 * base colours. Create_Stage then runs one stage's builder. Both go through Call, which uses the
 * single context mContext and turns script failures into Nimbo::Exception, while Guarded turns C++
 * failures inside bound calls into script exceptions.
 */
#include "game/airport/AirportScripts.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/TextConversion.h"
#include "engine/core/console/Console.h"
#include "engine/core/language/S_LanguageManager.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/script/ScriptText.h"
#include "game/actors/PlaneToPlace.h"
#include "game/actors/PlanesColorPalette.h"
#include "game/airport/Airport.h"
#include "game/hud/ImprovementButton.h"
#include "game/profiles/UserScriptBindings.h"

#include <cstdio>
#include <exception>
#include <initializer_list>
#include <vector>

using namespace AngelScript;
using Script::TypeRegistrar;

namespace {

using Text = ScriptString;

// The module is built under this name and renamed once it built, so that a
// failed rebuild leaves the running module alone.
constexpr const char* Candidate_Module_Name = "Airport (building)";

// Returns the thirteen resource ids the module is built from: the improvements enum, the base
// plane colours, then the stages "SCRIPTS.STAGE_00" to "SCRIPTS.STAGE_10".
const std::vector<std::string>& Script_Ids()
{
    // A function-local static, so the list is built once, on the first call, and the same
    // reference is returned afterwards.
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> list = {"SCRIPTS.IMPROVEMENTS_ENUM", "SCRIPTS.BASE_PLANE_COLORS"};
        for (int stage = 0; stage <= 10; ++stage) {
            char id[32];
            // The %02d pads the stage number to two digits, so stage 3 gives "SCRIPTS.STAGE_03";
            // the 32-byte buffer is enough for these ids.
            std::snprintf(id, sizeof id, "SCRIPTS.STAGE_%02d", stage);
            list.emplace_back(id);
        }
        return list;
    }();
    return ids;
}

// Scripts are data: whatever the airport refuses (a colour out of range, a
// gate letter it cannot draw) stops the script with the airport's message
// rather than ending the game.
template <class Action>
void Guarded(Action action)
{
    // Only exceptions derived from std::exception are turned into script errors; anything else
    // propagates unchanged.
    try {
        action();
    } catch (const std::exception& e) {
        Script::Raise(e.what());
    }
}

// Every factory whose objects the game does not have yet: the call is
// logged and nothing is added, so the stage scripts can already use them.
void Not_Built_Yet(asIScriptGeneric* generic)
{
    // The function is looked up from the generic call so that one handler can log any of the
    // unbuilt methods by name; "?" is logged if the engine gives no function. Every declaration
    // bound here returns void, so no return value is set.
    const asIScriptFunction* function = generic->GetFunction();
    Log::Get().Printf("Airport: %s is not built yet\n", function ? function->GetName() : "?");
}

void Register_Enumerations(asIScriptEngine& engine)
{
    // Side and Sex are 0 and 1 because Add_PlaneToPlace accepts only those two values and maps 1
    // to right and female.
    Script::Register_Enum(engine, "Side", {{"PLANE_ENTER_LEFT", 0}, {"PLANE_ENTER_RIGHT", 1}});
    Script::Register_Enum(engine, "Sex", {{"PLANE_MALE", 0}, {"PLANE_FEMALE", 1}});
    Script::Register_Enum(engine, "Needs",
                          {{"PLANE_NEED_SERVICE", PLANE_NEED_SERVICE}, {"PLANE_NEED_GAS", PLANE_NEED_GAS},
                           {"PLANE_NEED_WASH", PLANE_NEED_WASH}, {"PLANE_NEED_LUGGAGE", PLANE_NEED_LUGGAGE}});
    Script::Register_Enum(engine, "Passenger",
                          {{"PASSENGERS_NORMAL", PASSENGERS_NORMAL}, {"PASSENGERS_PRESIDENT", PASSENGERS_PRESIDENT},
                           {"PASSENGERS_PREGNANT", PASSENGERS_PREGNANT}, {"PASSENGERS_ORGAN", PASSENGERS_ORGAN}});
    Script::Register_Enum(engine, "PlaneColor",
                          {{"PLANE_COLOR_NULL", PLANE_COLOR_NULL}, {"PLANE_COLOR_BLUE", PLANE_COLOR_BLUE},
                           {"PLANE_COLOR_ORANGE", PLANE_COLOR_ORANGE}, {"PLANE_COLOR_GREEN", PLANE_COLOR_GREEN},
                           {"PLANE_COLOR_CYAN", PLANE_COLOR_CYAN}, {"PLANE_COLOR_PINK", PLANE_COLOR_PINK},
                           {"PLANE_COLOR_YELLOW", PLANE_COLOR_YELLOW}, {"PLANE_COLOR_VIOLET", PLANE_COLOR_VIOLET},
                           {"PLANE_COLOR_BLACK", PLANE_COLOR_BLACK}, {"PLANE_COLOR_COUNT", PLANE_COLOR_COUNT}});
}

// A colour index out of range stops the script; the reference handed back
// meanwhile is never read.
const Color& Palette_Color(const PlanesColorPalette* palette, int colour, bool a)
{
    // Static, so the reference returned after Script::Raise still refers to a live object.
    static const Color unused{};
    try {
        // `a` selects the top colour (ColorA) or the bottom colour (ColorB) of the same palette
        // entry.
        return a ? palette->Get_ColorA(colour) : palette->Get_ColorB(colour);
    } catch (const std::exception& e) {
        Script::Raise(e.what());
    }
    return unused;
}

void Register_Palette(asIScriptEngine& engine)
{
    using P = PlanesColorPalette;
    // The type is declared before the registrar adds methods, because the methods refer to it.
    Script::Register_Engine_Owned(engine, "PlanesColorPalette");
    TypeRegistrar t(engine, "PlanesColorPalette");
    // The unary plus turns each captureless lambda into a plain function pointer. The palette
    // object arrives as the lambda's first parameter.
    t.Function("const Color& Get_ColorA(int)",
               asFunctionPtr(+[](const P* p, int colour) -> const Color& { return Palette_Color(p, colour, true); }));
    t.Function("const Color& Get_ColorB(int)",
               asFunctionPtr(+[](const P* p, int colour) -> const Color& { return Palette_Color(p, colour, false); }));
    t.Function("void Set_Color(int,const Color&,const Color&)",
               asFunctionPtr(+[](P* p, int colour, const Color& a, const Color& b) {
                   Guarded([&] { p->Set_Color(colour, a, b); });
               }));
}

// The airport's methods in the order the stage scripts have always seen
// them.
class AirportRegistrar
{
public:
    // mEngine is declared before mType, so the engine reference is set before the registrar is
    // built on the same engine.
    explicit AirportRegistrar(asIScriptEngine& engine) : mEngine(engine), mType(engine, "Airport") {}

    // Methods with a C++ body go through the TypeRegistrar.
    void Real(const char* declaration, const asSFuncPtr& function) { mType.Function(declaration, function); }

    // Registers each declaration on "Airport" with the generic handler Not_Built_Yet. This lets a
    // script that calls it compile and run, while the call only writes a log line.
    void Not_Built(std::initializer_list<const char*> declarations)
    {
        for (const char* declaration : declarations)
            Script::Check(mEngine.RegisterObjectMethod("Airport", declaration, asFUNCTION(Not_Built_Yet), asCALL_GENERIC),
                          std::string("Airport::") + declaration);
    }

private:
    asIScriptEngine& mEngine;
    TypeRegistrar mType;
};

// Looks up a language-manager id and returns the text in the current language as UTF-16.
std::u16string Language_Text(const std::string& id)
{
    return S_LanguageManager::Get_Instance()->Get(id);
}

// Registration order is the order in which the engine lists the methods, so the real and unbuilt
// groups are interleaved rather than grouped.
void Register_Airport_Methods(asIScriptEngine& engine)
{
    using A = Airport;
    AirportRegistrar r(engine);
    r.Real("PlanesColorPalette& Get_MainPalette()",
           asFunctionPtr(+[](A* a) -> PlanesColorPalette& { return a->Get_Main_Palette_For_Writing(); }));
    r.Real("void Finalize_Level(bool, bool, bool, bool, bool, bool)",
           asFunctionPtr(+[](A* a, bool space_gas, bool radar, bool long_range, bool de_icer, bool anti_fog, bool anti_sand) {
               Guarded([&] { a->Finalize_Level(space_gas, radar, long_range, de_icer, anti_fog, anti_sand); });
           }));
    r.Real("void Start_Level()", asFunctionPtr(+[](A* a) { Guarded([&] { a->Start_Level(); }); }));
    // The resource is kept as given, but the name and the description are ids that are translated
    // before the Improvement is stored. The script therefore passes ids, not display text.
    r.Real("void Add_Improvement(int, int, const string&, const string&, const string&, bool, int)",
           asFunctionPtr(+[](A* a, int id, int value, const Text& resource, const Text& name, const Text& description,
                             bool offered, int second_value) {
               Guarded([&] {
                   a->Add_Improvement(Improvement{id, value, resource.text, Language_Text(name.text),
                                                  Language_Text(description.text), offered, second_value});
               });
           }));
    r.Not_Built({"void Add_Sky(float)", "void Add_MoonSky(float)", "void Add_MarsSky(float)", "void Add_SkyLights()",
                 "void Add_MoonDisplay(const Vector2f&)", "void Add_IslandWater()",
                 "void Add_ClickeableSoundZone(const Box2i&, float, float, float, const string&, bool)",
                 "void Add_ClickeableMessage(const Box2i&,const Vector2f& position, const string&, bool, bool, bool)",
                 "void Add_Zeppelin(const Vector2f&)", "void Add_WindSurfer(const Vector2f&)",
                 "void Add_HotAirBalloon(const Vector2f&)", "void Add_PumpkimHotAirBalloon(const Vector2f&)",
                 "void Add_Bird(const Vector2f&)", "void Add_Star(const Vector2f&, float)",
                 "void Add_Lighting(const Vector2f&)", "void Add_WaterSilhouette(const Vector2f&)",
                 "void Add_MovingCrates(const Vector2f&, const string&)", "void Add_MartianCrater(const Vector2f&)",
                 "void Add_AirborneCover(const Vector2f&)", "void Add_Forklift(const Vector2f&)",
                 "void Add_AirbornePropeller(const Vector2f&, const Vector2f&)", "void Add_ChristmasTree(const Vector2f&)",
                 "void Add_SmokingChimney(const Box2i& area, const Vector2f&)", "void Add_FlagAnimation(const Vector2f&)",
                 "void Add_Zebra(const Vector2f&, float, float, float)",
                 "void Add_Giraffe(const Vector2f&, float, float, float)",
                 "void Add_Bat(const Vector2f&, float, float, float, float )",
                 "void Add_FlyingSanta(const Vector2f&, float,float,float )",
                 "void Add_FlyingStrip(const string&, const Vector2f&, const Vector2f&, const Vector2f&, float, float )",
                 "void Add_Snow(float ymin, float ymax, const string& suface_resource, float speedx, float speedy, float interval)",
                 "void Add_Sea(const Box2f&, float, float, float, float)",
                 "void Add_HorizonObject(float, float, float, float, const string&)",
                 "void Add_ScrollingCloud(int, float, float, float, float)",
                 "void Add_ScrollingDistantObject(float, float, float,float,float,float, const string& )",
                 "void Add_StoneHengeIsland(float, float, float,float)", "void Add_TikiIsland(float, float, float,float )",
                 "void Add_TropicalIsland(float, float, float,float)", "void Add_VulcanoIsland(float, float, float,float )"});
    r.Real("void Add_StaticImage(const string&, const Vector2f& )",
           asFunctionPtr(+[](A* a, const Text& id, const Vector2f& position) {
               Guarded([&] { a->Add_Static_Image(id.text, position); });
           }));
    r.Real("void Add_StaticZImage(const string&, const Vector2f&, float z )",
           asFunctionPtr(+[](A* a, const Text& id, const Vector2f& position, float z) {
               Guarded([&] { a->Add_Static_Z_Image(id.text, position, z); });
           }));
    r.Real("void Add_CoffeAndCake()", asFunctionPtr(+[](A* a) {
               Guarded([&] { a->Add_Improvement_Button(ImprovementButton::Coffee_And_Cake); });
           }));
    r.Real("void Add_InFlightMovies()", asFunctionPtr(+[](A* a) {
               Guarded([&] { a->Add_Improvement_Button(ImprovementButton::In_Flight_Movies); });
           }));
    r.Not_Built({"void Add_HelicopterBonus(bool, float, float, int)",
                 "void Add_LunarBuggyBonus(bool, float, float, int)", "void Add_BalloonsBonus(float, float, int, int)",
                 "void Add_GiftHunter(float, int)"});
    // The script's wchar_t arrives as a char16_t gate letter. A letter the airport refuses comes
    // back to the script through Guarded.
    r.Real("void Add_Gate(const Vector2f&, int, wchar_t)",
           asFunctionPtr(+[](A* a, const Vector2f& position, int type, char16_t letter) {
               Guarded([&] { a->Add_Gate(position, type, letter); });
           }));
    r.Real("void Add_Runway(const Vector2f&, int, int, bool)",
           asFunctionPtr(+[](A* a, const Vector2f& position, int type, int number, bool direction) {
               Guarded([&] { a->Add_Runway(position, type, number, direction); });
           }));
    r.Not_Built({"void Add_Hangar(const Vector2f&, int)", "void Add_GasStation( const Vector2f&, int )",
                 "void Add_Luggage( const Vector2f&, int)", "void Add_StopSpot(const Vector2f& , int)",
                 "void Add_PaintingStopSpot(const Vector2f&, int, float )", "void Add_WashAndGo(const Vector2f&)",
                 "void Add_Buoys(const Vector2f&)", "void Add_FloatingIce(const Vector2f& , int, float)",
                 "void Add_FloatingIceWithBear(const Vector2f& , float)",
                 "void Add_ScaryFog(const Vector2f&, int, bool, float, float, float, float)",
                 "void Add_ScaryCloud(int, const Vector2f&, float)", "void Add_MonkeyLove()",
                 "void Add_GhostCandyThief(const Vector2f&, float, float)", "void Add_Submarine(const Box2f& , int )",
                 "void Add_OctopusMenace(const Vector2f&)", "void Add_MartianMonsterMenace(const Vector2f&)",
                 "void Add_WaterRingPlane()", "void Add_HuntingRabbit()", "void Add_PenguinTraining(int)",
                 "void Add_LunarLanding()", "void Add_HangGlider()"});
    r.Real("void Add_Node(const Vector2f&)",
           asFunctionPtr(+[](A* a, const Vector2f& position) { Guarded([&] { a->Add_Node(position); }); }));
    r.Real("void Set_Palette_Color(int, int, const Color&, const Color&)",
           asFunctionPtr(+[](A* a, int palette, int colour, const Color& top, const Color& bottom) {
               Guarded([&] { a->Set_Palette_Color(palette, colour, top, bottom); });
           }));
    r.Real("void Set_TotalTime(float)",
           asFunctionPtr(+[](A* a, float seconds) { Guarded([&] { a->Set_TotalTime(seconds); }); }));
    r.Real("void Set_ScoresBars(int, int, int, int, int)",
           asFunctionPtr(+[](A* a, int goal, int expert, int master, int supreme, int perfect) {
               Guarded([&] { a->Set_ScoresBars(goal, expert, master, supreme, perfect); });
           }));
    // side and sex arrive as plain ints, so they are range-checked here before becoming bools. For
    // example, side 1 and sex 0 add a plane entering right with sex false, while side 2 throws,
    // and Guarded turns that into a script exception.
    r.Real("void Add_PlaneToPlace(int, int, float, int, int, int, int)",
           asFunctionPtr(+[](A* a, int type, int colour, float time, int side, int sex, int needs, int passengers) {
               Guarded([&] {
                   if (side < 0 || side > 1 || sex < 0 || sex > 1)
                       throw Nimbo::Exception("Add_PlaneToPlace: side and sex are 0 or 1");
                   a->Get_Schedule().Add(type, colour, time, side == 1, sex == 1, needs, passengers);
               });
           }));
    // Calls Finish(false) on the schedule that the Add_PlaneToPlace calls filled.
    r.Real("void Sort_PlanesToPlace()",
           asFunctionPtr(+[](A* a) { Guarded([&] { a->Get_Schedule().Finish(false); }); }));
}

} // namespace

// Call once per host, before any Compile, since the scripts only build against these declarations.
void AirportScripts::Register(ScriptHost& host, Airport& airport)
{
    asIScriptEngine& engine = host.Get_Engine();
    Register_Enumerations(engine);
    // The enumerations and the palette must be registered before the Airport methods, which use
    // Color and PlanesColorPalette in their signatures.
    Register_Palette(engine);
    UserScriptBindings::Register(engine);
    // The type is registered with size 0 as a reference type without handles, so scripts reach the
    // airport only through the sAirport global and cannot keep their own handles to it.
    Script::Check(engine.RegisterObjectType("Airport", 0, asOBJ_REF | asOBJ_NOHANDLE), "Airport");
    Register_Airport_Methods(engine);
    // The global is bound to the address of `airport`, so that airport must outlive every script
    // run on this engine.
    Script::Check(engine.RegisterGlobalProperty("Airport sAirport", &airport), "sAirport");
}

// The console command captures `this`, which is why copying is deleted. The members are
// initialised in declaration order, so mContext exists before the command can run.
AirportScripts::AirportScripts(ScriptHost& host)
    : mHost(host), mContext(host.Get_Engine().CreateContext()),
      mRecompileCommand(u"Airport::RecompileScripts", [this](Console& console) { Recompile_From_Console(console); })
{
    // Every Call uses this one context, so none could run without it.
    if (!mContext)
        throw Nimbo::Exception("Cannot create execution context");
}

AirportScripts::~AirportScripts() = default;

// Building under a separate name means that on failure only the candidate is discarded and mModule
// keeps the earlier module. On success the old module is discarded and the candidate is renamed.
void AirportScripts::Compile()
{
    asIScriptEngine& engine = mHost.Get_Engine();
    // Build_Module returns null when a resource is missing or the build fails.
    asIScriptModule* built = mHost.Build_Module(Candidate_Module_Name, Script_Ids());
    if (!built) {
        engine.DiscardModule(Candidate_Module_Name);
        throw Nimbo::Exception(std::string("Cannot build the script module ") + Module_Name);
    }
    // The context may still hold a function of the module it ran last.
    mContext->Unprepare();
    // An existing module of the same name is discarded first, so that the rename does not clash.
    if (engine.GetModule(Module_Name, asGM_ONLY_IF_EXISTS))
        engine.DiscardModule(Module_Name);
    built->SetName(Module_Name);
    mModule = built;
    // This runs after the swap. If the call throws, the new module stays in place, but the
    // palettes are only partly filled.
    Call("void Set_Base_Planes_Colors()", "Cannot find Set_Base_Planes_Colores() function");
}

void AirportScripts::Create_Stage(int stage)
{
    char declaration[48];
    // Stage 7 gives "void Create_Stage_07()". A stage whose function the module does not define
    // throws "Cannot find the function", for example any value outside 0 to 10.
    std::snprintf(declaration, sizeof declaration, "void Create_Stage_%02d()", stage);
    Call(declaration, "Cannot find the function");
}

void AirportScripts::Call(const std::string& declaration, const char* missing)
{
    // With no module yet built, the lookup is skipped and the result is treated as a missing
    // function.
    asIScriptFunction* function = mModule ? mModule->GetFunctionByDecl(declaration.c_str()) : nullptr;
    if (!function)
        throw Nimbo::Exception(missing);
    // Prepare returns a negative code on failure.
    if (mContext->Prepare(function) < 0)
        throw Nimbo::Exception("Cannot prepare the function");
    // On success the context is unprepared, so it does not keep a reference to a function of a
    // module that a later Compile may discard.
    if (mHost.Execute(*mContext)) {
        mContext->Unprepare();
        return;
    }
    // Only an execution exception has text to report. Any other unfinished state, such as an abort
    // or a suspension, gets the generic message.
    const bool exception = mContext->GetState() == asEXECUTION_EXCEPTION;
    const std::string text = exception && mContext->GetExceptionString() ? mContext->GetExceptionString()
                                                                         : "the script did not finish";
    // The context is unprepared before throwing for the same reason as on success; the text is
    // copied into `text` beforehand.
    mContext->Unprepare();
    throw Nimbo::Exception("Script exception in " + declaration + ": " + text);
}

// A developer edits a stage and rebuilds without leaving the game: a broken
// script is reported on the console, and the module built before stays.
void AirportScripts::Recompile_From_Console(Console& console)
{
    // Only Nimbo::Exception is caught and printed. Any other exception leaves the console command.
    try {
        Compile();
        console.Print(u"Airport scripts compiled");
    } catch (const Nimbo::Exception& e) {
        // The message is converted from UTF-8 because the console prints UTF-16.
        console.Print(u"<Error>: " + Utf8_To_Utf16(e.Get_Message()));
    }
}

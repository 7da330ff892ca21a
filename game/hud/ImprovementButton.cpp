#include "game/hud/ImprovementButton.h"

#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/archive/ArchiveMath.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/resource/ResourceManager.h"
#include "game/actors/Airplane.h"
#include "game/actors/AirportInterface.h"
#include "game/services/GameServices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// What tells the two improvements apart; everything else they share.
struct KindData
{
    const char* class_name;
    Vector2f position;
    float recharge_seconds;
    const char* on_id;
    const char* off_id;
    const char* sound_id;
    const char* ready_sound_id;
    // Coffee and cake serves those on the ground, movies those in the air.
    bool for_landed;
    float energy;
};

const std::array<KindData, 2> Kinds{{
    {"CoffeeAndCake", {671.0f, 11.0f}, 50.0f, "GUI.INGAMEGUI.COFFEE_AND_CAKE_ON", "GUI.INGAMEGUI.COFFEE_AND_CAKE_OFF",
     "SOUNDS.CAKE_AND_COFFEE", "SOUNDS.CAKE_AND_COFFEE_READY", true, 0.5f},
    {"InFlightMovies", {630.0f, 11.0f}, 40.0f, "GUI.INGAMEGUI.IN_FLIGHT_MOVIES_ON",
     "GUI.INGAMEGUI.IN_FLIGHT_MOVIES_OFF", "SOUNDS.IN_FLIGHT_MOVIES", "SOUNDS.IN_FLIGHT_MOVIES_READY", false, 0.6f},
}};

const KindData& Data(ImprovementButton::Kind kind)
{
    return Kinds[static_cast<size_t>(kind)];
}

template <ImprovementButton::Kind kind>
std::unique_ptr<Object> Create_Of_Kind()
{
    return std::make_unique<ImprovementButton>(kind);
}

const ClassRegistration coffee_registration("CoffeeAndCake", &Create_Of_Kind<ImprovementButton::Coffee_And_Cake>);
const ClassRegistration movies_registration("InFlightMovies", &Create_Of_Kind<ImprovementButton::In_Flight_Movies>);

// The click zone around the button's position: the button hangs from the
// top of the screen.
constexpr int Zone_Left = 20;
constexpr int Zone_Right = 20;
constexpr int Zone_Top = 5;
constexpr int Zone_Bottom = 36;

// The hidden button is pulled up behind the HUD, all but this many pixels.
constexpr float Visible_When_Hidden = 20.0f;
constexpr float Top_Margin = 10.0f;
// The wobble while it slides: up to 30 % taller half way.
constexpr float Slide_Stretch = 0.3f;

float Fade(float amount, bool up, float step)
{
    return std::clamp(amount + (up ? step : -step), 0.0f, 1.0f);
}

void Play_On_Effects_Line(const std::string& id)
{
    GameServices::Get().Play_Effect(id);
}

} // namespace

std::unique_ptr<ImprovementButton> ImprovementButton::Create(Kind kind)
{
    return std::make_unique<ImprovementButton>(kind, Data(kind).position);
}

ImprovementButton::ImprovementButton(Kind kind) : ImprovementButton(kind, Data(kind).position)
{
}

// A button is not ready when the level starts: it charges first.
ImprovementButton::ImprovementButton(Kind kind, const Vector2f& position)
    : mKind(kind), mPosition(position), mChargeTimer(Data(kind).recharge_seconds), mPlaySound(&Play_On_Effects_Line)
{
    Load_Resources();
}

const char* ImprovementButton::Get_Class_Name() const
{
    return Data(mKind).class_name;
}

void ImprovementButton::Serialize(Archive& archive)
{
    Object::Serialize(archive);
    (archive & mPosition & mChargeTimer & mReadyFader & mHover & mHoverFader);
    if (archive.Is_Loading()) {
        using namespace ArchiveChecks;
        Check_Finite_Points("ImprovementButton", {{"position", mPosition}});
        Check_Finite("ImprovementButton",
                     {{"charge timer", mChargeTimer}, {"ready fader", mReadyFader}, {"hover fader", mHoverFader}});
        Load_Resources();
    }
}

float ImprovementButton::Get_Recharge_Time() const
{
    return Data(mKind).recharge_seconds;
}

bool ImprovementButton::Update(float seconds)
{
    if (mChargeTimer >= 0.0f) {
        mChargeTimer -= seconds;
        // Still hidden as it becomes ready: announce it, once per charge.
        if (Is_Ready() && mReadyFader <= 0.0f)
            Play(Data(mKind).ready_sound_id);
    }
    mReadyFader = Fade(mReadyFader, Is_Ready(), Ready_Fade_Rate * seconds);
    mHoverFader = Fade(mHoverFader, mHover, Hover_Fade_Rate * seconds);
    return true;
}

void ImprovementButton::Set_Hover(bool hover)
{
    mHover = hover;
    if (!hover || !Is_Ready())
        return;
    if (const AirportInterface* airport = AirportInterface::Get_Current())
        for (Airplane* airplane : airport->Get_Airplanes())
            if (Affects(*airplane))
                airplane->Set_Highlighted();
}

void ImprovementButton::Click()
{
    if (!Is_Ready())
        return;
    const KindData& data = Data(mKind);
    Play(data.sound_id);
    mChargeTimer = data.recharge_seconds;
    if (const AirportInterface* airport = AirportInterface::Get_Current())
        for (Airplane* airplane : airport->Get_Airplanes())
            if (Affects(*airplane))
                airplane->Add_Energy(data.energy);
}

bool ImprovementButton::Affects(const Airplane& airplane) const
{
    return airplane.Get_Needs().Has(Need::Landed) == Data(mKind).for_landed;
}

Box2i ImprovementButton::Get_Rect() const
{
    const int x = static_cast<int>(std::lround(mPosition.x));
    const int y = static_cast<int>(std::lround(mPosition.y));
    return Box2i(x - Zone_Left, y - Zone_Top, x + Zone_Right, y + Zone_Bottom);
}

// The button hangs from the top edge: hidden but for its lower rim while it
// charges, it slides down (and wobbles) as it gets ready, and back up when
// it is used. The lit picture shows over it while it is hovered.
void ImprovementButton::Draw()
{
    if (!mOff)
        return;
    const float r = mReadyFader;
    const float w = static_cast<float>(mOff->Get_Width());
    const float h = static_cast<float>(mOff->Get_Height());
    Transform transform;
    if (!Is_Ready())
        transform.Scale(1.0f, 1.0f + Slide_Stretch * std::sin(std::numbers::pi_v<float> * r));
    transform.Move(mPosition.x - w / 2.0f, mPosition.y - (1.0f - r) * (h - Visible_When_Hidden) - Top_Margin);
    mOff->Draw(transform);
    if (mOn && mHoverFader > 0.0f) {
        transform.Modulate_Transparency(mHoverFader);
        mOn->Draw(transform);
    }
}

void ImprovementButton::Load_Resources()
{
    ResourceManager& resources = GameServices::Get().Get_Resources();
    mOn = resources.Find_Surface(Data(mKind).on_id);
    mOff = resources.Find_Surface(Data(mKind).off_id);
}

void ImprovementButton::Play(const std::string& id) const
{
    if (mPlaySound)
        mPlaySound(id);
}

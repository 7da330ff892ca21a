#include "game/specials/Sand.h"

#include "engine/core/object/ClassRegistry.h"
#include "engine/graphics/surface/Surface.h"
#include "game/services/GameServices.h"
#include "game/specials/BlockableRunway.h"

#include <algorithm>
#include <string>

namespace {
const ClassRegistration registration("Sand", &Create_Default<Sand>);

constexpr float Depth_Offset = 4.0f; // in front of the runway and what stands on it
constexpr float Lift = 2.0f;         // the tiles lie this far above the runway's line
constexpr int Tile_Count = 7;
constexpr float First_Tile_X = -140.0f;
constexpr float Tile_Spacing = 56.0f;
// The brush sweeps this slower than the wind; the runway opens when this
// much sand is left.
constexpr float Brush_Rate = 0.2f;
constexpr float Brushed_Open_At = 0.3f;
} // namespace

Sand::Sand(BlockableRunway& runway) : RunwayBlocker(runway, runway.Get_Position().y + Depth_Offset)
{
    Load_Resources();
    GameServices::Get().Play_Effect("SOUNDS.SAND_APPEARS", runway.Get_Position().x);
}

const char* Sand::Get_Class_Name() const
{
    return "Sand";
}

void Sand::Serialize(Archive& archive)
{
    RunwayBlocker::Serialize(archive);
    if (archive.Is_Loading())
        Load_Resources();
}

// The amount runs from 0 to 1 as the sand sweeps in and back to 0 as it
// goes; blowing off starts from 2 so that the sand lies whole for a second
// before the runway opens.
bool Sand::Update(float seconds)
{
    mPhaseTimer += seconds;
    switch (mPhase) {
    case Appearing:
        mAmount += seconds;
        if (mAmount >= 1.0f) {
            mAmount = 1.0f;
            mPhase = Waiting_For_Remedy;
        }
        break;
    case Waiting_For_Remedy:
        if (mPhaseTimer > Remedy_Delay) {
            if (Call_Remedy()) {
                mPhase = Brushed;
            } else {
                mPhase = Lying;
                mPhaseTimer = 0.0f;
            }
        }
        break;
    case Lying:
        if (mPhaseTimer > Lie_Time) {
            mPhase = Blowing_Off;
            mAmount = 2.0f;
        }
        break;
    case Blowing_Off:
        mAmount -= seconds;
        if (mAmount < 1.0f) {
            Release_Runway();
            mPhase = Vanishing;
        }
        break;
    case Vanishing:
        mAmount -= seconds;
        return mAmount >= 0.0f;
    case Brushed:
        mAmount -= Brush_Rate * seconds;
        if (mAmount < Brushed_Open_At) {
            Release_Runway();
            mPhase = Brushed_Vanishing;
        }
        break;
    default:
        mAmount -= Brush_Rate * seconds;
        return mAmount >= 0.0f;
    }
    return true;
}

void Sand::Clear()
{
    if (mPhase == Appearing || mPhase == Waiting_For_Remedy || mPhase == Lying) {
        mAmount = std::min(mAmount, 1.0f);
        mPhase = Brushed;
    }
}

// Below a whole amount each tile fades by its place along the runway, so
// the sand comes and goes as a wipe from one end to the other.
void Sand::Draw()
{
    if (!mRunway || mAmount <= 0.0f)
        return;
    const Vector2f& at = mRunway->Get_Position();
    for (int i = 0; i < Tile_Count; ++i) {
        Surface* tile = mTiles[static_cast<size_t>((i + 2) % 4)];
        float opacity = 1.0f;
        if (mAmount < 1.0f)
            opacity = std::clamp((2.0f * mAmount - static_cast<float>(i) / 6.0f - 0.5f) * 2.0f, 0.0f, 1.0f);
        if (tile && opacity > 0.0f)
            tile->Draw(at.x + First_Tile_X + Tile_Spacing * static_cast<float>(i), at.y - Lift, false, false,
                       opacity);
    }
}

void Sand::Load_Resources()
{
    for (size_t i = 0; i < mTiles.size(); ++i)
        mTiles[i] = Find_Surface("RUNWAY.SAND." + std::to_string(i));
}

#include "game/actors/SmokeTail.h"

#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/object/ClassRegistry.h"
#include "game/actors/S_AirplaneTuning.h"

#include <algorithm>

namespace {
const ClassRegistration registration("SmokeTail", &Create_Default<SmokeTail>);

// Tyre smoke is always of the one size.
constexpr float Puff_Size = 1.0f;
} // namespace

const char* SmokeTail::Get_Class_Name() const
{
    return "SmokeTail";
}

void SmokeTail::Serialize(Archive& archive)
{
    ZObject::Serialize(archive);
    (archive & mEmissionTimer & mUnfedTime & mLetGo);
    if (archive.Is_Loading()) {
        // Feeding emits a puff for each interval the timer is below zero:
        // it rests between 0 and the longest interval.
        ArchiveChecks::Check_Range(mEmissionTimer, 0.0f, Max_Interval, "SmokeTail", "emission timer");
        ArchiveChecks::Check_Finite("SmokeTail", {{"depth", Get_Z()}, {"unfed time", mUnfedTime}});
    }
    int32_t count = static_cast<int32_t>(mPuffs.size());
    archive.Serialize_Count(count);
    if (archive.Is_Loading()) {
        mPuffs.clear();
        mPuffs.resize(static_cast<size_t>(count));
    }
    for (std::unique_ptr<Smoke>& puff : mPuffs)
        (archive & puff);
    if (archive.Is_Loading())
        std::erase(mPuffs, nullptr);
}

bool SmokeTail::Update(float seconds)
{
    std::erase_if(mPuffs, [seconds](const std::unique_ptr<Smoke>& puff) { return !puff->Update(seconds); });
    mUnfedTime += seconds;
    const bool held = !mLetGo && mUnfedTime <= Starving_Time;
    return held || !mPuffs.empty();
}

void SmokeTail::Draw()
{
    for (const std::unique_ptr<Smoke>& puff : mPuffs)
        puff->Draw();
}

float SmokeTail::Interval(float speed)
{
    const S_AirplaneTuning& tuning = *S_AirplaneTuning::Get_Instance();
    const float density = tuning.mSmokeDensityOverSpeed.value * speed + tuning.mSmokeDensity.value;
    return density > 0.0f ? std::min(std::max(1.0f / density, Min_Interval), Max_Interval) : Max_Interval;
}

// The timer going below zero tells how long ago within this frame the next
// puff was due: it stands that far back along the way and is that old.
void SmokeTail::Feed(const Vector2f& position, float depth, const Vector2f& velocity, float seconds)
{
    Set_Z(depth);
    mUnfedTime = 0.0f;
    mEmissionTimer -= seconds;
    const float interval = Interval(velocity.Length());
    while (mEmissionTimer < 0.0f) {
        const float age = -mEmissionTimer;
        mPuffs.push_back(std::make_unique<Smoke>(position - velocity * age, Puff_Size, depth, age));
        mEmissionTimer += interval;
    }
}

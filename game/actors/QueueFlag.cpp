#include "game/actors/QueueFlag.h"

#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/archive/ArchiveMath.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/resource/ResourceManager.h"
#include "game/services/GameServices.h"

#include <algorithm>
#include <string>

namespace {
const ClassRegistration registration("QueueFlags::Flag", &Create_Default<QueueFlag>);

// The flag stands a little above the waypoint it marks.
constexpr float Lift = 5.0f;
} // namespace

QueueFlag::QueueFlag(const Vector2f& position, float depth, const Color& top, const Color& bottom, int number,
                     float opacity)
    : mPosition(position), mTop(top), mBottom(bottom), mNumber(number), mOpacity(opacity)
{
    Set_Z(depth);
    Load_Resources();
}

const char* QueueFlag::Get_Class_Name() const
{
    return "QueueFlags::Flag";
}

void QueueFlag::Serialize(Archive& archive)
{
    ZObject::Serialize(archive);
    (archive & mPosition & mTop & mBottom & mNumber & mOpacity & mLeaving & mAppear);
    if (archive.Is_Loading()) {
        using namespace ArchiveChecks;
        // Eight queued orders and the place the airplane drives to now.
        Check_Range(mNumber, 1, 9, "QueueFlag", "number");
        Check_Finite_Points("QueueFlag", {{"position", mPosition}});
        Check_Finite("QueueFlag", {{"depth", Get_Z()}, {"opacity", mOpacity}, {"appear", mAppear}});
        Load_Resources();
    }
}

bool QueueFlag::Update(float seconds)
{
    if (mLeaving) {
        mAppear -= Appear_Rate * seconds;
        return mAppear >= 0.0f;
    }
    mAppear = std::min(1.0f, mAppear + Appear_Rate * seconds);
    return true;
}

void QueueFlag::Draw()
{
    const float opacity = std::clamp(mAppear, 0.0f, 1.0f) * mOpacity;
    if (opacity <= 0.0f)
        return;
    const float x = mPosition.x, y = mPosition.y - Lift;
    if (mColour)
        mColour->Draw_Two_Color(x, y, mTop, mBottom, false, false, opacity);
    if (mDigits)
        mDigits->Draw(x, y, false, false, opacity);
}

// Orders past the eighth never exist (an airplane queues at most eight), so
// the number always names a picture.
void QueueFlag::Load_Resources()
{
    ResourceManager& resources = GameServices::Get().Get_Resources();
    if (!resources.Find_Resource("INDICATORS.FLAGS.COLOR"))
        return; // no resource list: a flag in a unit test draws nothing
    mColour = resources.Get_Surface("INDICATORS.FLAGS.COLOR");
    mDigits = resources.Get_Surface("INDICATORS.FLAGS.NUMBERS." + std::to_string(std::clamp(mNumber, 1, 8)));
}

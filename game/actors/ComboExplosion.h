#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/object/ZObject.h"

class Surface;

// The burst shown when a runway combo pays a multiplier: a light fan behind,
// bonus stars thrown up (more for a bigger multiplier) and the bonus remark
// swelling over the spot. It lives in the level layer so that it stands just
// behind the airplane that earned it.
class ComboExplosion : public ZObject
{
public:
    static constexpr float Lifetime = 2.0f; // seconds

    ComboExplosion() = default;
    // Spawns the light fan and the stars into the current airport at once.
    ComboExplosion(const Vector2f& position, float depth, int multiplier);

    const char* Get_Class_Name() const override;
    void Serialize(Archive& archive) override;
    bool Update(float seconds) override;
    void Draw() override;
    using ZObject::Draw;

    const Vector2f& Get_Position() const { return mPosition; }
    int Get_Multiplier() const { return mMultiplier; }
    float Get_Age() const { return mAge; }
    // The opacity of the remark at the current age.
    float Get_Opacity() const;

private:
    void Spawn_Companions() const;
    void Load_Resources();

    Vector2f mPosition{0.0f, 0.0f};
    int mMultiplier = 1;
    float mAge = 0.0f;
    Surface* mRemark = nullptr;
};

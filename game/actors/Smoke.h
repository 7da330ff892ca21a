#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/object/ZObject.h"

class Surface;

// A puff of white smoke ("EFFECTS.SMOKE"): it drifts up a little, turns,
// grows and fades away within two seconds. Tyre smoke is made of these.
class Smoke : public ZObject
{
public:
    static constexpr float Lifetime = 2.0f;

    Smoke() = default;
    // A puff of `size` (1 for tyre smoke) at `position`, already `age`
    // seconds old.
    Smoke(const Vector2f& position, float size, float depth, float age = 0.0f);

    const char* Get_Class_Name() const override;
    void Serialize(Archive& archive) override;
    bool Update(float seconds) override;
    void Draw() override;
    using ZObject::Draw;

    const Vector2f& Get_Position() const { return mPosition; }
    float Get_Age() const { return mAge; }
    float Get_Scale() const { return mScale; }
    float Get_Opacity() const;

private:
    void Load_Resources();

    Vector2f mPosition;
    Vector2f mVelocity;
    float mAngle = 0.0f; // degrees
    float mSpin = 0.0f;  // degrees per second
    float mScale = 0.0f;
    float mGrowth = 0.0f; // scale per second
    float mAge = 0.0f;
    Surface* mSurface = nullptr;
};

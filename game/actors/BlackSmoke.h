#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/object/ZObject.h"

class Surface;

// A puff of black smoke ("EFFECTS.SMOKE_BLACK") coughed out by an airplane
// that needs repairs: it starts above the engine, keeps some of the
// airplane's speed, drifts at random and fades.
class BlackSmoke : public ZObject
{
public:
    static constexpr float Lifetime = 1.5f;
    static constexpr float Lift = 50.0f;

    BlackSmoke() = default;
    BlackSmoke(const Vector2f& position, float depth, const Vector2f& velocity);

    const char* Get_Class_Name() const override;
    void Serialize(Archive& archive) override;
    bool Update(float seconds) override;
    void Draw() override;
    using ZObject::Draw;

    const Vector2f& Get_Position() const { return mPosition; }
    const Vector2f& Get_Velocity() const { return mVelocity; }
    float Get_Age() const { return mAge; }

private:
    void Load_Resources();

    Vector2f mPosition;
    Vector2f mVelocity;
    float mScale = 0.5f;
    float mAge = 0.0f;
    Surface* mSurface = nullptr;
};

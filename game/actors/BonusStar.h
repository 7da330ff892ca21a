#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/object/Object.h"

class Surface;

// A coloured star thrown up by a combo: it spins, falls back under gravity
// and disappears after three to four seconds.
class BonusStar : public Object
{
public:
    static constexpr float Gravity = 200.0f; // pixels per second squared

    BonusStar() = default;
    BonusStar(const Vector2f& position, const Vector2f& velocity);

    const char* Get_Class_Name() const override;
    void Serialize(Archive& archive) override;
    bool Update(float seconds) override;
    void Draw() override;
    using Object::Draw;

    const Vector2f& Get_Position() const { return mPosition; }
    const Vector2f& Get_Velocity() const { return mVelocity; }
    float Get_Lifetime() const { return mLifetime; }
    float Get_Age() const { return mAge; }

private:
    void Load_Resources();

    Vector2f mPosition{0.0f, 0.0f};
    Vector2f mVelocity{0.0f, 0.0f};
    float mAngle = 0.0f; // degrees
    float mSpin = 0.0f;  // degrees per second
    Color mColour{1.0f, 1.0f, 1.0f, 1.0f};
    float mLifetime = 3.0f;
    float mAge = 0.0f;
    Surface* mStar = nullptr;
};

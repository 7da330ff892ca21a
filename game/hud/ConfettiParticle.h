#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/object/Object.h"

class Surface;

// A scrap of coloured paper thrown when a score bar is reached: it tumbles
// down slowly, swaying from side to side, and fades before it reaches the
// bottom of the screen.
class ConfettiParticle : public Object
{
public:
    // Paper falls against the air: it gains speed up to a gentle limit.
    static constexpr float Gravity = 60.0f;        // pixels per second squared
    static constexpr float Falling_Speed = 70.0f;  // pixels per second
    static constexpr float Fade_Time = 0.7f;

    ConfettiParticle() = default;
    // A random colour, drift, sway and lifetime of 2.5 to 3.5 seconds.
    explicit ConfettiParticle(const Vector2f& position);

    const char* Get_Class_Name() const override;
    void Serialize(Archive& archive) override;
    bool Update(float seconds) override;
    void Draw() override;
    using Object::Draw;

    // Where the scrap is drawn: its path plus the sway.
    Vector2f Get_Position() const;
    const Vector2f& Get_Velocity() const { return mVelocity; }
    float Get_Lifetime() const { return mLifetime; }
    float Get_Age() const { return mAge; }
    float Get_Opacity() const;

private:
    void Load_Resources();

    Vector2f mPosition{0.0f, 0.0f};
    Vector2f mVelocity{0.0f, 0.0f};
    float mSwayPhase = 0.0f; // radians
    float mFlipPhase = 0.0f; // radians
    float mAngle = 0.0f;     // degrees
    Color mColour{1.0f, 1.0f, 1.0f, 1.0f};
    float mLifetime = 3.0f;
    float mAge = 0.0f;
    Surface* mPicture = nullptr;
};

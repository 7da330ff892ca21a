#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/object/Object.h"

class Surface;

// The banner that celebrates a score bar reached (Goal, Expert, Master,
// Supreme, Perfect): it drops in from above the screen with a little
// bounce, holds for a moment and fades.
class GoalBanner : public Object
{
public:
    static constexpr float Drop_Time = 0.35f;
    static constexpr float Hold_Time = 1.5f;
    static constexpr float Fade_Time = 0.5f;
    static constexpr float Lifetime = Drop_Time + Hold_Time + Fade_Time;
    // Where the banner hangs once it has dropped in.
    static constexpr float Rest_X = 400.0f;
    static constexpr float Rest_Y = 170.0f;

    // The celebration particles, per bar reached, thrown from the bars'
    // corner of the HUD across this width.
    static constexpr int Stars_Per_Bar = 15;
    static constexpr int Confetti_Per_Bar = 20;
    static constexpr float Particles_X = 230.0f;
    static constexpr float Particles_Y = 10.0f;
    static constexpr float Particles_Width = 250.0f;

    // Adds the banner of bar `bars_reached` (1..5) with its stars and
    // confetti to the running airport; nothing without one.
    static void Celebrate(int bars_reached);

    GoalBanner() = default;
    explicit GoalBanner(int bar);

    const char* Get_Class_Name() const override;
    void Serialize(Archive& archive) override;
    bool Update(float seconds) override;
    void Draw() override;
    using Object::Draw;

    int Get_Bar() const { return mBar; }
    float Get_Age() const { return mAge; }
    // Where the banner's centre is and how opaque it is at its age.
    Vector2f Get_Position() const;
    float Get_Opacity() const;

private:
    void Load_Resources();

    int mBar = 1;
    float mAge = 0.0f;
    Surface* mPicture = nullptr;
};

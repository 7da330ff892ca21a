#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/object/ZObject.h"

class Surface;

// One numbered flag planted at a place's waypoint for an order of the
// selected airplane. It grows in, stays until its airplane's queue changes,
// then shrinks out and removes itself.
class QueueFlag : public ZObject
{
public:
    // Grows in and out at this many whole flags per second.
    static constexpr float Appear_Rate = 3.0f;

    QueueFlag() = default;
    QueueFlag(const Vector2f& position, float depth, const Color& top, const Color& bottom, int number,
              float opacity);

    const char* Get_Class_Name() const override;
    void Serialize(Archive& archive) override;
    bool Update(float seconds) override;
    void Draw() override;
    using ZObject::Draw;

    void Leave() { mLeaving = true; }
    bool Is_Leaving() const { return mLeaving; }
    float Get_Appear_Amount() const { return mAppear; }
    int Get_Number() const { return mNumber; }

private:
    void Load_Resources();

    Vector2f mPosition;
    Color mTop;
    Color mBottom;
    int mNumber = 1;
    float mOpacity = 1.0f;
    bool mLeaving = false;
    float mAppear = 0.0f;
    Surface* mColour = nullptr;
    Surface* mDigits = nullptr;
};

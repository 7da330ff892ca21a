#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/object/ZObject.h"

class Surface;

// The fan of light rays that flares up behind a combo: it opens and fades
// within a little under two seconds, then removes itself.
class LightFan : public ZObject
{
public:
    // How fast the fan ages; it is gone when its age reaches 1.
    static constexpr float Age_Rate = 0.6f;

    LightFan() = default;
    LightFan(const Vector2f& position, float depth);

    const char* Get_Class_Name() const override;
    void Serialize(Archive& archive) override;
    bool Update(float seconds) override;
    void Draw() override;
    using ZObject::Draw;

    const Vector2f& Get_Position() const { return mPosition; }
    float Get_Age() const { return mAge; }

private:
    void Load_Resources();

    Vector2f mPosition{0.0f, 0.0f};
    float mAge = 0.0f;
    Surface* mFan = nullptr;
};

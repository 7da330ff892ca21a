#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/object/Object.h"

class Surface;

// The answer to a click on the field, where the player clicked: a tick when
// an order was taken, a cross when it was refused. It pops up past its size,
// settles and fades within half a second.
class ClickMarker : public Object
{
public:
    enum Kind
    {
        Accepted = 0,
        Forbidden = 1,
    };

    static constexpr float Lifetime = 0.5f;

    ClickMarker() = default;
    ClickMarker(Kind kind, const Vector2f& position);

    const char* Get_Class_Name() const override;
    void Serialize(Archive& archive) override;
    bool Update(float seconds) override;
    void Draw() override;
    using Object::Draw;

    Kind Get_Kind() const { return static_cast<Kind>(mKind); }
    const Vector2f& Get_Position() const { return mPosition; }
    float Get_Age() const { return mAge; }
    // How big and how opaque the picture is at its age.
    float Get_Scale() const;
    float Get_Opacity() const;

private:
    void Load_Resources();

    int mKind = Accepted;
    Vector2f mPosition{0.0f, 0.0f};
    float mAge = 0.0f;
    Surface* mPicture = nullptr;
};

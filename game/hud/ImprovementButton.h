#pragma once

#include "engine/core/math/Box2.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/object/Object.h"
#include "game/hud/InterfaceItem.h"

#include <functional>
#include <memory>
#include <string>

class Airplane;
class Surface;

// An improvement bought in the shop, shown as a button at the top of the
// screen that refills the airplanes' patience: coffee and cake for those on
// the ground, in-flight movies for those still in the air. After use it
// recharges; when it is ready it slides down into view with its sound.
class ImprovementButton : public Object, public InterfaceItem
{
public:
    enum Kind
    {
        Coffee_And_Cake = 0,
        In_Flight_Movies = 1,
    };

    // Where the sounds go; the game's effects line unless a test listens in.
    using Sound_Player = std::function<void(const std::string& id)>;

    static constexpr float Ready_Fade_Rate = 6.0f;
    static constexpr float Hover_Fade_Rate = 6.0f;

    // A button of the kind at its usual place, recharging.
    static std::unique_ptr<ImprovementButton> Create(Kind kind);

    // For the object factory: a button about to be read back from a save.
    explicit ImprovementButton(Kind kind);
    ImprovementButton(Kind kind, const Vector2f& position);

    const char* Get_Class_Name() const override;
    void Serialize(Archive& archive) override;
    bool Update(float seconds) override;
    void Draw() override;
    using Object::Draw;

    // ---- InterfaceItem: only a ready button can be hovered and clicked ------
    bool Is_Enabled() const override { return Is_Ready(); }
    // While a ready button is hovered, the airplanes it would refill light up.
    void Set_Hover(bool hover) override;
    void Click() override;
    Box2i Get_Rect() const override;

    Kind Get_Kind() const { return mKind; }
    bool Is_Ready() const { return mChargeTimer < 0.0f; }
    // Whether the refill reaches this airplane.
    bool Affects(const Airplane& airplane) const;
    float Get_Recharge_Time() const;
    float Get_Charge_Timer() const { return mChargeTimer; }
    float Get_Ready_Fader() const { return mReadyFader; }
    float Get_Hover_Fader() const { return mHoverFader; }
    const Vector2f& Get_Position() const { return mPosition; }

    void Set_Sound_Player(Sound_Player player) { mPlaySound = std::move(player); }

private:
    void Load_Resources();
    void Play(const std::string& id) const;

    Kind mKind = Coffee_And_Cake;
    Vector2f mPosition{0.0f, 0.0f};
    float mChargeTimer = 0.0f;
    float mReadyFader = 0.0f;
    bool mHover = false;
    float mHoverFader = 0.0f;
    Surface* mOn = nullptr;
    Surface* mOff = nullptr;
    Sound_Player mPlaySound;
};

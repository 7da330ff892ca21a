#pragma once

#include "game/specials/RunwayBlocker.h"

#include <array>

class Surface;

// Sand blown over a runway. It sweeps in along the runway, lies there, and
// blows off the same way; the anti-sand brush sweeps it off sooner.
class Sand : public RunwayBlocker
{
public:
    // Seconds the sand lies once the remedy moment has passed.
    static constexpr float Lie_Time = 15.0f;

    Sand() = default;
    explicit Sand(BlockableRunway& runway);

    const char* Get_Class_Name() const override;
    void Serialize(Archive& archive) override;
    bool Update(float seconds) override;
    void Draw() override;
    using ZObject::Draw;

    // The brush starts sweeping: the runway opens once most of the sand is
    // gone. Nothing happens when the sand is already going.
    void Clear() override;

private:
    enum Phase
    {
        Appearing = 0,
        Waiting_For_Remedy = 1,
        Lying = 2,
        Blowing_Off = 3,
        Vanishing = 4,
        Brushed = 5,
        Brushed_Vanishing = 6,
    };

    int Get_Last_Phase() const override { return Brushed_Vanishing; }
    void Load_Resources();

    std::array<Surface*, 4> mTiles{};
};

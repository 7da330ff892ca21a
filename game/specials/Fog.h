#pragma once

#include "game/specials/RunwayBlocker.h"

class Surface;

// A bank of fog over a runway: five wisps swaying along it. On stages in
// space it is a green cloud of gas instead, and the hint says so.
class Fog : public RunwayBlocker
{
public:
    // Seconds the fog blocks once the remedy moment has passed.
    static constexpr float Release_Time = 15.0f;

    Fog() = default;
    Fog(BlockableRunway& runway, bool space_gas);

    const char* Get_Class_Name() const override;
    void Serialize(Archive& archive) override;
    bool Update(float seconds) override;
    void Draw() override;
    using ZObject::Draw;

    // The anti-fog fan has blown it away: the runway opens now.
    void Clear() override;
    bool Is_Space_Gas() const { return mSpaceGas; }

private:
    void Load_Resources();

    bool mSpaceGas = false;
    // Seconds since it appeared; sways the wisps.
    float mAge = 0.0f;
    Surface* mImage = nullptr;
};

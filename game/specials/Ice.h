#pragma once

#include "game/specials/RunwayBlocker.h"

class Surface;

// A sheet of ice over a whole runway; it takes twice as long as fog to go.
class Ice : public RunwayBlocker
{
public:
    // Seconds the ice blocks once the remedy moment has passed.
    static constexpr float Release_Time = 30.0f;

    Ice() = default;
    explicit Ice(BlockableRunway& runway);

    const char* Get_Class_Name() const override;
    void Serialize(Archive& archive) override;
    bool Update(float seconds) override;
    void Draw() override;
    using ZObject::Draw;

    // The de-icer has melted it: the runway opens now.
    void Clear() override;

private:
    void Load_Resources();

    Surface* mImage = nullptr;
};

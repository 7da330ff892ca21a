#pragma once

#include "engine/core/object/Object.h"

// The map of the stages, where the player picks the next level. A stand-in:
// started, it logs and, at the next frame boundary, prepares the player's
// current level.
class StageMap : public Object
{
public:
    const char* Get_Class_Name() const override { return "StageMap"; }
    bool Update(float) override { return true; }
    void Draw() override {}
    using Object::Draw;

    void Start();

private:
    void Pick_Current_Level();
};

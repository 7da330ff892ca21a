#pragma once

#include "engine/core/object/Object.h"

class User;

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

    // Moves the player to 1-1 when their current level is not in this game
    // (a new player starts with the tutorial, which has no levels yet).
    static void Keep_To_Built_Levels(User& user);

private:
    void Pick_Current_Level();
};

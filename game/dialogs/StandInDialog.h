#pragma once

#include "engine/core/object/Object.h"

// What the scenes and dialogs that are not built yet share: they sit in the
// root scene container like the real ones will, draw nothing, and decide
// nothing of their own; each logs what it was asked and answers the way its
// real one's default button would, so the game goes on as it will with them.
class StandInDialog : public Object
{
public:
    bool Update(float) override { return true; }
    void Draw() override {}
    using Object::Draw;
};

#pragma once

#include "engine/core/object/Object.h"

#include <functional>

// The room where the player looks at their awards, opened from the main
// menu. A stand-in: it logs and is left at once.
class AwardsRoom : public Object
{
public:
    // `leave` goes back to where the room was opened from.
    explicit AwardsRoom(std::function<void()> leave) : mLeave(std::move(leave)) {}
    const char* Get_Class_Name() const override { return "AwardsRoom"; }
    bool Update(float) override { return true; }
    void Draw() override {}
    using Object::Draw;

    void Start();

private:
    std::function<void()> mLeave;
};

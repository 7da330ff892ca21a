#pragma once

#include "game/actors/Place.h"

// A place of a given kind that takes anyone: somewhere to send an airplane
// so that it has an order of that kind, or a place of that kind in a list.
class AnyPlace : public Place
{
public:
    AnyPlace(const Vector2f& position, int type) : Place(position, 12, 0.0f), mType(type) { Set_Position(position); }
    const char* Get_Class_Name() const override { return "AnyPlace"; }
    int Get_Type() const override { return mType; }
    void Free() override {}
    bool Is_Needed_By(Airplane&) override { return true; }
    bool Start_Service(Airplane&) override { return true; }
    void Reserve(Airplane&) override {}
    bool Is_Busy(Airplane&) override { return false; }
    bool Can_Accept(Airplane&, bool) override { return true; }
    bool Is_Skippable(Airplane&) override { return false; }
    void Load_Resources() override {}

private:
    int mType;
};

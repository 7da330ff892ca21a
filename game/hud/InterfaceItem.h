#pragma once

#include "engine/core/math/Box2.h"

// Something on the level's screen the player can click besides airplanes and
// places: improvement buttons, bonus items, clickable scenery. The airport
// keeps three lists of them and offers each click to them in its order.
class InterfaceItem
{
public:
    virtual ~InterfaceItem() = default;

    // A disabled item is passed by as if it were not there.
    virtual bool Is_Enabled() const = 0;
    // Set again every frame the mouse is over the item, cleared otherwise.
    virtual void Set_Hover(bool hover) = 0;
    virtual void Click() = 0;
    // Screen pixels; holds (x, y) when x0 <= x < x1 and y0 <= y < y1.
    virtual Box2i Get_Rect() const = 0;
};

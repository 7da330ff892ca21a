#include "game/actors/AirportInterface.h"

#include "engine/core/Exception.h"

namespace {
// One level runs at a time, so there is at most one airport.
AirportInterface* sCurrent = nullptr;
}

AirportInterface* AirportInterface::Get_Current()
{
    return sCurrent;
}

AirportInterface::AirportInterface()
{
    if (sCurrent)
        throw Nimbo::Exception("An airport already exists");
    sCurrent = this;
}

AirportInterface::~AirportInterface()
{
    sCurrent = nullptr;
}

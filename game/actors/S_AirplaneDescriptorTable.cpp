/*
 * Builds the airplane descriptor table service. The constructor hands the shared DescriptorTable
 * base its texts and loads the table at once, so the entries exist as soon as the service does.
 * Solve_Dependencies resolves the game services before preparing this service's holder.
 */
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "engine/core/Log.h"
#include "game/services/GameServices.h"

namespace {

// The texts the DescriptorTable base is built with, in the order DescriptorTableTexts takes them.
constexpr DescriptorTableTexts kTexts{
    "S_AirplaneDescriptorTable",
    "PLANE.DESCRIPTOR_TABLE",
    "PlaneDescriptorTable",
    "Plane",
    "AirplaneDescriptor file not found: ",
    "AirplaneDescriptor table corrupted",
    "Finished",
    u"Airplane::ReloadDescriptorTable",
    u"Airplane Descriptor Table loaded!",
};

} // namespace

void S_AirplaneDescriptorTable::Solve_Dependencies()
{
    Log::Get().Print("S_AirplaneDescriptorTable::Solve_Dependencies()\n");
    GameServices::Get().Solve_Dependencies();
    Prepare_Holder();
}

S_AirplaneDescriptorTable::S_AirplaneDescriptorTable() : DescriptorTable(kTexts)
{
    Log::Get().Print("Instanciated -> S_AirplaneDescriptorTable\n");
    Load();
}

S_AirplaneDescriptorTable::~S_AirplaneDescriptorTable()
{
    Log::Get().Print("Destroyed -> S_AirplaneDescriptorTable\n");
}

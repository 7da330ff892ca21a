/*
 * Builds the runway descriptor table service. Construction hands the texts to the DescriptorTable
 * base and loads the table straight away. Solve_Dependencies resolves the game services first,
 * then prepares this service's holder.
 */
#include "game/actors/S_RunwayDescriptorTable.h"
#include "engine/core/Log.h"
#include "game/services/GameServices.h"

namespace {

// Texts for the DescriptorTable base, in DescriptorTableTexts order.
constexpr DescriptorTableTexts kTexts{
    "S_RunwayDescriptorTable",
    "RUNWAY.DESCRIPTOR_TABLE",
    "RunwayDescriptorTable",
    "Runway",
    "RunwayDescriptorTable file not found: ",
    "RunwayDescriptorTable table corrupted",
    "Finish",
    u"Runway::ReloadDescriptorTable",
    u"Runway Descriptor Table loaded!",
};

} // namespace

void S_RunwayDescriptorTable::Solve_Dependencies()
{
    Log::Get().Print("S_RunwayDescriptorTable::Solve_Dependencies()\n");
    GameServices::Get().Solve_Dependencies();
    Prepare_Holder();
}

S_RunwayDescriptorTable::S_RunwayDescriptorTable() : DescriptorTable(kTexts)
{
    Log::Get().Print("Instanciated -> S_RunwayDescriptorTable\n");
    Load();
}

S_RunwayDescriptorTable::~S_RunwayDescriptorTable()
{
    Log::Get().Print("Destroyed -> S_RunwayDescriptorTable\n");
}

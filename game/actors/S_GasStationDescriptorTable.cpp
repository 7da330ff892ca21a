/*
 * Builds the gas station descriptor table service. Construction passes the fixed texts to the
 * DescriptorTable base and loads the table straight away. Solve_Dependencies first resolves the
 * game services, then prepares this service's holder.
 */
#include "game/actors/S_GasStationDescriptorTable.h"
#include "engine/core/Log.h"
#include "game/services/GameServices.h"

namespace {

// Texts for the DescriptorTable base, in DescriptorTableTexts order: names, data id, error
// messages and the reload texts.
constexpr DescriptorTableTexts kTexts{
    "S_GasStationDescriptorTable",
    "GAS_STATION.DESCRIPTOR_TABLE",
    "GasStationDescriptorTable",
    "GasStation",
    "GasStationDescriptorTable file not found: ",
    "GasStationDescriptorTable table corrupted",
    "Finish",
    u"GasStation::ReloadDescriptorTable",
    u"Gas Station Descriptor Table loaded!",
};

} // namespace

void S_GasStationDescriptorTable::Solve_Dependencies()
{
    Log::Get().Print("S_GasStationDescriptorTable::Solve_Dependencies()\n");
    GameServices::Get().Solve_Dependencies();
    Prepare_Holder();
}

S_GasStationDescriptorTable::S_GasStationDescriptorTable() : DescriptorTable(kTexts)
{
    Log::Get().Print("Instanciated -> S_GasStationDescriptorTable\n");
    Load();
}

S_GasStationDescriptorTable::~S_GasStationDescriptorTable()
{
    Log::Get().Print("Destroyed -> S_GasStationDescriptorTable\n");
}

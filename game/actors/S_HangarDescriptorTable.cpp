/*
 * Builds the hangar descriptor table service. Constructing it passes the texts to the
 * DescriptorTable base and loads the table immediately. Solve_Dependencies resolves the game
 * services, then prepares this service's holder.
 */
#include "game/actors/S_HangarDescriptorTable.h"
#include "engine/core/Log.h"
#include "game/services/GameServices.h"

namespace {

// Texts for the DescriptorTable base, laid out in DescriptorTableTexts order.
constexpr DescriptorTableTexts kTexts{
    "S_HangarDescriptorTable",
    "HANGAR.DESCRIPTOR_TABLE",
    "HangarDescriptorTable",
    "Hangar",
    "HangarDescriptorTable file not found: ",
    "HangarDescriptorTable table corrupted",
    "Finish",
    u"Hangar::ReloadDescriptorTable",
    u"Hangar Descriptor Table loaded!",
};

} // namespace

void S_HangarDescriptorTable::Solve_Dependencies()
{
    Log::Get().Print("S_HangarDescriptorTable::Solve_Dependencies()\n");
    GameServices::Get().Solve_Dependencies();
    Prepare_Holder();
}

S_HangarDescriptorTable::S_HangarDescriptorTable() : DescriptorTable(kTexts)
{
    Log::Get().Print("Instanciated -> S_HangarDescriptorTable\n");
    Load();
}

S_HangarDescriptorTable::~S_HangarDescriptorTable()
{
    Log::Get().Print("Destroyed -> S_HangarDescriptorTable\n");
}

/*
 * Builds the gate descriptor table service. The constructor gives the DescriptorTable base its
 * texts and loads at once. Solve_Dependencies resolves the game services before this service's
 * holder is prepared.
 */
#include "game/actors/S_GateDescriptorTable.h"
#include "engine/core/Log.h"
#include "game/services/GameServices.h"

namespace {

// Texts for the DescriptorTable base, in the order DescriptorTableTexts expects.
constexpr DescriptorTableTexts kTexts{
    "S_GateDescriptorTable",
    "GATES.DESCRIPTOR_TABLE",
    "GateDescriptorTable",
    "Gate",
    "GateDescriptorTable file not found: ",
    "GateDescriptor table corrupted",
    "Finish",
    u"Gate::ReloadDescriptorTable",
    u"Gate Descriptor Table loaded!",
};

} // namespace

void S_GateDescriptorTable::Solve_Dependencies()
{
    Log::Get().Print("S_GateDescriptorTable::Solve_Dependencies()\n");
    GameServices::Get().Solve_Dependencies();
    Prepare_Holder();
}

S_GateDescriptorTable::S_GateDescriptorTable() : DescriptorTable(kTexts)
{
    Log::Get().Print("Instanciated -> S_GateDescriptorTable\n");
    Load();
}

S_GateDescriptorTable::~S_GateDescriptorTable()
{
    Log::Get().Print("Destroyed -> S_GateDescriptorTable\n");
}

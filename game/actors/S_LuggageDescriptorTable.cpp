/*
 * Builds the luggage descriptor table service. The constructor gives the DescriptorTable base its
 * fixed texts and loads the table at once. Solve_Dependencies resolves the game services before
 * preparing this service's holder.
 */
#include "game/actors/S_LuggageDescriptorTable.h"
#include "engine/core/Log.h"
#include "game/services/GameServices.h"

namespace {

// Texts for the DescriptorTable base, in the order DescriptorTableTexts takes them.
constexpr DescriptorTableTexts kTexts{
    "S_LuggageDescriptorTable",
    "LUGGAGE.DESCRIPTOR_TABLE",
    "LuggageDescriptorTable",
    "Luggage",
    "LuggageDescriptorTable file not found: ",
    "LuggageDescriptorTable table corrupted",
    "Finish",
    u"Luggage::ReloadDescriptorTable",
    u"Luggage Descriptor Table loaded!",
};

} // namespace

void S_LuggageDescriptorTable::Solve_Dependencies()
{
    Log::Get().Print("S_LuggageDescriptorTable::Solve_Dependencies()\n");
    GameServices::Get().Solve_Dependencies();
    Prepare_Holder();
}

S_LuggageDescriptorTable::S_LuggageDescriptorTable() : DescriptorTable(kTexts)
{
    Log::Get().Print("Instanciated -> S_LuggageDescriptorTable\n");
    Load();
}

S_LuggageDescriptorTable::~S_LuggageDescriptorTable()
{
    Log::Get().Print("Destroyed -> S_LuggageDescriptorTable\n");
}

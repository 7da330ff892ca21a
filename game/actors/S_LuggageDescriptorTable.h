/*
 * Service that keeps LuggageDescriptor entries in a DescriptorTable. Its private constructor and
 * destructor are reachable only from the befriended Service template.
 */
#pragma once

#include "engine/core/Service.h"
#include "game/actors/DescriptorTable.h"
#include "game/actors/LuggageDescriptor.h"

// The luggage place artwork variants, by Type ("LUGGAGE.DESCRIPTOR_TABLE").
class S_LuggageDescriptorTable : public Service<S_LuggageDescriptorTable>, public DescriptorTable<LuggageDescriptor>
{
public:
    static void Solve_Dependencies();

private:
    friend class Service<S_LuggageDescriptorTable>;
    S_LuggageDescriptorTable();
    ~S_LuggageDescriptorTable() override;
};

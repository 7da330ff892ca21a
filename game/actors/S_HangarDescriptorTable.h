/*
 * Service keeping HangarDescriptor entries in a DescriptorTable. It can be created and destroyed
 * only through the befriended Service template.
 */
#pragma once

#include "engine/core/Service.h"
#include "game/actors/DescriptorTable.h"
#include "game/actors/HangarDescriptor.h"

// The hangar artwork variants, by Type ("HANGAR.DESCRIPTOR_TABLE").
class S_HangarDescriptorTable : public Service<S_HangarDescriptorTable>, public DescriptorTable<HangarDescriptor>
{
public:
    static void Solve_Dependencies();

private:
    friend class Service<S_HangarDescriptorTable>;
    S_HangarDescriptorTable();
    ~S_HangarDescriptorTable() override;
};

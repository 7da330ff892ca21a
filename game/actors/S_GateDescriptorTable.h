/*
 * Service holding GateDescriptor entries in a DescriptorTable. Only the befriended Service
 * template may construct or destroy it.
 */
#pragma once

#include "engine/core/Service.h"
#include "game/actors/DescriptorTable.h"
#include "game/actors/GateDescriptor.h"

// The gate artwork variants, by Type ("GATES.DESCRIPTOR_TABLE").
class S_GateDescriptorTable : public Service<S_GateDescriptorTable>, public DescriptorTable<GateDescriptor>
{
public:
    static void Solve_Dependencies();

private:
    friend class Service<S_GateDescriptorTable>;
    S_GateDescriptorTable();
    ~S_GateDescriptorTable() override;
};

/*
 * Service holding RunwayDescriptor entries in a DescriptorTable. Only the befriended Service
 * template constructs or destroys it.
 */
#pragma once

#include "engine/core/Service.h"
#include "game/actors/DescriptorTable.h"
#include "game/actors/RunwayDescriptor.h"

// The runway artwork variants, by Type ("RUNWAY.DESCRIPTOR_TABLE").
class S_RunwayDescriptorTable : public Service<S_RunwayDescriptorTable>, public DescriptorTable<RunwayDescriptor>
{
public:
    static void Solve_Dependencies();

private:
    friend class Service<S_RunwayDescriptorTable>;
    S_RunwayDescriptorTable();
    ~S_RunwayDescriptorTable() override;
};

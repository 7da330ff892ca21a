/*
 * Service that keeps GasStationDescriptor entries in a DescriptorTable. The private constructor
 * and destructor leave creation and destruction to the befriended Service template.
 */
#pragma once

#include "engine/core/Service.h"
#include "game/actors/DescriptorTable.h"
#include "game/actors/GasStationDescriptor.h"

// The gas station artwork variants, by Type ("GAS_STATION.DESCRIPTOR_TABLE").
class S_GasStationDescriptorTable : public Service<S_GasStationDescriptorTable>, public DescriptorTable<GasStationDescriptor>
{
public:
    static void Solve_Dependencies();

private:
    friend class Service<S_GasStationDescriptorTable>;
    S_GasStationDescriptorTable();
    ~S_GasStationDescriptorTable() override;
};

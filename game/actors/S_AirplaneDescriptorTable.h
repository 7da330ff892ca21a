/*
 * A service holding AirplaneDescriptor entries in a DescriptorTable. Its constructor and
 * destructor are private, so only the befriended Service template creates and destroys it.
 */
#pragma once

#include "engine/core/Service.h"
#include "game/actors/DescriptorTable.h"
#include "game/actors/AirplaneDescriptor.h"

// The airplane types, by Type ("PLANE.DESCRIPTOR_TABLE").
class S_AirplaneDescriptorTable : public Service<S_AirplaneDescriptorTable>, public DescriptorTable<AirplaneDescriptor>
{
public:
    static void Solve_Dependencies();

private:
    friend class Service<S_AirplaneDescriptorTable>;
    S_AirplaneDescriptorTable();
    ~S_AirplaneDescriptorTable() override;
};

#pragma once

#include "engine/core/resource/Resource.h"

class Sample;

// A sound effect or a tune, held in memory or streamed.
//
// Filled in by the audio issue: until the mixer exists, Load does nothing
// and the payload stays null, so a resource list with sounds still loads.
class SampleResource : public Resource
{
public:
    SampleResource(std::string path, bool streamed) : Resource(SAMPLE_RESOURCE, std::move(path)), mStreamed(streamed) {}

    void Load(ResourceGroup&) override {}
    void Unload(ResourceGroup&) override { mSample = nullptr; }
    bool Is_Loaded() const override { return mSample != nullptr; }

    Sample* Get_Sample() const { return mSample; }
    bool Is_Streamed() const { return mStreamed; }

private:
    bool mStreamed;
    Sample* mSample = nullptr;
};
